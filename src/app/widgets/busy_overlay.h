#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

// A dimmed cover over its parent with a card holding a progress ring and a bold message. While
// shown it takes every pointer and key press, so nothing under it can be used, and the focus;
// it gives the focus back to the control that had it when it hides.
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
    void giveFocusBack();

    QLabel* m_message;
    QPointer<QWidget> m_focusBefore;
};
