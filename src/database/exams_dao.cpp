#include "database/exams_dao.h"

void ExamsDao::deleteExamWithAllocations(const QString& examId)
{
    database().transaction([&] {
        database().deleteWhere(seatAllocations(), equals(seatAllocations().examId(), examId));
        database().deleteWhere(exams(), equals(exams().id(), examId));
    });
}
