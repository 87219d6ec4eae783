// The update road as the update dialog takes it, for a run on Windows against a manifest served on
// this machine: reads the environment file given first (its UPDATE_MANIFEST_URL and FORCE_HTTPS),
// checks for a newer version, downloads, verifies and starts the installer with the program's own
// starter, then ends as the program does. Given the relaunch program and the installed program, the
// installer is started through the relaunch program, which starts that program when the installer has
// ended. Prints each step; exits 0 when the installer started.
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "core/app_config.h"
#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"
#include "platform/process_exit.h"
#include "platform/process_installer_starter.h"

namespace {

void report(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// The program ends once the installer has started; here the road does.
class EndOfRoad : public ProcessExit {
public:
    void exit(int code) override
    {
        report(QStringLiteral("the installer started; the program ends with %1").arg(code));
        QCoreApplication::exit(0);
    }
};

bool loadEnvironment(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) && AppConfig::loadFromText(QString::fromUtf8(file.readAll()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if ((argc != 2 && argc != 4) || !loadEnvironment(argv[1])) {
        std::fprintf(stderr, "usage: update_road <environment file> [<relaunch program> <program>]\n");
        return 2;
    }
    const auto starter = argc == 4 ? std::make_shared<ProcessInstallerStarter>(QString::fromLocal8Bit(argv[2]),
                                                                               QString::fromLocal8Bit(argv[3]))
                                   : std::make_shared<ProcessInstallerStarter>();
    const auto service = std::make_shared<UpdateService>(UpdateSettings::fromConfig(), AppConfig::appVersion(), starter,
                                                         std::make_shared<EndOfRoad>());
    std::unique_ptr<UpdateDialogCubit> dialog;
    QTimer::singleShot(0, [&] {
        service->checkForUpdate([&](const UpdateCheck& check) {
            if (check.outcome != UpdateCheck::Outcome::Newer) {
                report(QStringLiteral("no newer version: ") + check.error);
                QCoreApplication::exit(1);
                return;
            }
            report(QStringLiteral("offered version ") + check.info->version);
            dialog = std::make_unique<UpdateDialogCubit>(*check.info, service);
            QObject::connect(dialog.get(), &StateHolder::stateChanged, [&, shown = QString()]() mutable {
                if (const std::optional<QString>& error = dialog->state().errorText) {
                    report(*error);
                    QCoreApplication::exit(1);
                } else if (dialog->state().statusText != shown) {
                    shown = dialog->state().statusText;
                    report(shown);
                }
            });
            dialog->startUpdate();
        });
    });
    return QCoreApplication::exec();
}
