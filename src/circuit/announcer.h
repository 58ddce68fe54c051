// SPDX-License-Identifier: MIT
// Speaks a short message through a screen reader. Orca drops a change of an accessible name, but
// it speaks a notification that appears; this widget, never painted, is that notification: hidden,
// renamed and shown again for each message. A burst of messages (a drag, a held key) is said once,
// the newest, when the burst pauses.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    // How long the messages must pause before the newest is said.
    static constexpr int PauseMs = 150;

    explicit Announcer(QWidget* parent = nullptr);

    // Queues a message in place of any not yet said.
    void announce(const QString& text);
    bool isPending() const { return m_pause.isActive(); }
    // Says the queued message now, if there is one.
    void flush();

signals:
    void announced(const QString& text);

private:
    QTimer m_pause;
    QString m_pending;
};
