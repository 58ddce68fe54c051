// SPDX-License-Identifier: MIT
#include "messages.h"

#include "app/designscale.h"
#include "app/logging.h"
#include "app/messagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

namespace {

MessageSink& sink()
{
    static MessageSink s;
    return s;
}

QPointer<const DesignScale>& boxScale()
{
    static QPointer<const DesignScale> scale;
    return scale;
}

} // namespace

std::unique_ptr<QMessageBox> createMessageBox(const Message& message, QWidget* parent)
{
    // Message texts use CR LF line breaks; the box lays out plain line feeds.
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QMessageBox::Icon icon
        = message.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(icon, message.caption, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // A box would take its owner's icon, in every size; the application's holds the small ones.
    if (const QIcon small = QApplication::windowIcon(); !small.isNull())
        box->setWindowIcon(small);
    // The box grows and shrinks with the windows, as at a higher desktop scale.
    if (const DesignScale* scale = boxScale(); scale && scale->zoom() != 1.0)
        box->setFont(scale->zoomedFont(box->font()));
    if (!message.informativeText.isEmpty()) {
        // Read straight after the error, a bare folder would sound as if it were what is missing.
        box->setInformativeText(
            //: Below an error box's text: %1 is the folder the program read its files from.
            QCoreApplication::translate("Messages", "Looked in: %1").arg(message.informativeText));
        // The box guesses the format of this text on its own; a folder named like a tag must
        // still show as it is.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    return box;
}

QWidget* messageOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

void setMessageSink(MessageSink newSink) { sink() = std::move(newSink); }

void setMessageScale(const DesignScale* scale) { boxScale() = scale; }

void showMessage(const Message& message)
{
    if (sink())
        sink()(message);
    else {
        QWidget* owner = messageOwner();
        runMessageBox(createMessageBox(message, owner), owner);
    }
}

void reportError(const QString& text, const QString& folder)
{
    // Also in the log: a program started from a menu has no one watching its box at times, and a
    // teacher sorting out a broken installation looks there.
    if (folder.isEmpty())
        qCWarning(lcZarnov).noquote() << text;
    else
        qCWarning(lcZarnov).noquote() << text << "[looked in" << folder + QLatin1Char(']');
    //: The title of an error box.
    showMessage(
        { MessageKind::Error, QCoreApplication::translate("Messages", "Error"), text, folder });
}

FileError::FileError(const QString& text, const QString& folder)
    : std::runtime_error(text.toStdString())
    , m_folder(folder)
{
}

QString FileError::text() const { return QString::fromUtf8(what()); }
