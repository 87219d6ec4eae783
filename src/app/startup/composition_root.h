#pragma once

#include <memory>

class DatabaseConnection;
class PageRegistry;
class PreferencesStore;
class ServiceLocator;

// Fills the locator in six groups, in this order: core, accounts, exams, colleges look-up,
// reports, administration; over the program's own preferences store and database file.
void configureDependencies(ServiceLocator& services);
// The same over the given preferences store and database connection.
void configureDependencies(ServiceLocator& services, std::shared_ptr<PreferencesStore> preferences,
                           std::unique_ptr<DatabaseConnection> database);
// Every feature's routes and side-menu entries, gathered once.
[[nodiscard]] const PageRegistry& featurePages();
