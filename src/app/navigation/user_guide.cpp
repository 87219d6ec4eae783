/*
 * Reads the guide address from the USER_GUIDE_URL setting, falling back to the default, and opens
 * it through the registered ExternalLauncher only when that launcher says it can.
 */
#include "app/navigation/user_guide.h"

#include <QUrl>

#include "core/app_config.h"
#include "core/service_locator.h"
#include "platform/external_launcher.h"

void openUserGuide()
{
    const QUrl address(AppConfig::value(QStringLiteral("USER_GUIDE_URL"), defaultUserGuideUrl));
    const auto launcher = locator().get<ExternalLauncher>();
    if (launcher->canOpen(address))
        launcher->open(address);
}
