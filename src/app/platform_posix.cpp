// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

// A stream closed by whoever started the program would hand its descriptor to the first file or
// connection opened, and the first warning would be written into that. Closed ones read and
// write /dev/null, as in long-lived programs. A warning written to a pipe whose reader has gone
// fails with an error instead of ending the program.
void prepareStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is the one just found closed.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened > fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void printLine(std::FILE* stream, const QByteArray& utf8)
{
    std::fputs(utf8.constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

bool lacksAnyDisplay()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void setPlatformApplicationId(const QString&) { }

void releaseFreedHeap() { malloc_trim(0); }

bool inBrowserPage() { return false; }

void followFullScreen(bool, const std::function<void()>&) { }

void followLanguageInPage(const QString&) { }
