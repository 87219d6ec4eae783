/*
 * Checks the program's command-line handling in two ways: by starting the built executable with
 * the display variables removed and reading its exit code and output, and by calling
 * answerCommandLine directly with argument vectors built by hand. From answerCommandLine, nullopt
 * means the arguments are left to the toolkit and start-up goes on, while a number is the code the
 * program ends with.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/startup/command_line.h"
#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

// The defaults (code -1 and empty texts) are what runProgram returns when the child does not end
// normally, so a hung or crashed program fails the exit-code checks.
struct Answer {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The program itself, on a machine without a display.
Answer runProgram(const QString& option)
{
    // With these variables removed the child has no display or platform to use, so a pass shows
    // that the version and help answers come before any window system is needed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOVLIRA_PROGRAM), {option});
    // The wait is bounded at 20000 ms. A timeout or a crash exit gives the default Answer.
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(CommandLine, versionAndHelpAnswerWithoutADisplay)
{
    // The expected line is built from the configuration the program itself reads. The
    // configuration is then unloaded so later tests start without one.
    ASSERT_TRUE(AppConfig::loadFromResource());
    const QString versionLine = u"Tovlira - PC Edition "_s + AppConfig::appVersion();
    AppConfig::unloadForTests();
    for (const QString& option : {u"--version"_s, u"-v"_s}) {
        const Answer answer = runProgram(option);
        EXPECT_EQ(answer.exitCode, 0) << option.toStdString();
        EXPECT_EQ(answer.output.trimmed(), versionLine) << option.toStdString();
    }
    for (const QString& option : {u"--help"_s, u"-h"_s}) {
        const Answer answer = runProgram(option);
        EXPECT_EQ(answer.exitCode, 0) << option.toStdString();
        EXPECT_TRUE(answer.output.contains(u"Usage: tovlira"_s)) << answer.output.toStdString();
        // Help must carry both the English usage line and the Arabic text.
        EXPECT_TRUE(answer.output.contains(u"الاستخدام"_s)) << answer.output.toStdString();
    }
}

TEST(CommandLine, anUnknownOptionPrintsTheUsageAndFailsWithoutADisplay)
{
    const Answer answer = runProgram(u"--bogus"_s);
    // An unknown option ends with code 2, writes nothing to standard output and sends the option
    // and the usage to standard error.
    EXPECT_EQ(answer.exitCode, 2);
    EXPECT_TRUE(answer.output.isEmpty()) << answer.output.toStdString();
    EXPECT_TRUE(answer.errors.contains(u"--bogus"_s)) << answer.errors.toStdString();
    EXPECT_TRUE(answer.errors.contains(u"Usage: tovlira"_s)) << answer.errors.toStdString();
}

TEST(CommandLine, leavesTheToolkitsOwnOptionsToItAndRefusesEverythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> answer;
    };
    // Toolkit options pass through with nullopt: none at all, -platform with its value, -reverse,
    // -style=Fusion and -widgetcount. The rest give 2: -platform without a value, an unknown
    // option after valid ones, a bare file name, and "-".
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{"-platform", "offscreen"}, std::nullopt},
        {{"--platform", "offscreen", "-reverse"}, std::nullopt},
        {{"-style=Fusion", "-widgetcount"}, std::nullopt},
        {{"-platform"}, 2},
        {{"-platform", "offscreen", "--bogus"}, 2},
        {{"exams.csv"}, 2},
        {{"-"}, 2},
    };
    for (const Case& c : cases) {
        // argv[0] holds the program name, as main would receive it. The casts exist only to match
        // the char** parameter.
        std::vector<char*> argv{const_cast<char*>("tovlira")};
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        // The case's last argument goes into the failure message so it shows which case failed.
        EXPECT_EQ(answerCommandLine(int(argv.size()), argv.data()), c.answer)
            << (c.arguments.empty() ? "" : c.arguments.back());
    }
}

} // namespace
