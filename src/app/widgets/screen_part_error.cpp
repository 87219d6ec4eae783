/*
 * Wraps the building of a screen part so that a thrown std::exception becomes a recorded error and
 * a replacement widget rather than escaping to the caller.
 */
#include "app/widgets/screen_part_error.h"

#include <QLabel>

#include "app/widgets/friendly_error_view.h"
#include "core/app_config.h"
#include "core/exceptions.h"
#include "core/monitoring_service.h"

using namespace Qt::StringLiterals;

QWidget* onScreenPartError(const QString& error, const QString& library)
{
    // The error is recorded before the replacement is chosen, so production and other builds
    // report the failure alike.
    MonitoringService::instance().recordError(error, std::nullopt,
                                              {{u"widget_error"_s, true}, {u"library"_s, library}});
    if (AppConfig::isProduction())
        return new FriendlyErrorView();
    auto* box = new QLabel(error);
    box->setObjectName("screenPartErrorBox");
    box->setWordWrap(true);
    box->setProperty("surfaceRole", QStringLiteral("screenPartError"));
    return box;
}

QWidget* buildScreenPart(const std::function<QWidget*()>& build, const QString& library)
{
    // Only std::exception and its subclasses are caught; anything else build throws still
    // propagates.
    try {
        return build();
    } catch (const std::exception& error) {
        return onScreenPartError(errorText(error), library);
    }
}
