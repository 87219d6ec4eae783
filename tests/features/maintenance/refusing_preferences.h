#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <memory>

#include <gtest/gtest.h>

#include <QString>

#include "core/disk_fault.h"
#include "core/preferences_store.h"
#include "support/small_disk.h"

// A preferences file on a disk of its own, large enough that any rewrite of it needs more room
// than refuse(Full) leaves.
struct RefusingPreferences {
    explicit RefusingPreferences(const QString& folder) : disk(folder)
    {
        if (disk.mounted())
            store->setString(QStringLiteral("branding_main_logo"), QString(64 * 1024, u'L'));
    }
    // From now on every write of the file fails for the fault's kind: Full or ReadOnly.
    void refuse(DiskFaultKind kind) const
    {
        if (kind == DiskFaultKind::Full)
            disk.fillLeaving(4 * 1024);
        else
            ASSERT_TRUE(disk.makeReadOnly());
    }
    [[nodiscard]] DiskFault faultOf(DiskFaultKind kind) const { return {kind, path}; }

    SmallDisk disk;
    QString path = disk.path() + QStringLiteral("/preferences.ini");
    std::shared_ptr<PreferencesStore> store = std::make_shared<PreferencesStore>(path);
};
#endif
