// SPDX-License-Identifier: MIT
// Windows has no named pipes or sockets in a folder, but it has its own things under a file's
// name: reserved device names (CON, NUL, COM1 and so on, also with an extension), folders, files
// that another program holds locked, files on a network share that stops answering, and paths
// longer than the old limit of 260 characters.
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <windows.h>

namespace {

using Outcome = RegularFileRead::Outcome;
using Clock = std::chrono::steady_clock;

// A file that gives no answer for this long, to its opening or to one read, is taken for one on
// a network share that has stopped answering; Windows itself would wait a minute or more.
constexpr std::chrono::seconds AnswerTime(5);
constexpr DWORD ChunkBytes = 1 << 20;

QString notRegular() { return QCoreApplication::translate("DataFiles", "is not a regular file"); }

// The device names that Windows reserves in every folder, whatever follows a dot.
bool isReservedDeviceName(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    name = name.left(name.indexOf(QLatin1Char('.'))).trimmed().toUpper();
    static const QStringList plain { QStringLiteral("CON"), QStringLiteral("PRN"),
        QStringLiteral("AUX"), QStringLiteral("NUL"), QStringLiteral("CONIN$"),
        QStringLiteral("CONOUT$") };
    if (plain.contains(name))
        return true;
    if (name.size() != 4
        || !(name.startsWith(QLatin1String("COM")) || name.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar last = name.at(3);
    return (last >= u'0' && last <= u'9') || last == u'\u00B9' || last == u'\u00B2'
        || last == u'\u00B3';
}

// The absolute path, in the form that lifts the 260-character limit where it is longer.
std::wstring windowsPath(const QString& fileName)
{
    QString path
        = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()));
    if (path.size() >= MAX_PATH - 12 && !path.startsWith(QLatin1String("\\\\?\\"))) {
        path = path.startsWith(QLatin1String("\\\\")) ? QStringLiteral("\\\\?\\UNC\\") + path.mid(2)
                                                      : QStringLiteral("\\\\?\\") + path;
    }
    return path.toStdWString();
}

class Handle {
public:
    explicit Handle(HANDLE handle)
        : m_handle(handle)
    {
    }
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr)
            CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

RegularFileRead failed(Outcome outcome, const QString& reason = QString())
{
    return { outcome, QByteArray(), reason };
}

// What the reading thread and the one waiting for it share; the thread keeps it alive when it
// is given up.
struct Reading {
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point lastAnswer = Clock::now();
    bool done = false;
    RegularFileRead result;
    HANDLE thread = nullptr;

    void answered()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        lastAnswer = Clock::now();
    }
};

RegularFileRead readOnThisThread(Reading& reading, const std::wstring& path, qint64 limit)
{
    // Others may read, write or delete the file meanwhile, as they may on Linux; a program that
    // holds it without sharing gets its own error back.
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return failed(Outcome::CannotOpen, qt_error_string(int(GetLastError())));
    reading.answered();
    // Devices and pipes can be endless or never answer.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return failed(Outcome::CannotOpen, notRegular());
    FILE_STANDARD_INFO status = {};
    if (!GetFileInformationByHandleEx(file.get(), FileStandardInfo, &status, sizeof status))
        return failed(Outcome::CannotOpen, qt_error_string(int(GetLastError())));
    if (status.Directory)
        return failed(
            Outcome::CannotOpen, QCoreApplication::translate("DataFiles", "is a directory"));
    if (status.EndOfFile.QuadPart > limit)
        return failed(Outcome::TooLarge);

    // One byte more than the size shows a file that is still growing.
    QByteArray data(qsizetype(status.EndOfFile.QuadPart) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        DWORD n = 0;
        const DWORD want = DWORD(std::min<qsizetype>(data.size() - got, ChunkBytes));
        if (!ReadFile(file.get(), data.data() + got, want, &n, nullptr))
            return failed(Outcome::CannotRead, qt_error_string(int(GetLastError())));
        reading.answered();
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

} // namespace

RegularFileRead readRegularFile(const QString& fileName, qint64 limit)
{
    // Opening one of these would reach the console, a printer or a serial port, which can wait
    // for ever.
    if (isReservedDeviceName(fileName))
        return failed(Outcome::CannotOpen, notRegular());
    const std::wstring path = windowsPath(fileName);

    // Opening and reading on a thread of their own: a share that stops answering blocks that
    // thread, not the program, which gives up on it after the answer time.
    const auto reading = std::make_shared<Reading>();
    std::thread reader([reading, path, limit] {
        HANDLE self = OpenThread(THREAD_TERMINATE, FALSE, GetCurrentThreadId());
        {
            const std::lock_guard<std::mutex> lock(reading->mutex);
            reading->thread = self;
        }
        RegularFileRead result = readOnThisThread(*reading, path, limit);
        {
            const std::lock_guard<std::mutex> lock(reading->mutex);
            reading->result = std::move(result);
            reading->done = true;
            reading->thread = nullptr;
        }
        reading->changed.notify_all();
        if (self)
            CloseHandle(self);
    });
    std::unique_lock<std::mutex> lock(reading->mutex);
    while (!reading->done) {
        const Clock::time_point deadline = reading->lastAnswer + AnswerTime;
        if (reading->changed.wait_until(lock, deadline) == std::cv_status::timeout && !reading->done
            && Clock::now() >= reading->lastAnswer + AnswerTime) {
            // The blocked call may be cancelled; if it is not, the thread ends whenever the
            // system gives up on the share, and frees what it holds then.
            if (reading->thread)
                CancelSynchronousIo(reading->thread);
            lock.unlock();
            reader.detach();
            return failed(Outcome::CannotRead,
                //: Why reading stopped: the file (on a network share) stopped answering; %1 is
                //: a whole number of seconds.
                QCoreApplication::translate(
                    "DataFiles", "the file gave no answer within %1 seconds")
                    .arg(AnswerTime.count()));
        }
    }
    lock.unlock();
    reader.join();
    return std::move(reading->result);
}
