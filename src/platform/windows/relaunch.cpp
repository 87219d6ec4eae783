// tovlira-relaunch.exe: runs a downloaded installer and then starts the program again, as the user
// who ran the program (see platform/relaunch.h).
//   tovlira-relaunch.exe <program> <installer> [<installer's arguments>...]
// The program copies it out of the program folder, which the installer replaces, into the update's
// folder and starts it just before it ends; it carries its own runtime, needing no DLL of that
// folder.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/relaunch.h"

namespace {

// ERROR_ELEVATION_REQUIRED, which MinGW's headers do not name.
constexpr DWORD elevationRequired = 740;

// One argument of a command line as Windows splits it, quoted only where it holds a space: an
// installer reads its options ("/S") unquoted. Paths hold no quotes.
std::wstring asArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t") == std::wstring::npos)
        return argument;
    return L"\"" + argument + L"\"";
}

// A process started directly, the program searched on the path; none when it did not start.
HANDLE startProcess(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

// The folder of this program's own file: the update's folder.
std::wstring ownFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

class WindowsRelaunchSteps : public RelaunchSteps {
public:
    WindowsRelaunchSteps(std::wstring program, std::wstring installer, std::wstring parameters)
        : m_program(std::move(program)), m_installer(std::move(installer)), m_parameters(std::move(parameters))
    {
    }

    // An installer that asks for elevation cannot be started directly by a standard user: the
    // shell then asks for it (the UAC prompt).
    bool startInstaller() override
    {
        m_process = startProcess(asArgument(m_installer) + L" " + m_parameters);
        if (m_process)
            return true;
        if (GetLastError() != elevationRequired)
            return false;
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
        info.lpVerb = L"runas";
        info.lpFile = m_installer.c_str();
        info.lpParameters = m_parameters.c_str();
        info.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&info) || !info.hProcess)
            return false;
        m_process = info.hProcess;
        return true;
    }

    std::optional<unsigned long> waitForInstaller() override
    {
        WaitForSingleObject(m_process, INFINITE);
        DWORD exitCode = 0;
        const bool known = GetExitCodeProcess(m_process, &exitCode);
        CloseHandle(m_process);
        if (!known)
            return std::nullopt;
        return exitCode;
    }

    // Nothing can be told if it cannot be written; the program then starts as after a success.
    void recordOutcome(const std::string& text) override
    {
        const std::wstring folder = ownFolder();
        if (folder.empty())
            return;
        const std::wstring path =
            folder + L"\\" + std::wstring(relaunchOutcomeFileName.begin(), relaunchOutcomeFileName.end());
        HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
    }

    void startProgram() override
    {
        if (HANDLE process = startProcess(asArgument(m_program)))
            CloseHandle(process);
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
    WindowsRelaunchSteps steps(arguments[1], arguments[2], parameters);
    LocalFree(arguments);
    relaunch(steps);
    return 0;
}
