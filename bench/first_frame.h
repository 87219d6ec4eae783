#pragma once

// Ends the event loop once a widget of a window has been painted: the rest of that frame is
// painted in the same pass, before the queued quit runs. Shared by the start-up benchmark and the
// empty window it is measured against, so that both stop at the same moment.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the first frame is painted.
    void await()
    {
        if (!m_painted)
            QApplication::exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_painted = false;
};
