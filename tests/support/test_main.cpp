#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/font_engine.h"
#include "platform/local_time_zone.h"
#include "platform/user_folders.h"

#ifdef TOVLIRA_TEST_WIDGETS
#include <QApplication>
#include <QFont>

#include "app/widgets/behaviour/program_behaviour.h"
#include "support/application_look_reset.h"
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    // Pictures of the pages (TOVLIRA_PAGE_PICTURES) are drawn by the system's own platform and the
    // program's font engine, as a user sees them; everything else is offscreen.
    if (qEnvironmentVariableIsEmpty("TOVLIRA_PAGE_PICTURES"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        chooseFontEngine();
    // Each test process gets a temporary folder of its own: printable pages are written there under
    // fixed names, and ctest runs many processes at once. POSIX reads TMPDIR, Windows TMP and TEMP.
    QTemporaryDir temp;
    for (const char* name : {"TMPDIR", "TMP", "TEMP"})
        qputenv(name, temp.path().toUtf8());
    // The user's folders that the program writes in lie in a temporary folder too: Windows ignores
    // HOME, so they are moved by the program's own seam; Qt's test mode keeps Qt's own apart.
    // The running-copy channel's folder: the user's own runtime folder, which only its user may
    // enter (QTemporaryDir makes it so); the helper processes inherit it.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/.config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + u"/.local/share"_s).toUtf8());
    UserFolders::setRootForTests(home.path());
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
#if defined(TOVLIRA_TEST_WIDGETS) && defined(Q_OS_WIN)
    // The views' tests draw with the default font, "Sans Serif", which Debian's font configuration
    // names DejaVu Sans for every script. The offscreen platform of Windows has no such aliases and
    // would take any family that draws the script, another for Arabic than for Latin.
    QFont::insertSubstitution(u"Sans Serif"_s, u"DejaVu Sans"_s);
#endif
    TestApplication::setOrganizationName(u"TovliraTests"_s);
    TestApplication::setApplicationName(u"TovliraTests"_s);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TOVLIRA_TEST_WIDGETS
    // Every view is tested as the program shows it: themed, with the program's filters. The look
    // each test starts from is this one.
    installProgramBehaviour(app);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ApplicationLookReset);
#endif
    return RUN_ALL_TESTS();
}
