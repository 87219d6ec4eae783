/*
 * Starts an installer file as a detached process, with no shell, and can put the relaunch program
 * in front of it. installCommand picks the command from the file's extension. When a relaunch
 * program is set, start copies it into the installer's folder and prepends that copy and the
 * program to restart, so the relaunch program runs the installer command.
 */
#include "platform/process_installer_starter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// The program and arguments that install the file.
QStringList installCommand(const QString& path)
{
    if (path.endsWith(u".msi"_s, Qt::CaseInsensitive))
        return {u"msiexec"_s, u"/i"_s, QDir::toNativeSeparators(path)};
    return {QDir::toNativeSeparators(path), u"/S"_s};
}

} // namespace

ProcessInstallerStarter::ProcessInstallerStarter(QString relaunchProgram, QString program)
    : m_relaunchProgram(std::move(relaunchProgram)), m_program(std::move(program))
{
}

std::optional<QString> ProcessInstallerStarter::start(const QString& path)
{
    QStringList command = installCommand(path);
    if (!m_relaunchProgram.isEmpty()) {
        // The installer replaces the program folder, the relaunch program's own copy there included.
        const QString copy = QFileInfo(path).dir().filePath(QFileInfo(m_relaunchProgram).fileName());
        // QFile::copy does not overwrite, so an earlier copy is removed first.
        QFile::remove(copy);
        QFile relaunchProgram(m_relaunchProgram);
        if (!relaunchProgram.copy(copy))
            return relaunchProgram.errorString();
        // For example, setup.exe gives: the copy, the program, setup.exe, /S.
        command = QStringList{QDir::toNativeSeparators(copy), QDir::toNativeSeparators(m_program)} + command;
    }
    QProcess process;
    // takeFirst leaves only the arguments in command.
    process.setProgram(command.takeFirst());
    process.setArguments(command);
    if (!process.startDetached())
        return process.errorString();
    return std::nullopt;
}
