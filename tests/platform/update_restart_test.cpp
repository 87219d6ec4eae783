/*
 * Checks the simpler update sequence. updateThenRestart drives UpdateRestartSteps, and
 * RecordedSteps logs the order. The program starts after waiting for the installer, or at once
 * when the installer did not start. Off Windows, ProcessInstallerStarter must copy the restarter
 * into the installer's folder and run the copy with the program, the installer and /S.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "platform/process_installer_starter.h"
#include "platform/update_restart.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// Each override appends its label to taken. Only startInstaller's result can be set, because the
// wait here reports no exit code.
class RecordedSteps : public UpdateRestartSteps {
public:
    explicit RecordedSteps(bool installerStarts) : m_installerStarts(installerStarts) {}

    bool startInstaller() override
    {
        taken << u"start the installer"_s;
        return m_installerStarts;
    }
    void waitForInstaller() override { taken << u"wait for the installer"_s; }
    void startProgram() override { taken << u"start the program"_s; }

    QStringList taken;

private:
    bool m_installerStarts;
};

TEST(UpdateRestart, theProgramStartsAgainOnlyOnceTheInstallerHasEnded)
{
    struct Case {
        bool installerStarts;
        QStringList steps;
    };
    const Case cases[] = {
        {true, {u"start the installer"_s, u"wait for the installer"_s, u"start the program"_s}},
        // The elevation was refused: the program as it was comes back.
        {false, {u"start the installer"_s, u"start the program"_s}},
    };
    for (const Case& c : cases) {
        RecordedSteps steps(c.installerStarts);
        updateThenRestart(steps);
        // The streamed flag names the case that failed.
        EXPECT_EQ(steps.taken, c.steps) << c.installerStarts;
    }
}

#ifndef Q_OS_WIN
// The restarter here is a script that writes down how it was started.
TEST(UpdateRestart, theProgramHandsTheInstallerToACopyOfTheRestarterBesideIt)
{
    TempFolder program;
    TempFolder download;
    const QString restarter = program.file(u"tovlira-relaunch.exe"_s);
    QFile script(restarter);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script records $0 and every argument, one per line, in "<own path>.ran", so the test can
    // see which file ran and with what.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$0.ran\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QString installer = download.file(u"tovlira-setup.exe"_s);
    const QString copy = download.file(u"tovlira-relaunch.exe"_s);

    ProcessInstallerStarter starter(restarter, program.file(u"tovlira.exe"_s));

    // A successful start is expected to return nullopt. The copy then runs on its own, so the test
    // polls for its .ran file.
    ASSERT_EQ(starter.start(installer), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return QFile(copy + u".ran"_s).size() > 0; }));
    QFile ran(copy + u".ran"_s);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ran.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{copy, program.file(u"tovlira.exe"_s), installer, u"/S"_s}))
        << "the copy outside the program folder runs the installer silently, then the program";
}
#endif

} // namespace
