// The program's side of the start-up benchmark: its start as main() does it, ended after its first
// painted frame. A program of its own, linked as the program is, so that the benchmark's own
// library is not loaded into what is measured.

#include <QApplication>
#include <QFile>
#include <QMainWindow>

#include "app/startup/startup.h"
#include "database/database_file.h"
#include "first_frame.h"
#include "platform/local_time_zone.h"
#include "platform/single_instance.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    QMainWindow window;
    FirstFrame frame(window);
    if (const std::optional<int> exitCode = startTovlira(window))
        return *exitCode;
    // The program's exit lets its running-copy lock go: each measured start is one after a normal
    // exit, not one that takes over the lock of a copy that died.
    frame.awaitThenEnd([] { QFile::remove(SingleInstance::lockFile(getDatabaseFile())); });
    return 0;
}
