#pragma once

#include <cstring>

#include <sqlite3.h>

// While it lives, SQLite's default file layer is a copy of the system's whose deletion of a
// journal fails once when asked to: either the folder sync after the deletion (the journal is
// gone, so the transaction is committed, and COMMIT reports SQLITE_IOERR_DIR_FSYNC, as a disk does
// that cannot flush a folder) or the deletion itself (the journal stays, so the transaction is
// rolled back, and COMMIT reports SQLITE_IOERR_DELETE). Connections opened while it lives use it.
class FailingFolderSync {
public:
    FailingFolderSync()
    {
        systemVfs() = sqlite3_vfs_find(nullptr);
        m_shim = *systemVfs();
        m_shim.zName = "failing-folder-sync";
        m_shim.xDelete = &FailingFolderSync::deleteFile;
        armed() = Fault::None;
        sqlite3_vfs_register(&m_shim, 1);
    }
    ~FailingFolderSync()
    {
        sqlite3_vfs_unregister(&m_shim);
        sqlite3_vfs_register(systemVfs(), 1);
    }
    FailingFolderSync(const FailingFolderSync&) = delete;
    FailingFolderSync& operator=(const FailingFolderSync&) = delete;

    enum class Fault { None, FolderSync, Deletion };

    // The next deletion of a journal that syncs its folder fails so.
    void failNext(Fault fault = Fault::FolderSync) { armed() = fault; }
    [[nodiscard]] bool failed() const { return armed() == Fault::None; }

private:
    static Fault& armed()
    {
        static Fault value = Fault::None;
        return value;
    }
    static sqlite3_vfs*& systemVfs()
    {
        static sqlite3_vfs* value = nullptr;
        return value;
    }

    static int deleteFile(sqlite3_vfs* vfs, const char* path, int syncFolder)
    {
        const size_t length = std::strlen(path);
        const bool journal = length > 8 && std::strcmp(path + length - 8, "-journal") == 0;
        const Fault fault = journal && syncFolder ? armed() : Fault::None;
        if (fault == Fault::Deletion) {
            armed() = Fault::None;
            return SQLITE_IOERR_DELETE;
        }
        const int rc = systemVfs()->xDelete(vfs, path, syncFolder);
        if (rc != SQLITE_OK || fault == Fault::None)
            return rc;
        armed() = Fault::None;
        return SQLITE_IOERR_DIR_FSYNC;
    }

    sqlite3_vfs m_shim{};
};

// A first base of a fixture whose database is opened by a later base: its connections use the
// failing file layer.
struct FolderSyncFirst {
    FailingFolderSync folderSync;
};
