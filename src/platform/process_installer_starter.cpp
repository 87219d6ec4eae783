#include "platform/process_installer_starter.h"

#include <QProcess>

using namespace Qt::StringLiterals;

std::optional<QString> ProcessInstallerStarter::start(const QString& path)
{
    QProcess process;
    // An installer package opens in the system's installer; anything else runs itself.
    if (path.endsWith(u".msi"_s, Qt::CaseInsensitive)) {
        process.setProgram(u"msiexec"_s);
        process.setArguments({u"/i"_s, path});
    } else {
        process.setProgram(path);
    }
    if (!process.startDetached())
        return process.errorString();
    return std::nullopt;
}
