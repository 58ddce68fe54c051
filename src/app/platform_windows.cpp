// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QString>

#include <io.h>
#include <malloc.h>

#include <windows.h>

#include <shobjidl.h>

namespace {

bool isStream(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

// A program for the Windows desktop has no console of its own. Started from one, it attaches to
// it: --help and --version print their line there, warnings go there unless the streams were
// given to it (redirected to a file or a pipe), and Ctrl+C or closing the console end it.
void prepareStandardStreams()
{
    const bool outputGiven = isStream(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errorGiven = isStream(GetStdHandle(STD_ERROR_HANDLE));
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputGiven)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorGiven)
        std::freopen("CONOUT$", "w", stderr);
}

// A console shows the text in UTF-16, whatever its code page; a file or a pipe gets UTF-8.
void printLine(std::FILE* stream, const QByteArray& utf8)
{
    std::fflush(stream);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (isStream(handle) && GetConsoleMode(handle, &mode)) {
        const std::wstring text = QString::fromUtf8(utf8 + '\n').toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, text.data(), DWORD(text.size()), &written, nullptr);
        return;
    }
    std::fputs(utf8.constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

bool lacksAnyDisplay() { return false; }

void setPlatformApplicationId(const QString& id)
{
    SetCurrentProcessExplicitAppUserModelID(id.toStdWString().c_str());
}

void releaseFreedHeap() { _heapmin(); }

bool inBrowserPage() { return false; }

void followFullScreen(bool, const std::function<void()>&) { }

void followLanguageInPage(const QString&) { }
