#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The INI text of the values, as QSettings (IniFormat) reads them back: keys in [General] or in
// the section of their first part, every text quoted and escaped, numbers as they are.
[[nodiscard]] QByteArray iniText(const QMap<QString, QVariant>& values);
