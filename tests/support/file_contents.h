#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What a test reads back of a file the program wrote: its bytes, or its text as UTF-8; empty when it
// cannot be read.
[[nodiscard]] inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[nodiscard]] inline QString fileText(const QString& path)
{
    return QString::fromUtf8(fileBytes(path));
}
