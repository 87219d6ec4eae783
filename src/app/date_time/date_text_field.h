#pragma once

#include <optional>

#include <QWidget>

class QLabel;
class QLineEdit;

// An outlined text field for a typed date, with a date icon in front and its own error line.
// Typing clears a shown error; Enter emits submitted().
class DateTextField : public QWidget {
    Q_OBJECT
public:
    DateTextField(const QString& hint, QWidget* parent);

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    [[nodiscard]] std::optional<QString> error() const;
    void setError(const std::optional<QString>& error);
    [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }

signals:
    void submitted();

private:
    QLineEdit* m_edit;
    QLabel* m_error;
};
