#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sys/mount.h>

// A disk of its own of one megabyte at the path, for as long as the object lives (mounting needs the
// right to mount; without it the disk is not there).
class SmallDisk {
public:
    explicit SmallDisk(QString path) : m_path(std::move(path))
    {
        QDir().mkpath(m_path);
        m_mounted = ::mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] const QString& path() const { return m_path; }
    // Takes all its room but about `room` bytes.
    void fillLeaving(qint64 room) const
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (QStorageInfo(m_path).bytesAvailable() > room + block.size()) {
            ASSERT_EQ(filler.write(block), block.size());
            ASSERT_TRUE(filler.flush());
        }
    }
    [[nodiscard]] QStringList files() const { return QDir(m_path).entryList(QDir::Files); }
    // From now on nothing on it can be written, as a disk mounted read-only.
    [[nodiscard]] bool makeReadOnly() const
    {
        return ::mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};
#endif
