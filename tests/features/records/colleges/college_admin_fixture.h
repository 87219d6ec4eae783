/*
 * Builds the administration services over a database file in a temporary folder, in the same way
 * the program wires them: test basics, the accounts core services, then the admin module. It keeps
 * the database handle and admin repository that the locator resolves. Tests add colleges through
 * the repository, so its rules apply. They add the rows that point at a college (profiles, exams,
 * courses) straight into the tables with raw SQL. settle pumps the Qt event loop so that
 * deliveries queued by those writes reach their listeners.
 */
#pragma once

#include <memory>

#include <QCoreApplication>
#include <QString>

#include "core/service_locator.h"
#include "database/database.h"
#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/admin/domain/admin_repository.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

// The administration chain as the program wires it, over a fresh database file, with helpers that
// add the rows that name a college.
class CollegeAdminFixture {
public:
    // The handle and repository are fetched only after every registration has run, so they come
    // from the fully wired locator.
    CollegeAdminFixture()
    {
        registerTestBasics(services, folder);
        registerAccountsCoreServices(services);
        registerAdminModule(services);
        handle = services.get<DatabaseHandle>();
        repository = services.get<AdminRepository>();
    }

    [[nodiscard]] LocalDatabase& db() const { return handle->db(); }

    void addProfile(const QString& id, const QString& collegeId) const
    {
        // The email is the id plus a fixed suffix, and the hash and salt are empty; for these
        // tests only the college link matters.
        db().customStatement(QStringLiteral("INSERT INTO profiles (id, email, password_hash, password_salt, role, "
                                            "college_id) VALUES (?, ?, '', '', 'college_rep', ?)"),
                             {id, id + QStringLiteral("@depot"), collegeId});
    }
    void addExam(const QString& id, const QString& collegeId) const
    {
        // Every exam row shares the same subject, size, date and times; only the id and college
        // differ.
        db().customStatement(QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, "
                                            "start_time, end_time, college_id, study_group) "
                                            "VALUES (?, 'Maths', 30, 1780000000, '09:00', '10:30', ?, 'G1')"),
                             {id, collegeId});
    }
    void addCourse(const QString& id, const QString& collegeId) const
    {
        // The course code reuses the id, so each course added with a distinct id also gets a
        // distinct code.
        db().customStatement(QStringLiteral("INSERT INTO courses (id, course_code, name, level_name, college_id, "
                                            "program_name) VALUES (?, ?, 'Course', 'L1', ?, 'P1')"),
                             {id, id, collegeId});
    }
    // The id of the college added under that name.
    QString addCollege(const QString& name) const
    {
        // An empty id, empty creation time and zero counts are passed. An empty QString comes back
        // when the repository refuses the name, so callers that expect a refusal get no id.
        const Result<CollegeManagement> added = repository->addCollege({{}, name, {}, 0, 0});
        return added ? added->id : QString();
    }

    // Lets queued deliveries (watched queries, timers of interval 0) run.
    static void settle()
    {
        // Several rounds are run because one delivery may itself queue further events.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    // Declared before the locator, so the folder is built first and destroyed last, after
    // everything that uses its files.
    TempFolder folder;
    ServiceLocator services;
    std::shared_ptr<DatabaseHandle> handle;
    std::shared_ptr<AdminRepository> repository;
};
