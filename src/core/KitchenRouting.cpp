/*
 * Turns an order's lines, or the changes since its last send, into the items of a kitchen ticket,
 * and builds the filter that limits both to chosen departments.
 */
#include "core/KitchenRouting.h"

#include "core/BillLines.h"
#include "core/Dispatch.h"

namespace brisella {

KitchenSendTracker::LineFilter departmentsFilter(const KitchenPrinters &printers, const QList<int> &departments)
{
    // The lambda holds its own copies of both lists. It looks only at the course, so a line goes
    // to its course's department.
    return [printers, departments](const OrderLine &, const QString &course) {
        return departments.contains(printers.departmentOf(course));
    };
}

KitchenTicketBody kitchenTicketBody(const OrderLines &lines)
{
    KitchenTicketBody body;
    const qint64 persons = coverPersons(lines);
    if (persons > 0)
        body.headLines.append(kitchenCoversLine(persons));
    for (const OrderLine &line : lines) {
        // Coperto, Sconto, Servizio and blank lines never print as items; the persons appear only
        // as the head line.
        if (!reservedLineName(line).isEmpty() || line.kind() == OrderLineKind::Blank)
            continue;
        if (!line.isKitchenNote()) {
            body.items.append(KitchenTicketItem{line.quantityAndName().toString(), false, {}});
            continue;
        }
        // A note above every dish is for the whole order: it stands first, on its own.
        if (body.items.isEmpty())
            body.items.append(KitchenTicketItem{QStringLiteral("NOTE:"), false, {}});
        // A note joins the last item so far, so it prints under its dish; a note after a skipped
        // bill line joins the dish before that line.
        body.items.last().notes.append(line.noteText().toString());
    }
    return body;
}

KitchenTicketBody kitchenTicketBody(const KitchenChanges &changes)
{
    KitchenTicketBody body;
    if (changes.coversChanged())
        body.headLines.append(kitchenCoversLine(changes.covers)
                              + QStringLiteral(" (erano %1)").arg(changes.sentCovers));
    for (const KitchenAddition &addition : changes.additions) {
        QString text = addition.dish;
        if (text.isEmpty())
            text = QStringLiteral("NOTE:");
        else if (addition.dishSent)
            text = QStringLiteral("NOTA PER: ") + text;
        body.items.append(KitchenTicketItem{text, false, addition.notes});
    }
    for (const KitchenCancellation &cancelled : changes.cancellations) {
        const QString text =
            !cancelled.isNote
                ? cancelled.item
                : QStringLiteral("nota \"") + cancelled.item + u'"'
                      + (cancelled.noteDish.isEmpty() ? QString() : QStringLiteral(" di ") + cancelled.noteDish);
        // Cancelled items carry true in their second field. A note reads as nota "senza cipolla"
        // di 2 Bruschetta when its dish is known.
        body.items.append(KitchenTicketItem{text, true, {}});
    }
    return body;
}

} // namespace brisella
