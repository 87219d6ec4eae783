/*
 * Builds the maintenance error and turns any caught exception into the sentence a user reads,
 * keeping the plain message apart from the logged form.
 */
#include "features/maintenance/data/maintenance_error.h"

#include "core/exceptions.h"

using namespace Qt::StringLiterals;

MaintenanceError::MaintenanceError(const QString& message)
    : std::runtime_error((u"Exception: "_s + message).toStdString()), m_message(message)
{
}

QString maintenanceUserText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const MaintenanceError*>(&error))
        return own->message();
    return userErrorText(error);
}
