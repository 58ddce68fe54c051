// SPDX-License-Identifier: MIT
// Speaks a short message through a screen reader. Orca drops a change of an accessible name, but
// it speaks a notification that appears; this widget, never painted, is that notification: hidden,
// renamed and shown again for each message. A burst of messages (a drag, a held key) is said once,
// the newest, when the burst pauses; what goes with the message is done then too (due()).
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    // How long the messages must pause before the newest is said.
    static constexpr int PauseMs = 150;
    // How long a message stays showing once said: long enough for the reader to fetch it, short
    // enough that a review of the screen does not find an old one.
    static constexpr int ShownMs = 2000;

    explicit Announcer(QWidget* parent = nullptr);

    // Queues a message in place of any not yet said. An empty one says nothing, but the pause is
    // waited for all the same.
    void announce(const QString& text);
    bool isPending() const { return m_pause.isActive(); }
    // The message queued and not yet said; empty for none.
    QString queued() const { return m_pending; }
    // The message a reader would find on the screen now; empty once it has gone.
    QString showing() const;
    // Says the queued message now, if there is one.
    void flush();

signals:
    void announced(const QString& text);
    // The pause is over or was cut short, the message, if any, said.
    void due();

private:
    void withdraw();

    QTimer m_pause;
    QTimer m_shown;
    QString m_pending;
    bool m_waiting = false;
};
