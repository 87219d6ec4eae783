#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class QHBoxLayout;

// The frame of the date and time fields: the label above an outlined text field with an icon in
// front and a drop-down button at the end that opens a picker. As a drop-down is, the field is one
// Tab stop: Alt+Down and F4 in it open the picker the button opens for the mouse.
class LabelledField : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }
    [[nodiscard]] QToolButton* pickButton() const { return m_pick; }
    [[nodiscard]] QString labelText() const { return m_labelText; }

protected:
    LabelledField(const QString& label, const QString& hint, const QIcon& leadingIcon, QWidget* parent);
    // The row that holds the text field, for parts placed after the text.
    [[nodiscard]] QHBoxLayout* fieldRow() const { return m_row; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_labelText;
    QLineEdit* m_edit;
    QToolButton* m_pick;
    QHBoxLayout* m_row;
};
