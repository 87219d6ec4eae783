/*
 * Gives course tests their own service locator and database in a temporary folder, with helpers to
 * seed colleges and courses and to count rows.
 */
#pragma once

#include <memory>

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/courses/courses_module.h"
#include "features/records/courses/data/course_remote_data_source.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "support/test_services.h"

// The courses chain as the program registers it, with the colleges look-up its holder reads, over a
// fresh database file.
struct CourseTestFixture {
    // Declared first, so it is destroyed after the locator that was given it.
    TempFolder folder;
    ServiceLocator services;
    std::shared_ptr<DatabaseHandle> handle;

    CourseTestFixture()
    {
        registerTestBasics(services, folder);
        registerCoursesModule(services);
        registerCollegeLookupModule(services);
        // The handle is fetched only after every module is registered.
        handle = services.get<DatabaseHandle>();
    }

    [[nodiscard]] LocalDatabase& db() const { return handle->db(); }
    [[nodiscard]] std::shared_ptr<CourseRemoteDataSource> dataSource()
    {
        return services.get<CourseRemoteDataSource>();
    }
    [[nodiscard]] std::shared_ptr<CourseCubit> cubit() { return services.get<CourseCubit>(); }

    void addCollege(const QString& id, const QString& name) const
    {
        db().insert(db().colleges(), LocalCollegesCompanion{.id = id, .name = name});
    }
    void addCourse(const QString& collegeId, const QString& code, const QString& name, const QString& level,
                   const QString& program)
    {
        // Courses go through the data source, so seeded rows are trimmed and get generated ids
        // like real ones.
        dataSource()->addCourse(collegeId, {code, name, level, program});
    }
    // Counts all rows of the named table with a raw query, bypassing the data source.
    [[nodiscard]] qint64 count(const QString& table) const
    {
        return db()
            .customSelect(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table))
            .front()
            .value(0)
            .toLongLong();
    }
};
