// tovlira-relaunch.exe: runs a downloaded installer and then starts the program again, as the user
// who ran the program (see platform/update_restart.h).
//   tovlira-relaunch.exe <program> <installer> [<installer's arguments>...]
// The program copies it out of the program folder, which the installer replaces, and starts it
// just before it ends; it carries its own runtime, needing no DLL of that folder.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/update_restart.h"

namespace {

// One argument of a command line as Windows splits it: paths hold no quotes.
std::wstring asArgument(const std::wstring& argument)
{
    return L"\"" + argument + L"\"";
}

class WindowsUpdateSteps : public UpdateRestartSteps {
public:
    WindowsUpdateSteps(std::wstring program, std::wstring installer, std::wstring parameters)
        : m_program(std::move(program)), m_installer(std::move(installer)), m_parameters(std::move(parameters))
    {
    }

    // The shell asks for the elevation the installer's manifest requires; CreateProcess would refuse.
    bool startInstaller() override
    {
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
        info.lpFile = m_installer.c_str();
        info.lpParameters = m_parameters.c_str();
        info.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&info) || !info.hProcess)
            return false;
        m_process = info.hProcess;
        return true;
    }

    void waitForInstaller() override
    {
        WaitForSingleObject(m_process, INFINITE);
        CloseHandle(m_process);
    }

    void startProgram() override
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        std::wstring commandLine = asArgument(m_program);
        if (CreateProcessW(m_program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process)) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

private:
    std::wstring m_program;
    std::wstring m_installer;
    std::wstring m_parameters;
    HANDLE m_process = nullptr;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 3)
        return 2;
    std::wstring parameters;
    for (int i = 3; i < count; ++i)
        parameters += (parameters.empty() ? L"" : L" ") + asArgument(arguments[i]);
    WindowsUpdateSteps steps(arguments[1], arguments[2], parameters);
    LocalFree(arguments);
    updateThenRestart(steps);
    return 0;
}
