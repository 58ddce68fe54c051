#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageSink& sink()
{
    static MessageSink s;
    return s;
}

void showBox(const Message& message)
{
    // Message texts use CR LF line breaks; the box lays out plain line feeds.
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QWidget* parent = QApplication::activeWindow();
    if (message.kind == MessageKind::Error)
        QMessageBox::critical(parent, message.caption, text);
    else
        QMessageBox::information(parent, message.caption, text);
}

} // namespace

void setMessageSink(MessageSink newSink) { sink() = std::move(newSink); }

void showMessage(const Message& message)
{
    if (sink())
        sink()(message);
    else
        showBox(message);
}

void reportError(const QString& text)
{
    showMessage({ MessageKind::Error, QStringLiteral("Error"), text });
}

FileError::FileError(const QString& text)
    : std::runtime_error(text.toStdString())
{
}

QString FileError::text() const { return QString::fromUtf8(what()); }
