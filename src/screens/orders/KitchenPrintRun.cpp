/*
 * Runs one send of the order to the kitchen departments and reports when it is done. The
 * constructor takes a snapshot of what the kitchen knew before this send. start then builds a
 * printer ticket for each department that has something to hear and a printer to print it, and
 * queues the rest for WhatsApp. sendJobs sends all the tickets at once and collects the answers.
 * jobsAnswered records the delivered tickets and asks the cashier what to do about each failed
 * one, resending those the cashier retries. When no retry is left, finishWithWhatsApp sends one
 * combined message for the queued departments and emits finished. reprintLastTickets stands apart:
 * it prints each department's kept last ticket again and reports through a callback.
 */
#include "screens/orders/KitchenPrintRun.h"

#include "core/Dispatch.h"
#include "core/EscPos.h"
#include "core/KitchenTicketHistory.h"
#include "screens/orders/OrderLinesModel.h"
#include "services/AppContext.h"
#include "services/TicketTransport.h"

#include <memory>

namespace brisella {

namespace {

// The values match the button order passed to choose: index 0 is Riprova, 1 is Invia con WhatsApp
// and 2 is Annulla. Retry is also the default button.
enum FailureAnswer { Retry, UseWhatsApp, GiveUp };

// %1 appears twice and both times takes the department's name. %2 takes the printer's place and %3
// the delivery's reason.
QString failureMessage(const Department &department, const TicketDelivery &delivery)
{
    return QStringLiteral("La comanda per il reparto %1 non è stata stampata.\n\nStampante %1 (%2): %3.\n\n"
                          "Le sue voci restano da inviare: si può riprovare o inviarle tramite WhatsApp.")
        .arg(department.name, department.printer.place(), delivery.reason);
}

// "Cucina", "Cucina e Pizzeria", "Cucina, Pizzeria e Bar".
QString namesOf(const KitchenPrinters &printers, const QList<int> &departments)
{
    // Each index must be a valid position in printers.departments. No names joins to an empty
    // string, and one name comes back alone.
    QStringList names;
    for (const int department : departments)
        names.append(printers.departments.at(static_cast<std::size_t>(department)).name);
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

} // namespace

// The tracker is read here, before this run records any send, so the moved line and the
// cancellation line name the earlier table and time for every department, even those answered
// after another department's send was recorded.
KitchenPrintRun::KitchenPrintRun(AppContext &context, OrderLinesModel &lines, Request request, Dispatch dispatch,
                                 QObject *parent)
    : QObject(parent), m_context(context), m_lines(lines), m_request(std::move(request)),
      m_dispatch(std::move(dispatch))
{
    const KitchenSendTracker &kitchen = m_lines.kitchen();
    m_moved = kitchen.isMovedTo(m_request.table);
    m_sentTable = kitchen.sentTable();
    m_sentTime = kitchen.sentTime();
    // The till's name is read from the user configuration on each run and printed on every ticket
    // of the run.
    m_till = readTillPrinters(m_context.userConfigFolder).printers.tillName;
}

// This is false when there are no departments or when none of them has a printer set.
bool KitchenPrintRun::anyPrinter(const KitchenPrinters &printers)
{
    return std::any_of(printers.departments.begin(), printers.departments.end(),
                       [](const Department &department) { return department.printer.isSet(); });
}

KitchenSendTracker::LineFilter KitchenPrintRun::only(const QList<int> &departments) const
{
    return departmentsFilter(m_request.printers, departments);
}

// On a cancellation a department's body holds only the cancelled line, and only if its lines have
// changed since the last send; otherwise the body is empty and the department gets nothing.
// Otherwise the body comes from the changes alone for onlyNew, or from the whole part of the
// order.
KitchenTicketBody KitchenPrintRun::bodyOf(int department) const
{
    const KitchenSendTracker &kitchen = m_lines.kitchen();
    const KitchenSendTracker::LineFilter filter = only({department});
    KitchenTicketBody body;
    if (m_request.cancelsOrder) {
        if (kitchen.hasChangesSinceSend(filter))
            body.headLines.append(kitchenCancelledMessage(m_sentTable, m_sentTime));
        return body;
    }
    const OrderLines part = kitchen.orderLines(filter);
    // The moved line goes on top of the body. A department with lines but nothing new therefore
    // still gets a ticket that tells it of the move.
    body = m_request.onlyNew ? kitchenTicketBody(kitchen.changes(filter)) : kitchenTicketBody(part);
    // The order moved to another table: every department that has a part of it hears so.
    if (m_moved && (!body.isEmpty() || !part.isEmpty()))
        body.headLines.prepend(kitchenMovedLine(m_sentTable, m_sentTime, m_request.table));
    return body;
}

void KitchenPrintRun::start()
{
    // Courses are looked up before any body is built below.
    m_lines.findCourses(m_context.programFolder);
    // One HH:mm time serves every ticket of this run.
    const QString now = m_context.clock.now().toString(QStringLiteral("HH:mm"));
    QList<Job> jobs;
    for (int department = 0; department < kDepartmentCount; ++department) {
        const KitchenTicketBody body = bodyOf(department);
        if (body.isEmpty())
            continue; // a department with nothing new gets nothing
        const Department &setup = m_request.printers.departments.at(static_cast<std::size_t>(department));
        // A department with no printer set, or a till with no ticket transport, is queued for
        // WhatsApp instead.
        if (!setup.printer.isSet() || !m_context.tickets) {
            m_whatsApp.append(department);
            continue;
        }
        KitchenTicketContent content;
        content.department = setup.name;
        content.table = m_request.table;
        content.time = now;
        // Only delivered tickets are counted in jobsAnswered. After two deliveries this ticket
        // reads 3, and a failed ticket keeps its number when it is retried.
        content.sendNumber = m_lines.ticketsPrinted(department) + 1;
        content.onlyNew = m_request.onlyNew;
        content.headLines = body.headLines;
        content.items = body.items;
        content.till = m_till;
        const QByteArray bytes =
            encodeTicket(kitchenTicket(content, setup.printer.options.columns), setup.printer.options);
        jobs.append(Job{department, content, bytes});
    }
    // With no jobs the run goes straight to WhatsApp. That path emits finished even when no
    // department is queued.
    if (jobs.isEmpty())
        finishWithWhatsApp();
    else
        sendJobs(jobs);
}

// jobs must not be empty, or no answer would ever arrive to call jobsAnswered. Both callers check
// this.
void KitchenPrintRun::sendJobs(const QList<Job> &jobs)
{
    // Every ticket goes out at once; the answers are taken together when the last is in.
    struct Pending
    {
        QList<TicketDelivery> deliveries;
        qsizetype waiting = 0;
    };
    // The shared state outlives this call inside the callbacks. Each answer is stored at its job's
    // index, so answers arriving in any order land in the right slot. Only the answer that brings
    // the counter to zero calls jobsAnswered, and it does so once per batch.
    auto pending = std::make_shared<Pending>();
    pending->deliveries.resize(jobs.size());
    pending->waiting = jobs.size();
    for (qsizetype index = 0; index < jobs.size(); ++index) {
        const Job &job = jobs.at(index);
        const PrinterSetup &printer =
            m_request.printers.departments.at(static_cast<std::size_t>(job.department)).printer;
        m_context.tickets->send(printer, job.bytes, this, [this, jobs, pending, index](const TicketDelivery &delivery) {
            pending->deliveries[index] = delivery;
            if (--pending->waiting == 0)
                jobsAnswered(jobs, pending->deliveries);
        });
    }
}

void KitchenPrintRun::jobsAnswered(const QList<Job> &jobs, const QList<TicketDelivery> &deliveries)
{
    QList<Job> retry;
    for (qsizetype index = 0; index < jobs.size(); ++index) {
        const Job &job = jobs.at(index);
        const TicketDelivery &delivery = deliveries.at(index);
        if (delivery.delivered) {
            // The send is recorded only for this department's lines, so lines whose ticket failed
            // stay new for a retry or for the next send.
            m_lines.recordSend(m_request.table, m_request.orderTime, only({job.department}));
            m_lines.countTicketPrinted(job.department);
            // The content is kept for reprintLastTickets.
            keepKitchenTicket(m_context.userConfigFolder, job.department, job.content);
            m_printed.append(job.department);
            continue;
        }
        const Department &department = m_request.printers.departments.at(static_cast<std::size_t>(job.department));
        const QStringList buttons{QStringLiteral("Riprova"), QStringLiteral("Invia con WhatsApp"),
                                  QStringLiteral("Annulla")};
        switch (m_context.messages.choose(failureMessage(department, delivery), buttons, Retry)) {
        case Retry:
            retry.append(job);
            break;
        case UseWhatsApp:
            m_whatsApp.append(job.department);
            break;
        default:
            break; // the lines stay new: the next "Invia" still sends them
        }
    }
    // A retry resends the same bytes as a new batch and comes back here. WhatsApp runs only once
    // no retries remain.
    if (!retry.isEmpty())
        sendJobs(retry);
    else
        finishWithWhatsApp();
}

// One message covers all the given departments through a single filter. On a cancellation the
// message exists only if those lines changed since the last send. With onlyNew it carries only the
// changes. Otherwise it carries the whole part when that part is not empty.
std::optional<QString> KitchenPrintRun::whatsAppMessage(const QList<int> &departments) const
{
    const KitchenSendTracker &kitchen = m_lines.kitchen();
    const KitchenSendTracker::LineFilter filter = only(departments);
    if (m_request.cancelsOrder)
        return kitchen.hasChangesSinceSend(filter) ? std::optional(kitchenCancelledMessage(m_sentTable, m_sentTime))
                                                   : std::nullopt;
    const OrderLines part = kitchen.orderLines(filter);
    QString message;
    if (m_request.onlyNew) {
        if (kitchen.hasChangesSinceSend(filter))
            message = buildKitchenChangesMessage(m_request.table, m_sentTime, kitchen.changes(filter));
    } else if (!part.isEmpty()) {
        message = buildKitchenOrderMessage(part);
    }
    // The moved line leads the message, or stands alone when the departments have lines but no new
    // text to send.
    if (m_moved && (!message.isEmpty() || !part.isEmpty())) {
        const QString movedLine = kitchenMovedLine(m_sentTable, m_sentTime, m_request.table);
        message = message.isEmpty() ? movedLine : movedLine + u'\n' + message;
    }
    if (message.isEmpty())
        return std::nullopt;
    return message;
}

void KitchenPrintRun::finishWithWhatsApp()
{
    // Sorting puts the departments in index order, so the summary names them in that order.
    std::sort(m_whatsApp.begin(), m_whatsApp.end());
    if (!m_whatsApp.isEmpty()) {
        if (const std::optional<QString> message = whatsAppMessage(m_whatsApp)) {
            // When the dispatch reports a failure, nothing is recorded and m_whatsAppSent stays
            // empty, so those lines stay new.
            if (m_dispatch(*message)) {
                m_lines.recordSend(m_request.table, m_request.orderTime, only(m_whatsApp));
                m_whatsAppSent = m_whatsApp;
            }
        }
    }
    // The whole order was called off and every department heard it: what comes next is new.
    if (m_request.cancelsOrder && !m_lines.kitchen().hasChangesSinceSend())
        m_lines.recordCancellation();
    Q_EMIT finished();
}

// The printed departments are listed first, then the WhatsApp ones.
QString KitchenPrintRun::summary() const
{
    QStringList parts;
    if (!m_printed.isEmpty())
        parts.append(namesOf(m_request.printers, m_printed) + QStringLiteral(" in stampa"));
    if (!m_whatsAppSent.isEmpty())
        parts.append(namesOf(m_request.printers, m_whatsAppSent) + QStringLiteral(" tramite WhatsApp"));
    if (parts.isEmpty())
        return {};
    return QStringLiteral("Comanda inviata: ") + parts.join(QStringLiteral(", ")) + u'.';
}

void reprintLastTickets(AppContext &context, QObject *receiver, const std::function<void(const QString &)> &done)
{
    // Printers are read from the program folder and the kept tickets from the user configuration.
    // A department is reprinted only when it has both a kept ticket and a printer set.
    const KitchenPrintersRead read = readKitchenPrinters(context.programFolder);
    const KitchenTicketHistory history = readKitchenTicketHistory(context.userConfigFolder);
    struct Reprint
    {
        int department = 0;
        QByteArray bytes;
    };
    QList<Reprint> reprints;
    for (int department = 0; department < kDepartmentCount; ++department) {
        const auto &kept = history.at(static_cast<std::size_t>(department));
        const PrinterSetup &printer = read.printers.departments.at(static_cast<std::size_t>(department)).printer;
        if (!kept || !printer.isSet())
            continue;
        KitchenTicketContent content = *kept;
        // The kept content is encoded again with reprint set, using the printer's current columns
        // and options.
        content.reprint = true;
        reprints.append(
            Reprint{department, encodeTicket(kitchenTicket(content, printer.options.columns), printer.options)});
    }
    // When nothing can be reprinted, done is still called, with an empty string, so the caller
    // always hears back.
    if (reprints.isEmpty() || !context.tickets) {
        context.messages.information(QStringLiteral(
            "Non c'è nessuno scontrino da ristampare: questa cassa non ha ancora stampato comande per i reparti."));
        done(QString());
        return;
    }
    auto printed = std::make_shared<QList<int>>();
    auto waiting = std::make_shared<qsizetype>(reprints.size());
    for (const Reprint &reprint : std::as_const(reprints)) {
        const Department &department = read.printers.departments.at(static_cast<std::size_t>(reprint.department));
        context.tickets->send(
            department.printer, reprint.bytes, receiver,
            [&context, done, printed, waiting, department, which = reprint.department,
             printers = read.printers](const TicketDelivery &delivery) {
                if (delivery.delivered)
                    printed->append(which);
                else
                    context.messages.warning(QStringLiteral("La ristampa per il reparto %1 non è riuscita.\n\n"
                                                            "Stampante %1 (%2): %3.")
                                                 .arg(department.name, department.printer.place(), delivery.reason));
                // Only the last answer gets past here, so done runs exactly once, with the sorted
                // names of the departments that printed or with an empty string when none did.
                if (--*waiting > 0)
                    return;
                std::sort(printed->begin(), printed->end());
                done(printed->isEmpty() ? QString()
                                        : QStringLiteral("Ristampa inviata: ") + namesOf(printers, *printed) + u'.');
            });
    }
}

} // namespace brisella
