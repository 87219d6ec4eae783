#pragma once

// The steps of an update that leaves the new version running as the user who asked for it. The
// installer runs elevated to write the program folder, and what an elevated process starts runs
// as the account that approved the elevation: on a standard user's computer an administrator's,
// with another database. So the installer starts nothing; a process that the program started as
// its user, before it ended, waits for the installer and starts the program again.
class UpdateRestartSteps {
public:
    virtual ~UpdateRestartSteps() = default;

    // Starts the installer silently, elevated as it asks; false when it did not start (the user
    // refused the elevation).
    [[nodiscard]] virtual bool startInstaller() = 0;
    virtual void waitForInstaller() = 0;
    virtual void startProgram() = 0;
};

// The program starts again whatever became of the installer: updated, or as it was.
void updateThenRestart(UpdateRestartSteps& steps);
