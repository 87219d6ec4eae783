/*
 * Fills an empty database with a starting administrator and the default exam types. Each seed runs
 * in its own transaction and only when its table has no rows. A later start therefore leaves both
 * tables as they are, and so does a table already filled.
 */
#include "database/seed_defaults.h"

#include <QDateTime>

#include "core/account_settings.h"
#include "core/identifiers.h"
#include "database/exam_types_dao.h"
#include "database/local_database.h"
#include "database/profiles_dao.h"

// Built once on first call and kept for the program's life. The ids are fixed, so every seeded
// database gives each default type the same id.
const std::vector<DefaultExamType>& defaultExamTypes()
{
    static const std::vector<DefaultExamType> types{
        {"130abb6c-5b89-4a7e-a797-d2392fe8b035", "نهاية الفصل الدراسي الثاني", 1772988794},
        {"15e747d8-077d-413c-8bed-8ffe7c59d0e2", "اعذار طبية - غير مكتمل", 1776585406},
        {"15f03c66-1ac1-4cd9-aa22-1c02840acfa7", "فصل صيفي", 1772988794},
        {"18feae3c-9ccc-4cc2-8e7a-150931cf350b", "منتصف الفصل الدراسي الثاني", 1772988794},
        {"824d9998-690c-401e-904c-37f0fa54cad4", "ميدتيرم / فاينال", 1781948365},
        {"90126c60-50df-4efa-bb20-c778684e06cd", "منتصف الفصل الدراسي الأول", 1772988794},
        {"a02336d4-4cbc-4e93-bff9-016dc2312706", "دور ثان", 1778482815},
        {"a3f828f6-ac74-44c2-bc7d-d79a74ccc34d", "نهاية الفصل الدراسي الأول", 1772988794},
        {"cae047f3-c48a-47a5-a1f7-d25403810000", "عملي", 1776339070},
        {"f421ce24-ed19-42cd-9cfc-7f9d378464d7", "مسحوبات", 1776585418},
    };
    return types;
}

QString seededAdminFullName()
{
    return QStringLiteral("مدير النظام");
}

void seedDefaults(LocalDatabase& database)
{
    database.transaction([&] {
        // Any profile at all, not only an administrator, stops this seed.
        if (!database.profilesDao().getAll().empty())
            return;
        LocalProfilesCompanion admin;
        admin.id = generateUuidV4();
        // Stored lower-cased, as every e-mail is compared without letter case.
        admin.email = AccountSettings::adminLogin().trimmed().toLower();
        admin.passwordHash = QString();
        admin.passwordSalt = QString();
        admin.fullName = seededAdminFullName();
        admin.role = QStringLiteral("admin");
        admin.createdAt = QDateTime::currentDateTime();
        database.profilesDao().insert(admin);
    });
    database.transaction([&] {
        // Any existing exam type, even one not in the defaults, stops the whole list from being
        // inserted.
        if (!database.examTypesDao().getAll().empty())
            return;
        for (const DefaultExamType& type : defaultExamTypes()) {
            LocalExamTypesCompanion row;
            row.id = QString::fromUtf8(type.id);
            row.name = QString::fromUtf8(type.name);
            // Whole seconds, the same precision `bind` keeps for a `QDateTime`.
            row.createdAt = QDateTime::fromSecsSinceEpoch(type.createdAtSeconds);
            database.examTypesDao().insert(row);
        }
    });
}
