#pragma once

#include <vector>

#include <QString>

class LocalDatabase;

struct DefaultExamType {
    const char* id;
    const char* name;
    qint64 createdAtSeconds; // the creation time with its milliseconds dropped
};

// The ten default exam types, in the order they are inserted.
[[nodiscard]] const std::vector<DefaultExamType>& defaultExamTypes();
// The full name of the seeded main administrator.
[[nodiscard]] QString seededAdminFullName();

// The start-up seed: the main administrator when profiles is empty, the ten default exam types
// when exam_types is empty; each step in one transaction. Its first read opens the file.
void seedDefaults(LocalDatabase& database);
