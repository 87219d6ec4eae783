/*
 * Gives a course a readable text of its code, name, level and program.
 */
#include "features/records/courses/domain/course.h"

using namespace Qt::StringLiterals;

QString Course::toString() const
{
    return u"Course(code: %1, name: %2, level: %3, program: %4)"_s.arg(courseCode, name, levelName, programName);
}
