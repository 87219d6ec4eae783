#include "core/identifiers.h"

#include <QUuid>

// QUuid draws from the system's secure random source; its text form is lower-case already.
QString generateUuidV4()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString UuidGenerator::v4() const
{
    return generateUuidV4();
}
