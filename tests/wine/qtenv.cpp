// SPDX-License-Identifier: MIT
// Wine leaves out of a Windows program's environment every variable whose name begins with QT_,
// and the tests set theirs per run (QT_QPA_PLATFORM, QT_SCALE_FACTOR). run.sh passes each as
// QTENV_QT_...; this starter sets them under their own names and starts the rest of its command
// line as it was given, with the same streams, and returns its exit code. The started program
// ends with this one (a job object), as when a test times out.
#include <string>

#include <windows.h>

namespace {

const wchar_t prefix[] = L"QTENV_";

void takeQtVariables()
{
    wchar_t* block = GetEnvironmentStringsW();
    std::wstring names;
    for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
        if (wcsncmp(entry, prefix, wcslen(prefix)) == 0)
            names.append(entry).push_back(L'\n');
    }
    FreeEnvironmentStringsW(block);
    size_t start = 0;
    while (start < names.size()) {
        const size_t end = names.find(L'\n', start);
        const std::wstring entry = names.substr(start, end - start);
        const size_t equals = entry.find(L'=');
        const std::wstring name = entry.substr(0, equals);
        SetEnvironmentVariableW(
            name.substr(wcslen(prefix)).c_str(), entry.substr(equals + 1).c_str());
        SetEnvironmentVariableW(name.c_str(), nullptr);
        start = end + 1;
    }
}

// The command line without this program's own name.
const wchar_t* restOfCommandLine()
{
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

} // namespace

int wmain()
{
    takeQtVariables();
    std::wstring command = restOfCommandLine();
    if (command.empty())
        return 2;
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process))
        return 3;
    AssignProcessToJobObject(job, process.hProcess);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    return int(code);
}
