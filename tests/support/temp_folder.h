#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test's files, removed with the fixture.
class TempFolder {
public:
    TempFolder() { m_dir.setAutoRemove(true); }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
