#pragma once

#include <QDialog>

class QScrollArea;
class ResponsiveText;

// A dialog as wide as the width class of its window allows: a bold title, a divider and the
// content, which scrolls when the window is too low.
class ResponsiveDialog : public QDialog {
    Q_OBJECT
public:
    ResponsiveDialog(const QString& title, QWidget* parent);

    void setContent(QWidget* content);
    [[nodiscard]] QString title() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ResponsiveText* m_title;
    QScrollArea* m_contentArea;
};
