#pragma once

#include <QFrame>

class QLabel;

// A dimmed cover over its parent with a card holding a progress ring and a bold message. While
// shown it takes every pointer and key press, so nothing under it can be used.
// A page makes one over itself and shows it with a message while a long operation runs.
class BusyOverlay : public QFrame {
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget* parent);

    // Shown with the message while it is not empty.
    void setMessage(const QString& message);
    [[nodiscard]] QString message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_message;
};
