#pragma once

#include <QByteArray>
#include <QString>

// Puts the bytes in the file's place as a whole new file: written beside it, every write and the
// flush to disk checked, then renamed over the old one. On any failure the old file stays as it
// was and DiskFaultException tells the fault by its kind, with the file's path.
void writeWholeFile(const QString& filePath, const QByteArray& bytes);
