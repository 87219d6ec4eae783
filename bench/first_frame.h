#pragma once

// Ends an event loop once a widget has been painted, itself or a widget inside it in the same
// window: the rest of that frame is painted in the same pass, before the queued quit runs. Or, for
// the settled window, once after that frame the event loop finds nothing left to do, and again
// after a round trip to the window system: what the frame deferred (the rest of a page, a
// shadow) has run and been painted. Shared by the start-up
// benchmark, the empty and text windows it is measured against, and the navigation benchmark, so
// that all of them stop at the same moment. The widget may be named by a function, asked at each
// paint: a page that does not exist yet when the watch begins.

#include <cstdlib>
#include <functional>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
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

    // Runs the event loop until the first frame is painted and the window has settled.
    void awaitSettled()
    {
        await();
        settle();
        awaitXServer();
    }

    // Runs what is posted, due or has come from the window system until the window has settled,
    // painted or not: for work whose outcome may leave the screen as it was.
    static void settleWithoutAFrame()
    {
        settle();
        awaitXServer();
    }

    // For a whole process that ends at its first frame, or with --settled once its window has
    // settled: runs the application until then and ends the process there, once the frame has
    // reached the window system. The teardown comes after what the user waits for, so the
    // program and the windows it is measured against all end the same way before it. `atEnd`
    // leaves behind what a normal exit would, for the next start.
    void awaitThenEnd(std::function<void()> atEnd = {})
    {
        m_endsProcess = true;
        m_atEnd = std::move(atEnd);
        if (!m_done)
            QApplication::exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Paint && watched->isWidgetType() && paintsInside(watched)) {
            m_done = true;
            if (m_endsProcess)
                QTimer::singleShot(0, qApp, [this] { endProcess(); });
            else
                QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    // Under X, a round trip to the server: it has drawn every request sent before the reply, the
    // frame's included. The library is already loaded by the toolkit, so it is looked up, not linked.
    static void awaitXServer()
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        using Ask = xcb_get_input_focus_cookie_t (*)(xcb_connection_t*);
        using Wait =
            xcb_get_input_focus_reply_t* (*)(xcb_connection_t*, xcb_get_input_focus_cookie_t, xcb_generic_error_t**);
        const auto ask = reinterpret_cast<Ask>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
        const auto wait = reinterpret_cast<Wait>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
        std::free(wait(connection, ask(connection), nullptr));
    }

    // Handles what is posted, due or has come from the window system until a pass finds nothing,
    // then once more after the window system has answered all that was sent.
    static void settle()
    {
        QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
        while (events->processEvents(QEventLoop::AllEvents)) {
        }
        awaitXServer();
        while (events->processEvents(QEventLoop::AllEvents)) {
        }
    }

    void endProcess() const
    {
        if (QCoreApplication::arguments().contains(QStringLiteral("--settled")))
            settle();
        awaitXServer();
        if (m_atEnd)
            m_atEnd();
        std::_Exit(EXIT_SUCCESS);
    }

    [[nodiscard]] bool paintsInside(QObject* watched) const
    {
        const auto* widget = static_cast<const QWidget*>(watched);
        const QWidget* painted = m_painted();
        return painted && (widget == painted || painted->isAncestorOf(widget));
    }

    std::function<const QWidget*()> m_painted;
    std::function<void()> m_atEnd;
    QEventLoop m_loop;
    bool m_done = false;
    bool m_endsProcess = false;
};
