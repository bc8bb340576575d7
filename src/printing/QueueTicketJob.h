#pragma once

#include "printing/TicketJob.h"

#include <QByteArray>
#include <QString>

class QProcess;
class QTimer;

namespace brisella {

// A ticket handed to a queue of the system's printing (CUPS) through `lp`, in raw mode so
// that no driver reflows the printer's own commands. The queue name goes to lp as one
// argument of its own, never through a shell. Delivered means the queue took the ticket;
// CUPS prints it from there, and retries a printer that is off.
class QueueTicketJob final : public TicketJob
{
    Q_OBJECT

public:
    QueueTicketJob(QString queue, QByteArray bytes, int timeoutMs, QObject *receiver, Done done);
    void start();

    // Whether lp can take this queue name as the name of a queue and nothing else: not
    // empty, at most 127 characters, no blanks, slashes, '#' or control characters (CUPS
    // allows none in a queue's name), and no leading '-' that would make it an option.
    static bool acceptableQueueName(const QString &queue);

private:
    void ended(int exitCode, int exitStatus);
    void notStarted();
    void timedOut();
    void stop(const QString &reason);

    QString m_queue;
    QByteArray m_bytes;
    int m_timeoutMs;
    QProcess *m_process;
    QTimer *m_deadline;
};

} // namespace brisella
