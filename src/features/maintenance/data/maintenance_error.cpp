#include "features/maintenance/data/maintenance_error.h"

using namespace Qt::StringLiterals;

MaintenanceError::MaintenanceError(const QString& message)
    : std::runtime_error((u"Exception: "_s + message).toStdString()), m_message(message)
{
}

FileSystemError::FileSystemError(const QString& operation, const QString& path, const QString& reason)
    : std::runtime_error(u"FileSystemException: %1, path = '%2' (%3)"_s.arg(operation, path, reason).toStdString())
{
}
