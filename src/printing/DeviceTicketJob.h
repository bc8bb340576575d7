#pragma once

#include "printing/TicketJob.h"

#include <QByteArray>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace brisella {

// A ticket written to a printer's device file (/dev/usb/lp0, a serial port). The file is
// opened without blocking and written as the device takes it, so a printer that is off,
// out of paper or jammed costs the screen nothing: the event loop waits, not the thread.
// Only a character device or a FIFO is written to: a path that names a disk or an ordinary
// file by mistake is refused, and nothing there is overwritten.
class DeviceTicketJob final : public TicketJob
{
    Q_OBJECT

public:
    DeviceTicketJob(QString path, QByteArray bytes, int timeoutMs, QObject *receiver, Done done);
    ~DeviceTicketJob() override;
    void start();

private:
    void writeSome();
    void checkDrained();
    void timedOut();
    void stop(const QString &reason);
    void closeDevice(bool discardPending);

    QString m_path;
    QByteArray m_bytes;
    qsizetype m_written = 0;
    int m_timeoutMs;
    int m_fd = -1;
    bool m_terminal = false;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_deadline;
    QTimer *m_drain;
};

} // namespace brisella
