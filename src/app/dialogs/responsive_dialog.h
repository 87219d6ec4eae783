#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;
class ResponsiveText;

// A dialog as wide as the width class of its window allows: a bold title, a divider and the
// content, which scrolls when the window is too low.
// A dialog derives from it and hands its content to setContent(); FormDialogFrame does so for
// forms.
class ResponsiveDialog : public QDialog {
    Q_OBJECT
public:
    ResponsiveDialog(const QString& title, QWidget* parent);

    void setContent(QWidget* content);
    [[nodiscard]] QString title() const;
    // A dialog whose state changes says so in its title.
    void setTitle(const QString& title);
    // An icon before the title; none until set.
    void setTitleIcon(const QPixmap& icon);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_titleIcon;
    ResponsiveText* m_title;
    QScrollArea* m_contentArea;
};
