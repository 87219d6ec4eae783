/*
 * Formats a College for diagnostics and turns a list of colleges into id/name pairs for pick
 * lists, taking the name's text and keeping the list's order.
 */
#include "features/records/colleges/domain/college.h"

using namespace Qt::StringLiterals;

QString College::toString() const
{
    return u"College(id: "_s + id + u", name: "_s + name.toString() + u", createdAt: "_s +
           createdAt.toString(Qt::ISODateWithMs) + u")"_s;
}

QList<IdAndName> idsAndNames(const std::vector<College>& colleges)
{
    QList<IdAndName> choices;
    choices.reserve(qsizetype(colleges.size()));
    for (const College& college : colleges)
        choices.append({college.id, college.name.text()});
    return choices;
}
