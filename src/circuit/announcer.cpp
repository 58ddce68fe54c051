// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessibleWidget>

#include <utility>

namespace {

QAccessibleInterface* announcerFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("Announcer") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("announcer"));
    // One pixel that paints nothing and lets every click through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    hide();
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &Announcer::flush);
    m_shown.setSingleShot(true);
    m_shown.setInterval(ShownMs);
    connect(&m_shown, &QTimer::timeout, this, &Announcer::withdraw);
}

QString Announcer::showing() const { return isVisible() ? accessibleName() : QString(); }

void Announcer::withdraw()
{
    hide();
    setAccessibleName(QString());
}

void Announcer::announce(const QString& text)
{
    m_pending = text;
    m_waiting = true;
    m_pause.start();
}

void Announcer::flush()
{
    if (!std::exchange(m_waiting, false))
        return;
    m_pause.stop();
    const QString text = std::exchange(m_pending, QString());
    if (!text.isEmpty()) {
        // The reader speaks the notification as it becomes visible, with the name it has then.
        hide();
        setAccessibleName(text);
        show();
        m_shown.start();
        emit announced(text);
    }
    emit due();
}
