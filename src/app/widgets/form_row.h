#pragma once

#include <optional>

#include <QWidget>

class FieldSupportLine;

// A labelled input other than a text field (a drop-down, a check box) with its help and error
// line, as FormField is for text.
// A form adds it through FormDialogFrame::addRow() with its drop-down or check box.
class FormRow : public QWidget {
    Q_OBJECT
public:
    FormRow(const QString& label, QWidget* input, const QString& helpText, QWidget* parent);

    void setError(const std::optional<QString>& error);
    [[nodiscard]] std::optional<QString> error() const;

private:
    QWidget* m_input;
    FieldSupportLine* m_support;
};
