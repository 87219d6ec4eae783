/*
 * Checks the relaunch sequence and its outcome file. relaunch drives a RelaunchSteps object, and
 * RecordedSteps logs each step so every case can compare the exact order taken. The program is
 * started last in every case, and a failure or a refused start is recorded just before it. Outcome
 * text must read back as written, and malformed lines must read as nothing. Off Windows,
 * ProcessInstallerStarter must copy the relaunch program beside the installer and run that copy
 * with the program path, the installer path and /S.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "platform/process_installer_starter.h"
#include "platform/relaunch.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// Stands in for the real steps: each override appends its label to taken, and the constructor
// fixes whether the installer starts and which exit code the wait reports.
class RecordedSteps : public RelaunchSteps {
public:
    RecordedSteps(bool installerStarts, std::optional<unsigned long> exitCode)
        : m_installerStarts(installerStarts), m_exitCode(exitCode)
    {
    }

    bool startInstaller() override
    {
        taken << u"start the installer"_s;
        return m_installerStarts;
    }
    std::optional<unsigned long> waitForInstaller() override
    {
        taken << u"wait for the installer"_s;
        return m_exitCode;
    }
    void recordOutcome(const std::string& text) override { taken << u"record "_s + QString::fromStdString(text); }
    void startProgram() override { taken << u"start the program"_s; }

    QStringList taken;

private:
    bool m_installerStarts;
    std::optional<unsigned long> m_exitCode;
};

TEST(Relaunch, theProgramStartsAgainOnceTheInstallerHasEndedToldOfItsFailure)
{
    struct Case {
        const char* name;
        bool installerStarts;
        std::optional<unsigned long> exitCode;
        QStringList steps;
    };
    const QString start = u"start the installer"_s;
    const QString wait = u"wait for the installer"_s;
    const QString program = u"start the program"_s;
    // Exit codes 0 and 3010, and a code that could not be read (nullopt), record nothing. Codes 2
    // and 1603 record "failed <code>". A refused start skips the wait and records not-started.
    const std::vector<Case> cases{
        {"installed", true, 0, {start, wait, program}},
        {"installed, Windows to restart", true, 3010, {start, wait, program}},
        {"the installer failed", true, 2, {start, wait, u"record failed 2"_s, program}},
        {"Windows Installer failed", true, 1603, {start, wait, u"record failed 1603"_s, program}},
        {"no exit code to read", true, std::nullopt, {start, wait, program}},
        // The elevation was refused: the program as it was comes back, and says so.
        {"not started", false, 0, {start, u"record not-started"_s, program}},
    };
    for (const Case& c : cases) {
        RecordedSteps steps(c.installerStarts, c.exitCode);
        relaunch(steps);
        EXPECT_EQ(steps.taken, c.steps) << c.name;
    }
}

TEST(Relaunch, theOutcomeFileReadsBackAsWrittenAndNothingElseReads)
{
    // 4294967295 is the largest 32-bit value, so a full-width exit code must survive writing and
    // reading back.
    for (const InstallerOutcome& outcome :
         {InstallerOutcome{.kind = InstallerOutcome::Kind::NotStarted},
          InstallerOutcome{.kind = InstallerOutcome::Kind::Failed, .exitCode = 1603},
          InstallerOutcome{.kind = InstallerOutcome::Kind::Failed, .exitCode = 4294967295UL}})
        EXPECT_EQ(relaunchOutcomeFromText(relaunchOutcomeText(outcome)), outcome) << relaunchOutcomeText(outcome);
    // A trailing carriage return and line feed after the code is tolerated.
    EXPECT_EQ(relaunchOutcomeFromText("failed 2\r\n"),
              (InstallerOutcome{.kind = InstallerOutcome::Kind::Failed, .exitCode = 2}));
    // A missing, negative or half-numeric code, trailing words and unknown keywords must all read
    // as nullopt.
    for (const std::string_view text : {"", "failed", "failed ", "failed -1", "failed 2x", "not-started now", "ok"})
        EXPECT_EQ(relaunchOutcomeFromText(text), std::nullopt) << text;
}

#ifndef Q_OS_WIN
// The relaunch program here is a script that writes down how it was started.
TEST(Relaunch, theProgramHandsTheInstallerToACopyOfTheRelaunchProgramBesideIt)
{
    TempFolder program;
    TempFolder download;
    const QString relaunchProgram = program.file(u"tovlira-relaunch.exe"_s);
    // The script writes its own path ($0) and then each argument, one per line, to "<its
    // path>.ran", which shows which copy ran and with what.
    QFile script(relaunchProgram);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$0.ran\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QString installer = download.file(u"tovlira-setup.exe"_s);
    // The copy is expected in the installer's folder, under the relaunch program's file name.
    const QString copy = download.file(u"tovlira-relaunch.exe"_s);

    ProcessInstallerStarter starter(relaunchProgram, program.file(u"tovlira.exe"_s));

    ASSERT_EQ(starter.start(installer), std::nullopt);
    // start returns before the script has run, so the test polls until the .ran file has content.
    ASSERT_TRUE(waitUntil([&] { return QFile(copy + u".ran"_s).size() > 0; }));
    QFile ran(copy + u".ran"_s);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ran.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{copy, program.file(u"tovlira.exe"_s), installer, u"/S"_s}))
        << "the copy outside the program folder runs the installer silently, then the program";
}
#endif

} // namespace
