/*
 * Watches the widget's events until its first paint, then queues the work once and deletes itself;
 * as the widget's child, the watcher dies with it.
 */
#include "app/widgets/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_widget(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            m_widget->removeEventFilter(this);
            // With the widget as the call's context, the queued work is dropped if the widget is
            // destroyed before the event loop reaches it.
            QTimer::singleShot(0, m_widget, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work)
{
    new FirstPaintWatcher(widget, std::move(work));
}
