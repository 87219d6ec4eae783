#include "app/startup/command_line.h"

#include <cstring>
#include <iostream>

#include <QString>

#include "app/startup/startup.h"
#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

bool isOption(const char* argument, const char* shortName, const char* longName)
{
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

QString versionLine()
{
    // The version the update check compares, from the build's settings.
    (void)AppConfig::loadFromResource();
    return QString::fromLatin1(programTitle) + u' ' + AppConfig::appVersion();
}

QString helpText()
{
    return versionLine() + u"\n\n"_s +
           u"Usage: tovlira [--help | --version]\n"
           u"Opens the window of an examination centre's halls, exams and seats.\n"
           u"  -h, --help     Show this help and exit.\n"
           u"  -v, --version  Show the program's version and exit.\n\n"
           u"الاستخدام: tovlira [--help | --version]\n"
           u"يفتح نافذة البرنامج لإدارة قاعات مركز الامتحانات وامتحاناته ومقاعده.\n"
           u"  -h, --help     عرض هذه المساعدة والخروج\n"
           u"  -v, --version  عرض رقم إصدار البرنامج والخروج\n"_s;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], "-h", "--help")) {
            std::cout << helpText().toStdString() << std::flush;
            return 0;
        }
        if (isOption(argv[i], "-v", "--version")) {
            std::cout << versionLine().toStdString() << std::endl;
            return 0;
        }
    }
    return std::nullopt;
}
