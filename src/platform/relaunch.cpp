/*
 * Maps an installer's exit code to an outcome, turns that outcome into the outcome file's text and
 * back, and runs the relaunch steps in order. relaunch starts the installer, waits for it only if
 * it started, writes the text only when the outcome is not Installed, and always starts the
 * program last. relaunchOutcomeFromText reads the same text back for the program.
 */
#include "platform/relaunch.h"

#include <charconv>

namespace {

constexpr std::string_view notStartedText = "not-started";
constexpr std::string_view failedText = "failed ";

// Windows Installer's ERROR_SUCCESS_REBOOT_REQUIRED and ERROR_SUCCESS_REBOOT_INITIATED.
constexpr unsigned long restartRequired = 3010;
constexpr unsigned long restartInitiated = 1641;

} // namespace

InstallerOutcome installerOutcomeOf(unsigned long exitCode)
{
    if (exitCode == 0 || exitCode == restartRequired || exitCode == restartInitiated)
        return {.kind = InstallerOutcome::Kind::Installed};
    return {.kind = InstallerOutcome::Kind::Failed, .exitCode = exitCode};
}

std::string relaunchOutcomeText(const InstallerOutcome& outcome)
{
    switch (outcome.kind) {
    case InstallerOutcome::Kind::Installed:
        return {};
    case InstallerOutcome::Kind::NotStarted:
        return std::string(notStartedText);
    case InstallerOutcome::Kind::Failed:
        return std::string(failedText) + std::to_string(outcome.exitCode);
    }
    return {};
}

std::optional<InstallerOutcome> relaunchOutcomeFromText(std::string_view text)
{
    // Trailing line ends are dropped, so text ending in CRLF or a newline still parses.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text == notStartedText)
        return InstallerOutcome{.kind = InstallerOutcome::Kind::NotStarted};
    if (!text.starts_with(failedText))
        return std::nullopt;
    text.remove_prefix(failedText.size());
    unsigned long code = 0;
    // The whole remainder must be a decimal number: "failed 5" gives Failed with code 5, while
    // "failed 5x" or "failed " give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return InstallerOutcome{.kind = InstallerOutcome::Kind::Failed, .exitCode = code};
}

void relaunch(RelaunchSteps& steps)
{
    InstallerOutcome outcome{.kind = InstallerOutcome::Kind::NotStarted};
    if (steps.startInstaller()) {
        const std::optional<unsigned long> exitCode = steps.waitForInstaller();
        // An exit code that cannot be read tells of no failure.
        outcome = exitCode ? installerOutcomeOf(*exitCode) : InstallerOutcome{};
    }
    // An Installed outcome writes no file, so a missing file means success.
    if (outcome.kind != InstallerOutcome::Kind::Installed)
        steps.recordOutcome(relaunchOutcomeText(outcome));
    steps.startProgram();
}
