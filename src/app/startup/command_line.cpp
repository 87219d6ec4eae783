/*
 * Checks the arguments before the application object exists. answerCommandLine scans them left to
 * right: the first help or version flag prints its text and returns 0, toolkit options are stepped
 * over together with their values, and anything else prints the usage on the error stream and
 * returns 2. nullopt means every argument was a toolkit option, so the start goes on.
 */
#include "app/startup/command_line.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <string_view>

#include <QString>

#include "app/startup/startup.h"
#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

// Exit status for an argument that is refused.
constexpr int usageExitCode = 2;

struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

// The options QGuiApplication and QApplication read from the command line themselves.
constexpr std::array toolkitOptions{
    ToolkitOption{"platform", true},        ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},   ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"qwindowicon", true},
    ToolkitOption{"qwindowtitle", true},    ToolkitOption{"session", true},
    ToolkitOption{"display", true},         ToolkitOption{"geometry", true},
    ToolkitOption{"style", true},           ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},        ToolkitOption{"widgetcount", false},
    ToolkitOption{"nograb", false},         ToolkitOption{"dograb", false},
};

bool isOption(const char* argument, const char* shortName, const char* longName)
{
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

// How many arguments a toolkit option starting at `argument` uses (the toolkit takes "-name",
// "--name" and "-name=value"), or 0 when it is none of them.
int toolkitArgumentsAt(std::string_view argument)
{
    // Examples: "-style=fusion" uses 1, "--style fusion" uses 2, "-reverse" uses 1, and "-foo" or
    // a bare "fusion" uses 0.
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const auto* option = std::ranges::find(toolkitOptions, name, &ToolkitOption::name);
    if (option == toolkitOptions.end())
        return 0;
    // && binds tighter than ?:, so only a valued option without '=' takes the next argument as
    // well.
    return option->takesValue && equals == std::string_view::npos ? 2 : 1;
}

QString versionLine()
{
    // The version the update check compares, from the build's settings.
    (void)AppConfig::loadFromResource();
    // The title, a space and AppConfig's version, read after the resource above is loaded.
    return QString::fromLatin1(programTitle) + u' ' + AppConfig::appVersion();
}

QString usageText()
{
    return u"Usage: tovlira [--help | --version]\n"
           u"الاستخدام: tovlira [--help | --version]\n"_s;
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

int refuse(const char* argument)
{
    std::cerr << "tovlira: " << argument << ": " << QStringLiteral("خيار غير معروف").toStdString()
              << " (unknown option)\n"
              << usageText().toStdString() << std::flush;
    return usageExitCode;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // Arguments before a help flag must all be accepted toolkit options, so "-style x --help"
        // still prints the help.
        if (isOption(argv[i], "-h", "--help")) {
            std::cout << helpText().toStdString() << std::flush;
            return 0;
        }
        if (isOption(argv[i], "-v", "--version")) {
            std::cout << versionLine().toStdString() << std::endl;
            return 0;
        }
        const int used = toolkitArgumentsAt(argv[i]);
        // i + used > argc refuses a valued option that comes last with nothing after it, such as a
        // final "-style".
        if (used == 0 || i + used > argc)
            return refuse(argv[i]);
        // The loop's own ++i adds one more, so a two-argument option also skips its value.
        i += used - 1;
    }
    return std::nullopt;
}
