#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

struct Answer {
    int exitCode = -1;
    QString output;
};

// The program itself, on a machine without a display.
Answer runProgram(const QString& option)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOVLIRA_PROGRAM), {option});
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
}

TEST(CommandLine, versionAndHelpAnswerWithoutADisplay)
{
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
        EXPECT_TRUE(answer.output.contains(u"الاستخدام"_s)) << answer.output.toStdString();
    }
}

} // namespace
