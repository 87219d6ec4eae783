/*
 * Opens URLs through QDesktopServices. canOpen checks only validity and a scheme.
 */
#include "platform/gui/desktop_launcher.h"

#include <QDesktopServices>

bool DesktopLauncher::canOpen(const QUrl& url) const
{
    return url.isValid() && !url.scheme().isEmpty();
}

bool DesktopLauncher::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
