// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/designscale.h"
#include "app/language.h"
#include "circuit/rgbled.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

MessageCapture::MessageCapture()
{
    setMessageSink([this](const Message& message) {
        messages.append(message);
        owners.append(messageOwner());
        if (message.kind == MessageKind::Error)
            ++m_errorCount;
    });
}

MessageCapture::~MessageCapture() { setMessageSink({}); }

QStringList MessageCapture::errors() const
{
    QStringList texts;
    for (const Message& message : messages) {
        if (message.kind == MessageKind::Error)
            texts.append(message.text);
    }
    return texts;
}

QString sourceDataFile(const QString& name) { return QStringLiteral(ZARNOV_DATA_DIR "/") + name; }

DataDirectory::DataDirectory(const QStringList& files)
    : m_previous(QDir::currentPath())
{
    for (const QString& name : files)
        restore(name);
    QDir::setCurrent(m_dir.path());
}

DataDirectory::~DataDirectory()
{
    QDir::setCurrent(m_previous);
    for (const QString& name : m_holds.keys())
        release(name);
}

void DataDirectory::release(const QString& name) const
{
#ifdef Q_OS_WIN
    if (void* handle = m_holds.take(name))
        CloseHandle(handle);
#else
    Q_UNUSED(name);
#endif
}

void DataDirectory::write(const QString& name, const QByteArray& content) const
{
    remove(name);
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void DataDirectory::remove(const QString& name) const
{
    release(name);
    const QString path = filePath(name);
    const QFileInfo info(path);
    // A link goes, never what it points to.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void DataDirectory::restore(const QString& name) const
{
    remove(name);
    QVERIFY(QFile::copy(sourceDataFile(name), filePath(name)));
}

void DataDirectory::makeDirectory(const QString& name) const
{
    remove(name);
    QVERIFY(QDir(path()).mkdir(name));
}

#ifdef Q_OS_WIN
void DataDirectory::holdWithoutSharing(const QString& name) const
{
    release(name);
    HANDLE handle = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(filePath(name)).utf16()),
        GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(handle != INVALID_HANDLE_VALUE);
    m_holds.insert(name, handle);
}

void DataDirectory::lockFirstBytes(const QString& name) const
{
    release(name);
    HANDLE handle = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(filePath(name)).utf16()),
        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(handle != INVALID_HANDLE_VALUE);
    m_holds.insert(name, handle);
    OVERLAPPED at = {};
    QVERIFY(
        LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 4096, 0, &at));
}
#else
void DataDirectory::makeNamedPipe(const QString& name) const
{
    remove(name);
    QCOMPARE(::mkfifo(QFile::encodeName(filePath(name)).constData(), 0600), 0);
}

void DataDirectory::makeSocket(const QString& name) const
{
    remove(name);
    // A bound socket leaves its file behind when it is closed; that file cannot be opened.
    const QByteArray where = QFile::encodeName(filePath(name));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(where.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, where.constData(), size_t(where.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(fd);
    QCOMPARE(bound, 0);
}

void DataDirectory::makeLink(const QString& name, const QString& target) const
{
    remove(name);
    QVERIFY(QFile::link(target, filePath(name)));
}

#endif

void DataDirectory::writeSparse(const QString& name, const QByteArray& content, qint64 size) const
{
    write(name, content);
    QVERIFY(QFile::resize(filePath(name), size));
}

QByteArray sourceDataBytes(const QString& name)
{
    QFile file(sourceDataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

HangGuard::HangGuard(std::chrono::milliseconds limit)
    : m_limit(limit)
    , m_deadline(std::chrono::steady_clock::now() + limit)
    , m_step("the first step")
{
    if (testsHaveThreads())
        m_thread = std::thread([this] { watch(); });
}

HangGuard::~HangGuard()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void HangGuard::arm(const QString& step)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const char* tag = QTest::currentDataTag();
        m_step = QStringLiteral("%1(%2): %3")
                     .arg(QLatin1String(QTest::currentTestFunction()),
                         QLatin1String(tag ? tag : ""), step)
                     .toStdString();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_wake.notify_one();
}

void HangGuard::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_done) {
        m_wake.wait_until(lock, m_deadline);
        if (!m_done && std::chrono::steady_clock::now() >= m_deadline) {
            std::fprintf(stderr, "FAIL!  : %s did not return within %lld ms: a hang\n",
                m_step.c_str(), static_cast<long long>(m_limit.count()));
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
}

QColor grabbedColour(QWidget* widget, const QPoint& point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((QPointF(point) * ratio).toPoint());
}

QRect sliderHandle(QSlider* pot)
{
    QStyleOptionSlider option;
    option.initFrom(pot);
    option.orientation = pot->orientation();
    option.minimum = pot->minimum();
    option.maximum = pot->maximum();
    option.sliderPosition = pot->value();
    option.sliderValue = pot->value();
    return pot->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pot);
}

void failOnQtWarnings()
{
    // The JPEG decoder's complaints come from the broken pictures the tests feed it on purpose.
    QLoggingCategory::setFilterRules(
        QStringLiteral("zarnov.warning=false\nqt.gui.imageio.jpeg.warning=false"));
    // The offscreen platform says what it cannot do (raise a window, size hints); not ours.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

QList<TsMessage> readTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.append({ context, {}, {}, {} });
        } else if (name == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<TsMessage> {} : messages;
}

QList<GlossaryEntry> readGlossary(const QString& language)
{
    QFile file(QDir(QStringLiteral(ZARNOV_TRANSLATIONS_DIR))
                   .filePath(QStringLiteral("glossary_%1.txt").arg(language)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto forms = [](const QString& field) {
        QStringList list;
        for (const QString& form : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!form.trimmed().isEmpty())
                list.append(form.trimmed());
        }
        return list;
    };
    QList<GlossaryEntry> entries;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 4)
            return {};
        entries.append({ fields.at(0).trimmed(), forms(fields.at(1)), forms(fields.at(2)),
            forms(fields.at(3)) });
    }
    return entries;
}

bool glossaryFormFound(const QString& form, const QString& text)
{
    // A form with a capital is written as it must stand ("Retour", a key), one without in any case.
    const Qt::CaseSensitivity cs
        = std::any_of(form.begin(), form.end(), [](QChar c) { return c.isUpper(); })
        ? Qt::CaseSensitive
        : Qt::CaseInsensitive;
    if (form.startsWith(QLatin1Char('=')))
        return text.trimmed().compare(form.mid(1), cs) == 0;
    // Each "*" stands for the rest of a word; a form's own ends are whole words' unless open.
    const QString wordChar = QStringLiteral("[\\p{L}\\p{M}\\p{N}]");
    QStringList parts;
    for (const QString& part : form.split(QLatin1Char('*')))
        parts.append(QRegularExpression::escape(part));
    QString pattern = parts.join(wordChar + QLatin1Char('*'));
    // Chinese and Japanese write no spaces between words: there, any place is a word's end.
    const auto spaced = [](QChar c) {
        return !((c >= u'\u3000' && c <= u'\u9fff') || (c >= u'\uff00' && c <= u'\uffef'));
    };
    // A word ends where a letter of those scripts begins, too ("Escで").
    const QString edge
        = QStringLiteral("^|$|[^\\p{L}\\p{M}\\p{N}]|[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]");
    if (!form.startsWith(QLatin1Char('*')) && spaced(form.front()))
        pattern.prepend(QStringLiteral("(?<=") + edge + QLatin1Char(')'));
    if (!form.endsWith(QLatin1Char('*')) && spaced(form.back()))
        pattern.append(QStringLiteral("(?=") + edge + QLatin1Char(')'));
    const QRegularExpression expression(pattern,
        cs == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                  : QRegularExpression::NoPatternOption);
    return text.contains(expression);
}

QStringList sourceTranslationFiles()
{
    QStringList files;
    const QDir dir(QStringLiteral(ZARNOV_TRANSLATIONS_DIR));
    for (const QString& name : dir.entryList({ QStringLiteral("*.ts") }, QDir::Files))
        files.append(dir.filePath(name));
    return files;
}

ZarnovWindows startZarnovPastFirstFrame()
{
    ZarnovWindows windows = startZarnov();
    if (!QTest::qWaitFor([] { return startUpFinished(); }))
        qWarning("start-up: the steps after the first frame did not run");
    return windows;
}

QMainWindow* mainWindowOf(const ZarnovWindows& windows) { return windows.main.get(); }

WindowTest::WindowTest() = default;
WindowTest::~WindowTest() = default;

void WindowTest::setUpWindowTest(bool withDataDirectory)
{
    failOnQtWarnings();
    if (withDataDirectory)
        m_data = std::make_unique<DataDirectory>();
    m_capture = std::make_unique<MessageCapture>();
}

void WindowTest::tearDownWindowTest()
{
    destroyWindows();
    setLanguage(QStringLiteral("en"));
    m_capture.reset();
    m_data.reset();
}

void WindowTest::destroyWindows()
{
    m_ui.reset();
    m_window.reset();
    m_scale.reset();
    m_windows = ZarnovWindows();
}

bool WindowTest::showCircuitWindow()
{
    m_scale = std::make_unique<DesignScale>();
    m_window = std::make_unique<TfZarnov>(*m_scale);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

DesignScale& WindowTest::scale() const
{
    Q_ASSERT(m_scale || m_windows.scale);
    return m_scale ? *m_scale : *m_windows.scale;
}

QMainWindow* WindowTest::circuitWindow() const
{
    return m_window ? m_window.get() : mainWindowOf(m_windows);
}

const CircuitControls& WindowTest::ui() const
{
    QMainWindow* window = circuitWindow();
    Q_ASSERT(window);
    // A window made anew may take the place in memory of one gone.
    if (!m_ui || !m_uiWindow || m_uiWindow != window) {
        m_ui = std::make_unique<CircuitControls>(window);
        m_uiWindow = window;
    }
    return *m_ui;
}
