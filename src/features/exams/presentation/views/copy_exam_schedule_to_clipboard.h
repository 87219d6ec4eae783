#pragma once

#include <QList>

#include "features/exams/domain/exam.h"

class QWidget;

// Puts the exams on the clipboard as tab-separated text and says so in a snack bar in the
// window of `anchor`.
void copyExamScheduleToClipboard(QWidget* anchor, const QList<Exam>& exams, bool includeCreatedBy = false);
