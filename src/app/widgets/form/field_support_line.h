#pragma once

#include <optional>

#include <QWidget>

class QLabel;

// The line under a form input: its help text, replaced by the error while one is shown, and a
// length counter at the end ("fieldCounter", "7/50"). With the error line reserved, the line keeps its height
// whether an error shows or not, so the form never jumps.
// Inputs of the kit put one under themselves; a page does not make one itself.
class FieldSupportLine : public QWidget {
    Q_OBJECT
public:
    FieldSupportLine(const QString& helpText, bool reserveErrorLine, QWidget* parent);

    void setError(const std::optional<QString>& error);
    [[nodiscard]] std::optional<QString> error() const;
    // Shows "length/maximum"; hidden while maximum is 0.
    void setCount(int length, int maximum);

private:
    void updateVisibility();

    // None without a help text.
    QLabel* m_help;
    QLabel* m_error;
    QLabel* m_counter;
    bool m_reserved;
};
