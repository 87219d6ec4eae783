#include "core/whole_file.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

#include "core/exceptions.h"
#include "platform/system_error.h"

using namespace Qt::StringLiterals;

namespace {

// The error number is read first: the calls that log and clean up may change it.
[[noreturn]] void refuse(QSaveFile& file, QFileDevice::FileError error, const QString& step)
{
    const int systemError = lastSystemError();
    qWarning().noquote() << u"[writeWholeFile] %1 of %2 failed: %3 (system error %4)"_s.arg(
        step, file.fileName(), file.errorString(), QString::number(systemError));
    if (file.isOpen()) {
        // Removes the new file; the old one was never touched.
        file.cancelWriting();
        (void)file.commit();
    }
    throw DiskFaultException(
        DiskFault{diskFaultKindOfFile(error == QFileDevice::NoError ? QFileDevice::WriteError : error, systemError)
                      .value_or(DiskFaultKind::InputOutput),
                  file.fileName()});
}

} // namespace

void writeWholeFile(const QString& filePath, const QByteArray& bytes)
{
    // QSaveFile refuses a folder in the file's place before any call that would say so.
    if (QFileInfo(filePath).isDir()) {
        qWarning().noquote() << u"[writeWholeFile] %1 is a folder"_s.arg(filePath);
        throw DiskFaultException(DiskFault{DiskFaultKind::InTheWay, filePath});
    }
    QSaveFile file(filePath);
    // A folder that only lets the file be changed in place is no reason to risk its content.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        refuse(file, file.error(), u"opening"_s);
    // A write onto a full disk may come back short with no error set: the count is what tells.
    if (file.write(bytes) != bytes.size())
        refuse(file, file.error(), u"writing"_s);
    if (!file.flush())
        refuse(file, file.error(), u"flushing"_s);
    if (!syncToDisk(file))
        refuse(file, QFileDevice::WriteError, u"syncing"_s);
    if (!file.commit()) {
        const int systemError = lastSystemError();
        qWarning().noquote() << u"[writeWholeFile] renaming onto %1 failed: %2"_s.arg(filePath, file.errorString());
        throw DiskFaultException(
            DiskFault{diskFaultKindOfFile(file.error(), systemError).value_or(DiskFaultKind::InputOutput), filePath});
    }
}
