/*
 * Gives each data-access object a reference to the database that owns it and shortcuts to the
 * tables they all read, plus the shared hall-section ordering.
 */
#pragma once

#include "database/local_database.h"

// The common base of the five data-access objects: the database they belong to and its tables.
class LocalDaoBase {
public:
    explicit LocalDaoBase(LocalDatabase& database) : m_database(database) {}
    virtual ~LocalDaoBase() = default;
    LocalDaoBase(const LocalDaoBase&) = delete;
    LocalDaoBase& operator=(const LocalDaoBase&) = delete;

    // A const method handing out a non-const database, so const reader methods can still run
    // queries.
    [[nodiscard]] LocalDatabase& database() const { return m_database; }
    [[nodiscard]] const LocalCollegesTable& colleges() const { return m_database.colleges(); }
    [[nodiscard]] const LocalProfilesTable& profiles() const { return m_database.profiles(); }
    [[nodiscard]] const LocalExamTypesTable& examTypes() const { return m_database.examTypes(); }
    [[nodiscard]] const LocalHallsTable& halls() const { return m_database.halls(); }

private:
    // Held by reference: the database must outlive the object, which LocalDatabase ensures by
    // owning its data-access objects.
    LocalDatabase& m_database;
};

// hall_sections.display_order ascending.
[[nodiscard]] OrderingTerm orderByDisplayOrder(const LocalHallSectionsTable& hallSections);
