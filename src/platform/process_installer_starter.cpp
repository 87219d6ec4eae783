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

ProcessInstallerStarter::ProcessInstallerStarter(QString restarter, QString program)
    : m_restarter(std::move(restarter)), m_program(std::move(program))
{
}

std::optional<QString> ProcessInstallerStarter::start(const QString& path)
{
    QStringList command = installCommand(path);
    if (!m_restarter.isEmpty()) {
        // The installer replaces the program folder, the restarter's own copy there included.
        const QString copy = QFileInfo(path).dir().filePath(QFileInfo(m_restarter).fileName());
        QFile::remove(copy);
        QFile restarter(m_restarter);
        if (!restarter.copy(copy))
            return restarter.errorString();
        command = QStringList{QDir::toNativeSeparators(copy), QDir::toNativeSeparators(m_program)} + command;
    }
    QProcess process;
    process.setProgram(command.takeFirst());
    process.setArguments(command);
    if (!process.startDetached())
        return process.errorString();
    return std::nullopt;
}
