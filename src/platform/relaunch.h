#pragma once

#include <optional>
#include <string>
#include <string_view>

// The relaunch program (tovlira-relaunch.exe) leaves the new version running as the user who asked
// for it. The installer runs elevated to write the program folder, and what an elevated process
// starts runs as the account that approved the elevation: on a standard user's computer an
// administrator's, with another database. So the installer starts nothing; the relaunch program,
// which the program started as its user before it ended, waits for the installer and starts the
// program again. It lies in the update's own folder, beside the installer, and leaves there what
// became of a failed installer for the program to tell; the program removes the folder.
// Nothing here uses Qt: the relaunch program carries no DLL.

// What became of an installer the relaunch program ran.
struct InstallerOutcome {
    enum class Kind { Installed, NotStarted, Failed };
    Kind kind = Kind::Installed;
    unsigned long exitCode = 0; // for Failed

    bool operator==(const InstallerOutcome&) const = default;
};

// The name of the file, in the update's folder, that tells the program of a failed installer.
inline constexpr std::string_view relaunchOutcomeFileName = "installer-outcome.txt";

// The outcome for an installer's exit code: the installer's and Windows Installer's successes
// (a restart asked for or begun) are installed, any other code failed.
[[nodiscard]] InstallerOutcome installerOutcomeOf(unsigned long exitCode);
// The outcome file's text, and its reading back (none for a text it never writes).
[[nodiscard]] std::string relaunchOutcomeText(const InstallerOutcome& outcome);
[[nodiscard]] std::optional<InstallerOutcome> relaunchOutcomeFromText(std::string_view text);

// The steps of the relaunch program, on Windows' terms there and recorded in tests.
class RelaunchSteps {
public:
    virtual ~RelaunchSteps() = default;

    // Starts the installer silently, elevated as it asks; false when it did not start (the user
    // refused the elevation).
    [[nodiscard]] virtual bool startInstaller() = 0;
    // Waits for the installer to end; its exit code, or none when it cannot be read.
    [[nodiscard]] virtual std::optional<unsigned long> waitForInstaller() = 0;
    // Writes the outcome file's text into the update's folder.
    virtual void recordOutcome(const std::string& text) = 0;
    virtual void startProgram() = 0;
};

// The program starts again whatever became of the installer: updated, or as it was, told then
// that the installer failed or did not start.
void relaunch(RelaunchSteps& steps);
