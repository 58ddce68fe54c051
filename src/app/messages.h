// SPDX-License-Identifier: MIT
// The one way the program tells the user something in a box: failed file operations and the
// About text. Tests install a sink so that no modal box ever waits for a click.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class DesignScale;
class QMessageBox;
class QWidget;

enum class MessageKind { Error, Information };

struct Message {
    MessageKind kind = MessageKind::Error;
    QString caption;
    QString text;
    // Shown under the text when not empty: for a file, the folder it was looked for in. The
    // initializer lets a message without one leave it out.
    QString informativeText = {};
};

using MessageSink = std::function<void(const Message&)>;

// The box that shows a message when no sink is set: an error or information box with one OK.
std::unique_ptr<QMessageBox> createMessageBox(const Message& message, QWidget* parent = nullptr);

// The window a box belongs to: the active one, else, at start-up before any window is active,
// the main window already shown. After the box, the keyboard goes back to it.
QWidget* messageOwner();

// An empty sink restores the real message boxes.
void setMessageSink(MessageSink sink);
// The boxes grow and shrink with the windows: they follow this scale's zoom while it lives.
void setMessageScale(const DesignScale* scale);
void showMessage(const Message& message);
// A failed file operation also names the folder looked in, shown under the text.
void reportError(const QString& text, const QString& folder = QString());

// A platform operation (opening or reading a file) that failed; the text is the whole message,
// the folder the absolute one the file was looked for in.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& text, const QString& folder = QString());
    QString text() const;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};

// Runs one event handler or start-up step. A failure is reported and the handler stops where it
// met it, but no exception ever reaches Qt's signal or event machinery.
template <typename Handler> void guarded(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const FileError& e) {
        reportError(e.text(), e.folder());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        //: An error box's text for a failure the program did not foresee.
        reportError(QCoreApplication::translate("Messages", "Unexpected error"));
    }
}
