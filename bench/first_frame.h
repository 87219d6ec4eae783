#pragma once

// Ends an event loop once a widget has been painted, itself or a widget inside it in the same
// window: the rest of that frame is painted in the same pass, before the queued quit runs. Shared
// by the start-up benchmark, the empty and text windows it is measured against, and the
// navigation benchmark, so that all of them stop at the same moment. The widget may be named by a
// function, asked at each paint: a page that does not exist yet when the watch begins.

#include <functional>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& painted) : FirstFrame([&painted] { return &painted; }) {}
    explicit FirstFrame(std::function<const QWidget*()> painted) : m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    // Runs the event loop until the first frame is painted.
    void await()
    {
        if (!m_done)
            m_loop.exec();
    }

    // For a whole process that ends at its first frame: runs the application until then and ends
    // it there. The application's quit closes its windows first, so that what the frame's paint
    // deferred (a shadow set right after the first frame) paints no second frame before the end,
    // which a quit of the loop alone would still let it do.
    void awaitThenEnd()
    {
        m_endsApplication = true;
        if (!m_done)
            QApplication::exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() && paintsInside(watched)) {
            m_done = true;
            if (m_endsApplication)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            else
                QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    [[nodiscard]] bool paintsInside(QObject* watched) const
    {
        const auto* widget = static_cast<const QWidget*>(watched);
        const QWidget* painted = m_painted();
        return painted && (widget == painted || painted->isAncestorOf(widget));
    }

    std::function<const QWidget*()> m_painted;
    QEventLoop m_loop;
    bool m_done = false;
    bool m_endsApplication = false;
};
