#include "printing/QueueTicketJob.h"

#include <QProcess>
#include <QTimer>

namespace brisella {

namespace {

// Enough of lp's complaint for the message; its usual ones are one short line.
constexpr qsizetype kReasonLength = 200;
// CUPS takes queue names up to this long.
constexpr qsizetype kMaxQueueLength = 127;

} // namespace

QueueTicketJob::QueueTicketJob(QString queue, QByteArray bytes, int timeoutMs, QObject *receiver, Done done)
    : TicketJob(receiver, std::move(done)), m_queue(std::move(queue)), m_bytes(std::move(bytes)),
      m_timeoutMs(timeoutMs), m_process(new QProcess(this)), m_deadline(new QTimer(this))
{
    m_deadline->setTimerType(Qt::PreciseTimer);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &QueueTicketJob::timedOut);
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { ended(exitCode, static_cast<int>(status)); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            notStarted();
    });
}

bool QueueTicketJob::acceptableQueueName(const QString &queue)
{
    if (queue.isEmpty() || queue.size() > kMaxQueueLength || queue.startsWith(u'-'))
        return false;
    for (const QChar c : queue) {
        if (c.isSpace() || c == u'/' || c == u'\\' || c == u'#' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void QueueTicketJob::start()
{
    // The system's lp, found on the PATH, and whichever server CUPS_SERVER or the user's
    // client.conf names: the program's environment goes to lp as it is.
    m_process->setProgram(QStringLiteral("lp"));
    m_process->setArguments({QStringLiteral("-d"), m_queue, QStringLiteral("-o"), QStringLiteral("raw"),
                             QStringLiteral("-t"), QStringLiteral("Brisella")});
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_deadline->start(m_timeoutMs);
    m_process->start(QIODevice::ReadWrite);
    if (finished())
        return;
    // The ticket on lp's standard input, so that it never passes through a file on disk.
    m_process->write(m_bytes);
    m_process->closeWriteChannel();
}

void QueueTicketJob::ended(int exitCode, int exitStatus)
{
    if (finished())
        return;
    m_deadline->stop();
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        succeed();
        return;
    }
    QString complaint = QString::fromLocal8Bit(m_process->readAllStandardError()).simplified();
    // lp starts its complaint with the name it was started by, which is its whole path here.
    const qsizetype nameEnd = complaint.indexOf(QStringLiteral(": "));
    if (nameEnd > 0 && complaint.left(nameEnd).endsWith(QStringLiteral("lp")))
        complaint = QStringLiteral("lp") + complaint.mid(nameEnd);
    if (complaint.size() > kReasonLength)
        complaint = complaint.left(kReasonLength - 1) + u'…';
    if (complaint.isEmpty())
        complaint = exitStatus == QProcess::NormalExit ? QStringLiteral("lp è terminato con il codice %1").arg(exitCode)
                                                       : QStringLiteral("lp si è interrotto");
    stop(complaint);
}

void QueueTicketJob::notStarted()
{
    if (finished())
        return;
    stop(QStringLiteral("il comando lp non c'è: va installato il pacchetto cups-client"));
}

void QueueTicketJob::timedOut()
{
    if (finished())
        return;
    stop(QStringLiteral("il servizio di stampa non ha risposto entro %1").arg(secondsText(m_timeoutMs)));
}

void QueueTicketJob::stop(const QString &reason)
{
    m_deadline->stop();
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        // Killed, and left to be reaped on its own: waiting here for it to end would hold
        // the screen, and deleting it with this job would wait.
        m_process->setParent(nullptr);
        connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
        m_process->kill();
    }
    fail(reason);
}

} // namespace brisella
