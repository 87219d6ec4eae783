/*
 * Shared report captions and body messages, defined inline in the header so every page that
 * includes it uses one definition of each.
 */
#pragma once

#include <QString>

// Texts that several report pages share.
namespace ReportTexts {
inline const QString idle = QStringLiteral("اختر المعايير واضغط على بحث");
inline const QString notSearched = QStringLiteral("الرجاء اختيار المعايير واضغط على بحث");
inline const QString emptyRange = QStringLiteral("لا توجد بيانات متاحة لهذا النطاق");
inline const QString rangeCaption = QStringLiteral("النطاق الزمني");
inline const QString collegeCaption = QStringLiteral("الكلية (اختياري)");
} // namespace ReportTexts
