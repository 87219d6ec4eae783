/*
 * Tests how low-level storage failures map to disk fault kinds and how those faults reach the
 * user. diskFaultKindOfSqlite and diskFaultKindOfFile turn an engine result code or a Qt file
 * error, together with the system errno, into a DiskFaultKind or nothing. DiskFault::userText
 * turns a kind and a path into an Arabic sentence. wrapServerErrors and guarded then carry a
 * thrown error that names a fault through DiskFaultSource. The result is either a
 * DiskFaultException or a ServerFailure whose code tells a disk fault apart from an ordinary
 * server error.
 */
#include "core/disk_fault.h"

#include <cerrno>
#include <functional>
#include <stdexcept>

#include <sqlite3.h>

#include <QDir>

#include <gtest/gtest.h>

#include "core/bidi_text.h"
#include "core/guarded.h"

using namespace Qt::StringLiterals;

namespace {

// An engine's error as a lower layer throws it: its own English text and the fault it names.
class EngineError : public std::runtime_error, public DiskFaultSource {
public:
    // The runtime_error text imitates an engine's message, so the tests can show that this English
    // text never reaches the user.
    explicit EngineError(std::optional<DiskFault> fault)
        : std::runtime_error("SqliteException(778): disk I/O error, SQL: COMMIT"), m_fault(std::move(fault))
    {
    }
    // Reports the fault through DiskFaultSource. nullopt gives an engine error that names no disk
    // fault.
    [[nodiscard]] std::optional<DiskFault> diskFault() const override { return m_fault; }

private:
    std::optional<DiskFault> m_fault;
};

// A fixed POSIX-style path, checked in the messages only in its native-separator form.
const QString databasePath = u"/home/centre/.local/share/Tovlira/tovlira.db"_s;

} // namespace

TEST(DiskFaultKinds, sqliteCodesNameTheirKindAndTheSystemErrorLeadsOnlyForADiskCode)
{
    struct Case {
        int code;
        int systemError;
        std::optional<DiskFaultKind> kind;
    };
    // The errno decides only for a disk-related code: SQLITE_IOERR_WRITE is Full with ENOSPC but
    // ReadOnly with EROFS. SQLITE_BUSY with EIO, SQLITE_CORRUPT and SQLITE_IOERR_NOMEM give no
    // fault at all.
    const Case cases[] = {
        {SQLITE_FULL, 0, DiskFaultKind::Full},
        {SQLITE_IOERR_WRITE, ENOSPC, DiskFaultKind::Full},
        {SQLITE_IOERR_FSYNC, EIO, DiskFaultKind::InputOutput},
        {SQLITE_IOERR_DIR_FSYNC, 0, DiskFaultKind::InputOutput},
        {SQLITE_READONLY, 0, DiskFaultKind::ReadOnly},
        {SQLITE_READONLY_DIRECTORY, 0, DiskFaultKind::ReadOnly},
        {SQLITE_IOERR_WRITE, EROFS, DiskFaultKind::ReadOnly},
        {SQLITE_CANTOPEN, EACCES, DiskFaultKind::NoPermission},
        {SQLITE_PERM, 0, DiskFaultKind::NoPermission},
        {SQLITE_CANTOPEN_ISDIR, 0, DiskFaultKind::InTheWay},
        {SQLITE_CANTOPEN, EISDIR, DiskFaultKind::InTheWay},
        {SQLITE_IOERR_NOMEM, 0, std::nullopt},
        // A constraint is no disk fault, whatever errno an earlier call left behind.
        {SQLITE_CONSTRAINT_UNIQUE, ENOSPC, std::nullopt},
        {SQLITE_BUSY, EIO, std::nullopt},
        {SQLITE_CORRUPT, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // The engine's own text for the code labels each case, so a failing expectation shows
        // which code it was.
        SCOPED_TRACE(sqlite3_errstr(c.code));
        EXPECT_EQ(diskFaultKindOfSqlite(c.code, c.systemError), c.kind);
    }
}

TEST(DiskFaultKinds, aFailedFileOperationIsToldByTheSystemErrorElseByTheFileError)
{
    struct Case {
        QFileDevice::FileError error;
        int systemError;
        std::optional<DiskFaultKind> kind;
    };
    // Here a set errno leads: an OpenError alone is NoPermission, but ReadOnly with EROFS and
    // InTheWay with ENOTDIR. NoError is no fault even when ENOSPC is left over.
    const Case cases[] = {
        {QFileDevice::ResourceError, 0, DiskFaultKind::Full},
        {QFileDevice::WriteError, ENOSPC, DiskFaultKind::Full},
        {QFileDevice::WriteError, 0, DiskFaultKind::InputOutput},
        {QFileDevice::OpenError, 0, DiskFaultKind::NoPermission},
        {QFileDevice::OpenError, EROFS, DiskFaultKind::ReadOnly},
        {QFileDevice::OpenError, ENOTDIR, DiskFaultKind::InTheWay},
        {QFileDevice::RenameError, EISDIR, DiskFaultKind::InTheWay},
        {QFileDevice::NoError, ENOSPC, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.error));
        EXPECT_EQ(diskFaultKindOfFile(c.error, c.systemError), c.kind);
    }
}

TEST(DiskFaultText, eachKindHasItsOwnArabicSentenceWithTheNativePath)
{
    QStringList sentences;
    for (const DiskFaultKind kind : {DiskFaultKind::Full, DiskFaultKind::ReadOnly, DiskFaultKind::NoPermission,
                                     DiskFaultKind::InputOutput, DiskFaultKind::InTheWay}) {
        const QString text = DiskFault{kind, databasePath}.userText();
        // Every sentence must hold the path in native separators wrapped by leftToRight. A fault
        // built without a path must leave no unfilled %1 placeholder.
        EXPECT_TRUE(text.contains(leftToRight(QDir::toNativeSeparators(databasePath)))) << text.toStdString();
        EXPECT_FALSE(DiskFault{kind}.userText().contains(u"%1"_s));
        sentences << text;
    }
    // Still counting five after duplicates are removed proves that no two kinds share a sentence.
    sentences.removeDuplicates();
    EXPECT_EQ(sentences.size(), 5);
    // The third argument marks a fault met after the data was written, and its sentence then opens
    // by saying the save went through.
    const QString saved = DiskFault{DiskFaultKind::InputOutput, databasePath, true}.userText();
    EXPECT_TRUE(saved.startsWith(u"تم الحفظ، لكن القرص"_s)) << saved.toStdString();
}

TEST(DiskFaultFailure, anEngineFaultIsToldByItsKindNeverAsAServerErrorNorInEngineText)
{
    const auto full = [] { throw EngineError(DiskFault{DiskFaultKind::Full, databasePath}); };
    const DiskFault fullFault{DiskFaultKind::Full, databasePath};
    // wrapServerErrors puts its context text before the fault's own sentence and throws a
    // DiskFaultException that carries the same fault.
    try {
        wrapServerErrors(u"حدث خطأ أثناء جدولة الامتحان محلياً: "_s, full);
        ADD_FAILURE() << "nothing thrown";
    } catch (const DiskFaultException& error) {
        EXPECT_EQ(error.fault(), fullFault);
        EXPECT_EQ(error.message(), u"حدث خطأ أثناء جدولة الامتحان محلياً: "_s + fullFault.userText());
    }

    struct Case {
        std::function<void()> body;
        Failure failure;
    };
    const DiskFault savedFault{DiskFaultKind::InputOutput, databasePath, true};
    // guarded with serverFailureRule turns each throw into a ServerFailure. A disk fault gets
    // disk_error, or saved_with_disk_error for a saved fault, whose message drops the context
    // prefix. A throw outside wrapServerErrors has no prefix, and an error naming no fault gets
    // the generic Arabic text with server_error.
    const Case cases[] = {
        {[&] { wrapServerErrors(u"خطأ: "_s, full); },
         ServerFailure(u"خطأ: "_s + fullFault.userText(), u"disk_error"_s)},
        {[&] { wrapServerErrors(u"خطأ: "_s, [&] { throw EngineError(savedFault); }); },
         ServerFailure(savedFault.userText(), u"saved_with_disk_error"_s)},
        {full, ServerFailure(fullFault.userText(), u"disk_error"_s)},
        // An engine error that names no disk fault keeps its old way.
        {[] { wrapServerErrors(u"خطأ: "_s, [] { throw EngineError(std::nullopt); }); },
         ServerFailure(u"خطأ: تعذر إتمام العملية بسبب خطأ غير متوقع في البيانات المحلية"_s, u"server_error"_s)},
    };
    for (const Case& c : cases) {
        const Result<void> result = guarded({serverFailureRule}, c.body);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.failure);
        // Only a server_error shows the user the generic try-later text instead of its message;
        // both disk codes show their own message.
        EXPECT_EQ(result.error().userMessage(), c.failure.code() == u"server_error"_s
                                                    ? u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s
                                                    : c.failure.message());
    }
}
