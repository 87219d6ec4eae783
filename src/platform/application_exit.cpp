/*
 * Passes the code to QCoreApplication::exit, which ends the event loop.
 */
#include "platform/application_exit.h"

#include <QCoreApplication>

void ApplicationExit::exit(int code)
{
    QCoreApplication::exit(code);
}
