#include "features/records/colleges/domain/college.h"

using namespace Qt::StringLiterals;

QString College::toString() const
{
    return u"College(id: "_s + id + u", name: "_s + name.toString() + u", createdAt: "_s +
           createdAt.toString(Qt::ISODateWithMs) + u")"_s;
}
