/*
 * Sorts disk errors reported by the system, by SQLite and by Qt file operations into a few kinds
 * the user can act on, and turns a fault into the Arabic sentence shown to them. The SQLite and
 * file functions first pick a kind from their own code. diskFaultKindOfSystemError then replaces
 * that kind whenever the saved system error names one. userText picks its sentence by kind, or
 * takes the after-save sentence when saved is set, in the form with or without the path.
 * diskFaultOf recovers a fault from a caught exception.
 */
#include "core/disk_fault.h"

#include <cerrno>

#include <sqlite3.h>

#include "core/bidi_text.h"
#include "core/exceptions.h"

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
// The codes of GetLastError that name a disk fault (winerror.h).
enum WindowsError : int {
    AccessDenied = 5,
    WriteProtect = 19,
    NotReady = 21,
    Crc = 23,
    WriteFault = 29,
    ReadFault = 30,
    HandleDiskFull = 39,
    FileExists = 80,
    DiskFull = 112,
    AlreadyExists = 183,
    NotADirectory = 267,
    IoDevice = 1117,
};
#endif

// Each kind has two sentences, so a fault that has no path still reads as a whole sentence.
struct FaultTexts {
    // %1 is the place, in the platform's own form.
    QString atPlace;
    QString withoutPlace;
};

FaultTexts faultTextsOf(DiskFaultKind kind)
{
    switch (kind) {
    case DiskFaultKind::Full:
        return {u"لا توجد مساحة كافية على القرص الذي يحمل %1. أفرغ بعض المساحة ثم أعد المحاولة."_s,
                u"لا توجد مساحة كافية على القرص. أفرغ بعض المساحة ثم أعد المحاولة."_s};
    case DiskFaultKind::ReadOnly:
        return {u"لا يمكن الكتابة في %1 لأنه للقراءة فقط. اسمح بالكتابة فيه ثم أعد المحاولة."_s,
                u"لا يمكن الكتابة لأن القرص أو الملف للقراءة فقط. اسمح بالكتابة فيه ثم أعد المحاولة."_s};
    case DiskFaultKind::NoPermission:
        return {u"ليست لديك صلاحية الكتابة في %1. اطلب الصلاحية من مسؤول الجهاز ثم أعد المحاولة."_s,
                u"ليست لديك صلاحية الكتابة في هذا المكان. اطلب الصلاحية من مسؤول الجهاز ثم أعد المحاولة."_s};
    case DiskFaultKind::InputOutput:
        return {u"أبلغ القرص الذي يحمل %1 عن خطأ في القراءة أو الكتابة. تحقق من القرص ثم أعد المحاولة."_s,
                u"أبلغ القرص عن خطأ في القراءة أو الكتابة. تحقق من القرص ثم أعد المحاولة."_s};
    case DiskFaultKind::InTheWay:
        return {u"يوجد ملف أو مجلد آخر في مكان %1. انقله أو غيّر اسمه ثم أعد المحاولة."_s,
                u"يوجد ملف أو مجلد آخر في المكان المطلوب. انقله أو غيّر اسمه ثم أعد المحاولة."_s};
    }
    // This is reached only for a value outside the enumerators, which falls back to the
    // input-output sentences.
    return faultTextsOf(DiskFaultKind::InputOutput);
}

QString placed(const QString& atPlace, const QString& withoutPlace, const QString& path)
{
    if (path.isEmpty())
        return withoutPlace;
    // The path is isolated before it goes into the sentence, so its separators and its Latin or
    // Arabic folder names keep their order inside the right-to-left text.
    return atPlace.arg(isolatedPath(path));
}

} // namespace

QString DiskFault::userText() const
{
    // The after-save sentence takes the place of the kind's sentence, so kind is not consulted
    // when saved is set.
    if (saved) {
        return placed(u"تم الحفظ، لكن القرص الذي يحمل %1 أبلغ عن خطأ بعد الحفظ. ما يظهر الآن هو المحفوظ فعلاً، "
                      u"فلا تكرر العملية، وتحقق من القرص قريباً."_s,
                      u"تم الحفظ، لكن القرص أبلغ عن خطأ بعد الحفظ. ما يظهر الآن هو المحفوظ فعلاً، فلا تكرر "
                      u"العملية، وتحقق من القرص قريباً."_s,
                      path);
    }
    const FaultTexts texts = faultTextsOf(kind);
    return placed(texts.atPlace, texts.withoutPlace, path);
}

std::optional<DiskFaultKind> diskFaultKindOfSystemError(int systemError)
{
#ifdef Q_OS_WIN
    switch (systemError) {
    case DiskFull:
    case HandleDiskFull:
        return DiskFaultKind::Full;
    case WriteProtect:
        return DiskFaultKind::ReadOnly;
    case AccessDenied:
        return DiskFaultKind::NoPermission;
    case NotReady:
    case Crc:
    case WriteFault:
    case ReadFault:
    case IoDevice:
        return DiskFaultKind::InputOutput;
    case FileExists:
    case AlreadyExists:
    case NotADirectory:
        return DiskFaultKind::InTheWay;
    default:
        return std::nullopt;
    }
#else
    switch (systemError) {
    // A quota or a file-size limit counts as a full disk, so the user reads the sentence that asks
    // them to free some space.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFaultKind::Full;
    case EROFS:
        return DiskFaultKind::ReadOnly;
    case EACCES:
    case EPERM:
        return DiskFaultKind::NoPermission;
    case EIO:
        return DiskFaultKind::InputOutput;
    case EISDIR:
    case ENOTDIR:
    case EEXIST:
    case ENOTEMPTY:
        return DiskFaultKind::InTheWay;
    default:
        return std::nullopt;
    }
#endif
}

std::optional<DiskFaultKind> diskFaultKindOfSqlite(int extendedCode, int systemError)
{
    std::optional<DiskFaultKind> kind;
    // The low byte of an extended result code is its primary code, so every SQLITE_IOERR_* variant
    // lands in the SQLITE_IOERR case.
    switch (extendedCode & 0xFF) {
    case SQLITE_FULL:
        kind = DiskFaultKind::Full;
        break;
    case SQLITE_READONLY:
        kind = DiskFaultKind::ReadOnly;
        break;
    case SQLITE_PERM:
        kind = DiskFaultKind::NoPermission;
        break;
    case SQLITE_CANTOPEN:
        // Only the directory variant of a failed open means something is in the way. Any other
        // failed open is read as missing permission, unless the system error names another kind.
        kind = extendedCode == SQLITE_CANTOPEN_ISDIR ? DiskFaultKind::InTheWay : DiskFaultKind::NoPermission;
        break;
    case SQLITE_IOERR:
        // Memory, not the disk.
        if (extendedCode == SQLITE_IOERR_NOMEM)
            return std::nullopt;
        kind = DiskFaultKind::InputOutput;
        break;
    default:
        // The system error of an earlier call may linger; only a disk code makes it count.
        return std::nullopt;
    }
    // A system error that names a fault wins: SQLITE_IOERR with ENOSPC gives Full, while an
    // unrecognised system error keeps InputOutput.
    return diskFaultKindOfSystemError(systemError).value_or(*kind);
}

std::optional<DiskFaultKind> diskFaultKindOfFile(QFileDevice::FileError error, int systemError)
{
    switch (error) {
    // No error, a cancelled operation or a timeout is never a disk fault, whatever the system
    // error says.
    case QFileDevice::NoError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
        return std::nullopt;
    // Each branch has a fallback kind that applies only when the system error names nothing. A
    // resource error falls back to Full, an open or permissions error to NoPermission, and any
    // other file error to InputOutput.
    case QFileDevice::ResourceError:
        return diskFaultKindOfSystemError(systemError).value_or(DiskFaultKind::Full);
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return diskFaultKindOfSystemError(systemError).value_or(DiskFaultKind::NoPermission);
    default:
        return diskFaultKindOfSystemError(systemError).value_or(DiskFaultKind::InputOutput);
    }
}

std::optional<DiskFault> diskFaultOf(const std::exception& error)
{
    // The program's own exception is checked first. A lower-layer error can still name its fault
    // through DiskFaultSource.
    if (const auto* own = dynamic_cast<const DiskFaultException*>(&error))
        return own->fault();
    if (const auto* source = dynamic_cast<const DiskFaultSource*>(&error))
        return source->diskFault();
    return std::nullopt;
}
