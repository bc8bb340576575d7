#pragma once

#include "core/KitchenRouting.h"
#include "core/PrinterSettings.h"

#include <QObject>
#include <QString>

#include <functional>

namespace brisella {

struct AppContext;
struct TicketDelivery;
class OrderLinesModel;

// One "Invia" to departments with roll printers: each department with a printer gets its
// ticket, the others (and a department whose printer failed, when the cashier says so) the
// WhatsApp message of their part. The tickets go out while the screen stays live; a ticket
// that did not go out leaves its lines new for the next send. Ends with finished().
class KitchenPrintRun : public QObject
{
    Q_OBJECT
public:
    // What the send is about, taken when "Invia" was pressed.
    struct Request
    {
        KitchenPrinters printers;
        QString table;     // trimmed
        QString subject;   // of the WhatsApp message
        QString orderTime; // the order's hh:mm:ss, as the changes' message names the order
        bool onlyNew = false;
        bool cancelsOrder = false;
    };
    // Opens the WhatsApp dispatch with this message; true when it was sent.
    using Dispatch = std::function<bool(const QString &message)>;

    KitchenPrintRun(AppContext &context, OrderLinesModel &lines, Request request, Dispatch dispatch,
                    QObject *parent = nullptr);

    // Whether any department of these printers has a printer to send to.
    static bool anyPrinter(const KitchenPrinters &printers);

    void start();

    // What went where, for the status strip: "Comanda inviata: Cucina e Pizzeria in stampa, Bar
    // tramite WhatsApp."; empty when nothing went.
    QString summary() const;

Q_SIGNALS:
    void finished();

private:
    struct Job
    {
        int department = 0;
        KitchenTicketContent content;
        QByteArray bytes;
    };
    // Each department's part of this send; empty when it has nothing to hear.
    KitchenTicketBody bodyOf(int department) const;
    void sendJobs(const QList<Job> &jobs);
    void jobsAnswered(const QList<Job> &jobs, const QList<TicketDelivery> &deliveries);
    void finishWithWhatsApp();
    std::optional<QString> whatsAppMessage(const QList<int> &departments) const;
    KitchenSendTracker::LineFilter only(const QList<int> &departments) const;

    AppContext &m_context;
    OrderLinesModel &m_lines;
    Request m_request;
    Dispatch m_dispatch;
    // The kitchen's knowledge when "Invia" was pressed: sends recorded on the way change it.
    bool m_moved = false;
    QString m_sentTable;
    QString m_sentTime;
    QString m_till;
    QList<int> m_printed;  // departments whose ticket went out
    QList<int> m_whatsApp; // departments that go through WhatsApp
    QList<int> m_whatsAppSent;
};

// "Ristampa": each department's last ticket from this till, printed again and marked as a
// reprint. done gets what the status strip says, once every printer answered; a failure is
// told on the way, naming the printer and why.
void reprintLastTickets(AppContext &context, QObject *receiver, const std::function<void(const QString &)> &done);

} // namespace brisella
