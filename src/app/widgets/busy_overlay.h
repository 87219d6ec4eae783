#pragma once

#include <optional>

#include <QFrame>
#include <QPointer>

class QLabel;
class QProgressBar;

// A dimmed cover over its parent with a card holding a progress ring and a bold message, and a
// progress bar for work that tells how far it has got. While
// shown it takes every pointer and key press, so nothing under it can be used, and the focus;
// it gives the focus back to the control that had it when it hides.
// A page makes one over itself and shows it with a message while a long operation runs.
class BusyOverlay : public QFrame {
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget* parent);

    // Shown with the message while it is not empty; the bar shows the percent when there is one.
    void setMessage(const QString& message, std::optional<int> percent = std::nullopt);
    [[nodiscard]] QString message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveFocusBack();

    QLabel* m_message;
    QProgressBar* m_progress;
    QPointer<QWidget> m_focusBefore;
};
