// SPDX-License-Identifier: MIT
// Prints what a Windows shortcut (.lnk) starts, as the shell reads it: the target, the working
// folder, the icon and the arguments, one a line in UTF-8. The package checks compare them with
// the folder a package installed into.
// Usage: shortcut.exe FILE.lnk
#include <string>

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

namespace {

void printLine(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string line(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, line.data(), size, nullptr, nullptr);
    line.push_back('\n');
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 3;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
            reinterpret_cast<void**>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ))) {
        wchar_t target[MAX_PATH * 4] = {};
        wchar_t folder[MAX_PATH * 4] = {};
        wchar_t icon[MAX_PATH * 4] = {};
        wchar_t arguments[MAX_PATH * 4] = {};
        int iconIndex = 0;
        link->GetPath(target, MAX_PATH * 4, nullptr, SLGP_RAWPATH);
        link->GetWorkingDirectory(folder, MAX_PATH * 4);
        link->GetIconLocation(icon, MAX_PATH * 4, &iconIndex);
        link->GetArguments(arguments, MAX_PATH * 4);
        printLine(target);
        printLine(folder);
        printLine(icon);
        printLine(arguments);
        status = 0;
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return status;
}
