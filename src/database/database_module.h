#pragma once

#include <memory>

class DatabaseConnection;
class ServiceLocator;

// Builds the shared DatabaseHandle over a LocalDatabase on the connection, runs the start-up seed
// and registers the handle. The seed's first query opens the file, so an unusable database ends
// registration here.
void registerDatabase(ServiceLocator& services, std::unique_ptr<DatabaseConnection> connection);
