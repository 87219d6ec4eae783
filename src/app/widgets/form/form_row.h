#pragma once

#include <optional>

#include <QWidget>

class FieldSupportLine;
class QLabel;

// A labelled input other than a text field (a drop-down, a check box) with its help and error
// line, as FormField is for text.
// A form adds it through FormDialogFrame::addRow() with its drop-down or check box.
class FormRow : public QWidget {
    Q_OBJECT
public:
    FormRow(const QString& label, QWidget* input, const QString& helpText, QWidget* parent);
    // A row whose input is made inside it afterwards and handed to setInput(): a widget moved into
    // another parent is styled anew, and a drop-down builds its open list for that.
    FormRow(const QString& label, const QString& helpText, QWidget* parent);

    void setInput(QWidget* input);

    void setError(const std::optional<QString>& error);
    [[nodiscard]] std::optional<QString> error() const;

private:
    QWidget* m_input = nullptr;
    QLabel* m_caption = nullptr;
    FieldSupportLine* m_support;
};
