#pragma once

#include <QString>

// A random version-4 UUID as 36 lower-case characters, from the secure random source.
[[nodiscard]] QString generateUuidV4();

// The UUID generator handed to data sources and engines; one shared instance.
class UuidGenerator {
public:
    virtual ~UuidGenerator() = default;
    [[nodiscard]] virtual QString v4() const;
};
