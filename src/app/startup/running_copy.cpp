/*
 * Claims the database at once on the calling thread: a SingleInstance for the database file, a
 * child of the window, tells whether another running copy holds it. If so, the instance is
 * deleted, the user sees a plain information box and false is returned; otherwise later activation
 * requests bring this window to the front.
 */
#include "app/startup/running_copy.h"

#include <QMainWindow>
#include <QMessageBox>

#include "app/startup/startup.h"
#include "database/database_file.h"
#include "platform/single_instance.h"

using namespace Qt::StringLiterals;

namespace {

void bringToFront(QMainWindow& window)
{
    // A minimised window is restored to its normal state first, before it is raised and activated.
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

bool claimTheDatabase(QMainWindow& window)
{
    QString databaseFile;
    try {
        databaseFile = getDatabaseFile();
    } catch (const std::exception&) {
        // No folder for the database: the bootstrap reports that on its error page.
        return true;
    }
    auto* instance = new SingleInstance(databaseFile, &window);
    if (instance->claim() == SingleInstance::Claim::HeldElsewhere) {
        delete instance;
        QMessageBox::information(nullptr, QString::fromLatin1(programTitle),
                                 u"البرنامج مفتوح بالفعل على هذا الجهاز. تم إظهار نافذته المفتوحة، "
                                 u"يرجى متابعة العمل فيها."_s);
        return false;
    }
    // The window is also the connection's context, so the connection goes when the window does,
    // along with the instance it owns.
    QObject::connect(instance, &SingleInstance::activationRequested, &window, [&window] { bringToFront(window); });
    return true;
}
