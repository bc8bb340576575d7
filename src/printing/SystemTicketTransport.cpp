#include "printing/SystemTicketTransport.h"

#include "printing/DeviceTicketJob.h"
#include "printing/NetworkTicketJob.h"
#include "printing/QueueTicketJob.h"

namespace brisella {

void SystemTicketTransport::send(const PrinterSetup &printer, const QByteArray &bytes, QObject *receiver,
                                 std::function<void(const TicketDelivery &)> done)
{
    // A setting that cannot be used is answered the same way as a printer that failed, and
    // never from inside this call: the caller may still be setting up its message.
    const auto refuse = [&](const QString &reason) { TicketJob::report(receiver, done, {false, reason}); };
    switch (printer.transport) {
    case PrinterTransport::None:
        refuse(QStringLiteral("nessuna stampante impostata"));
        return;
    case PrinterTransport::Network: {
        const QString host = printer.host.trimmed();
        if (host.isEmpty()) {
            refuse(QStringLiteral("manca l'indirizzo della stampante"));
            return;
        }
        if (printer.port == 0) {
            refuse(QStringLiteral("la porta 0 non è valida: di solito è 9100"));
            return;
        }
        auto *job = new NetworkTicketJob(host, printer.port, bytes, kTimeoutMs, receiver, std::move(done));
        job->start();
        return;
    }
    case PrinterTransport::Device: {
        // The path is the owner's setting: it is opened as a file and nothing else, and only
        // as a whole path, so that it never depends on the folder the program started in.
        const QString &path = printer.device;
        if (path.isEmpty()) {
            refuse(QStringLiteral("manca il dispositivo della stampante"));
            return;
        }
        if (!path.startsWith(u'/')) {
            refuse(QStringLiteral("il dispositivo %1 va scritto per intero, per esempio /dev/usb/lp0").arg(path));
            return;
        }
        auto *job = new DeviceTicketJob(path, bytes, kTimeoutMs, receiver, std::move(done));
        job->start();
        return;
    }
    case PrinterTransport::Queue: {
        if (!QueueTicketJob::acceptableQueueName(printer.queue)) {
            refuse(printer.queue.isEmpty()
                       ? QStringLiteral("manca il nome della coda")
                       : QStringLiteral("il nome di coda \"%1\" non è valido: niente spazi, barre o '-' iniziale")
                             .arg(printer.queue));
            return;
        }
        auto *job = new QueueTicketJob(printer.queue, bytes, kTimeoutMs, receiver, std::move(done));
        job->start();
        return;
    }
    }
    refuse(QStringLiteral("nessuna stampante impostata"));
}

} // namespace brisella
