/*
 * Builds a one-line diagnostic text of the id, the name and both counts through chained
 * QString::arg calls.
 */
#include "features/records/colleges/domain/college_management.h"

using namespace Qt::StringLiterals;

QString CollegeManagement::toString() const
{
    return u"CollegeManagement(id: %1, name: %2, activeUsers: %3, activeExams: %4)"_s.arg(id, name)
        .arg(activeUsers)
        .arg(activeExams);
}
