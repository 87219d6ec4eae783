#pragma once

#include <ostream>

#include <QString>

// Lets GoogleTest print a QString it compares as its text rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
