/*
 * Shared Arabic texts for buttons, empty and error views, delete prompts and export messages. Each
 * is an inline constant, so every file that includes the header uses the same single object for a
 * given text.
 */
#pragma once

#include <QString>

// The button and view texts that many pages and dialogs share.
namespace CommonTexts {
inline const QString cancel = QStringLiteral("إلغاء");
inline const QString save = QStringLiteral("حفظ");
inline const QString update = QStringLiteral("تحديث");
inline const QString add = QStringLiteral("إضافة");
inline const QString edit = QStringLiteral("تعديل");
inline const QString remove = QStringLiteral("حذف");
inline const QString ok = QStringLiteral("حسناً");
inline const QString retry = QStringLiteral("إعادة المحاولة");
inline const QString refreshData = QStringLiteral("تحديث البيانات");
inline const QString loadFailed = QStringLiteral("حدث خطأ في تحميل البيانات");
inline const QString startLoading = QStringLiteral("ابدأ بتحميل البيانات");
inline const QString noSearchResults = QStringLiteral("لا توجد نتائج للبحث");
inline const QString trySearchingOtherWords = QStringLiteral("جرب البحث بكلمات مختلفة");
inline const QString confirmDeleteTitle = QStringLiteral("تأكيد الحذف");
inline const QString warning = QStringLiteral("تحذير");
inline const QString importantInfo = QStringLiteral("معلومات مهمة");
// Ends in a colon and a blank, so a message appended to it reads after the separator.
inline const QString errorPrefix = QStringLiteral("حدث خطأ: ");
inline const QString print = QStringLiteral("طباعة");
inline const QString exportCsv = QStringLiteral("تصدير CSV");
inline const QString exportDone = QStringLiteral("تم تصدير الجدول بنجاح");
inline const QString allColleges = QStringLiteral("كل الكليات");
inline const QString saving = QStringLiteral("جاري الحفظ...");
} // namespace CommonTexts
