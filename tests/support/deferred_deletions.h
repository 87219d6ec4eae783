#pragma once

#include <QCoreApplication>
#include <QEvent>

// Runs the deletions that pages, the router and the dialogs leave for the event loop.
inline void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
