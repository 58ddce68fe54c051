// SPDX-License-Identifier: MIT
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

RegularFileRead failed(RegularFileRead::Outcome outcome, const QString& reason = QString())
{
    return { outcome, QByteArray(), reason };
}

} // namespace

RegularFileRead readRegularFile(const QString& fileName, qint64 limit)
{
    using Outcome = RegularFileRead::Outcome;
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that never comes.
    const int fd = ::open(
        QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all, and the system's "No such device or address" would
        // send a teacher looking for a missing device.
        const int error = errno;
        return failed(Outcome::CannotOpen,
            //: Why a file cannot be opened: a device, a pipe or a socket has its name.
            error == ENXIO ? QCoreApplication::translate("DataFiles", "is not a regular file")
                           : qt_error_string(error));
    }
    const Descriptor file(fd);
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        return failed(Outcome::CannotOpen, qt_error_string(errno));
    if (S_ISDIR(status.st_mode))
        return failed(
            //: Why a file cannot be opened: a folder has its name.
            Outcome::CannotOpen, QCoreApplication::translate("DataFiles", "is a directory"));
    // Devices, pipes and the like can be endless or never answer.
    if (!S_ISREG(status.st_mode)) {
        return failed(
            Outcome::CannotOpen, QCoreApplication::translate("DataFiles", "is not a regular file"));
    }
    if (status.st_size > limit)
        return failed(Outcome::TooLarge);

    // One byte more than the size shows a file that is still growing.
    QByteArray data(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(file.fd(), data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(Outcome::CannotRead, qt_error_string(errno));
        if (n == 0)
            break;
        got += n;
        if (got == data.size() && got <= limit)
            data.resize(qsizetype(limit) + 1);
    }
    if (got > limit)
        return failed(Outcome::TooLarge);
    data.truncate(got);
    return { Outcome::Read, data, QString() };
}
