/*
 * Lays out the preconto for a roll printer as tickets of lines fitted to a given column count.
 * copyTicket builds one ticket from one BillCopy: the heading, the column titles, the dishes, the
 * figures, the total in bold double size, the shares block and the closing line. billTicketCopies
 * makes one ticket for each copy billCopies yields, in that order. billTicket joins those tickets
 * into one strip, with a blank line, a full-width row of "=" and a blank line between parts.
 */
#include "core/BillTicket.h"

#include "core/BillCents.h"
#include "core/TextHelpers.h"

namespace brisella {

namespace {

// The quantity's column: as wide as its heading "Q.tà", one blank after it; a longer quantity
// takes more, never cut.
constexpr qsizetype kQuantityWidth = 4;

// Both parts are trimmed first, so blanks stored around the quantity or name neither widen the
// column nor push the name along. For example, "2" becomes "2", padded to four characters, then
// one blank, then the name.
QString quantityAndName(QStringView quantity, QStringView name)
{
    return trimBlanks(quantity).leftJustified(kQuantityWidth) + u' ' + trimBlanks(name);
}

// Appends the whole wrapped paragraph as it comes from ticketParagraph, left-aligned and not bold
// unless asked.
void appendParagraph(Ticket &ticket, QStringView text, int columns, TicketAlign align = TicketAlign::Left,
                     bool bold = false)
{
    ticket.lines.append(ticketParagraph(text, columns, align, bold));
}

Ticket copyTicket(const BillCopy &copy, const OrderHeader &header, const BillPaper &paper, int columns)
{
    Ticket ticket;
    // lines aliases ticket.lines, and appendParagraph writes into the same list through ticket, so
    // direct appends and paragraphs keep their interleaved order.
    QList<TicketLine> &lines = ticket.lines;
    for (const QString &heading : paper.headingLines)
        appendParagraph(ticket, trimBlanks(heading), columns, TicketAlign::Centre);
    // A default TicketLine is used as a blank spacer row.
    lines.append(TicketLine());
    appendParagraph(ticket, kPrecontoHeading, columns, TicketAlign::Centre, true);
    appendParagraph(ticket, copy.partHeading, columns, TicketAlign::Centre);
    lines.append(TicketLine());
    for (const QString &line : billCopyHeader(header, copy))
        lines.append(ticketText(line, columns));
    lines.append(ticketRule(columns));
    lines.append(ticketText(
        ticketRow(quantityAndName(kBillQuantityHeading, kBillNameHeading), kBillAmountHeading, columns), columns));
    for (const BillCopyDish &dish : copy.dishes)
        lines.append(ticketText(ticketRow(quantityAndName(dish.quantity, dish.name), dish.amount, columns), columns));
    lines.append(ticketRule(columns));
    // The figures' labels under the dishes' names, as on A4.
    const QString indent(kQuantityWidth + 1, u' ');
    for (const BillCopyFigure &figure : billCopyFigures(copy))
        lines.append(ticketText(ticketRow(indent + figure.label, centsText(figure.cents), columns), columns));
    lines.append(ticketRule(columns));
    // In double width half the columns are left: one blank between the word and the euro sign,
    // so a total of thousands still fits 58 mm paper whole.
    TicketLine total;
    // The three flags are set before ticketLineRoom is asked, because the total row is laid out in
    // the room that line has rather than in the plain columns.
    total.bold = total.doubleWidth = total.doubleHeight = true;
    const QString totalRow = ticketRow(kBillTotalLabel.toString().simplified(), centsText(copy.figures.totalCents),
                                       ticketLineRoom(total, columns));
    // The same bold, double-width and double-height flags are passed again to ticketText, so the
    // printed line matches the room it was measured for.
    lines.append(ticketText(totalRow, columns, TicketAlign::Left, true, true, true));
    appendParagraph(ticket, copy.roundedText, columns);
    // The shares block appears only when there is a shares text: a blank line, the bold label,
    // then the summary and its note.
    if (!copy.sharesText.isEmpty()) {
        lines.append(TicketLine());
        appendParagraph(ticket, trimBlanks(kBillSharesLabel), columns, TicketAlign::Left, true);
        appendParagraph(ticket, copy.sharesText, columns);
        appendParagraph(ticket, copy.sharesNote, columns);
    }
    appendParagraph(ticket, copy.wholeBillText, columns);
    // A closing line that is empty after trimming adds nothing, not even its blank spacer.
    if (!trimBlanks(paper.closingLine).isEmpty()) {
        lines.append(TicketLine());
        appendParagraph(ticket, trimBlanks(paper.closingLine), columns, TicketAlign::Centre);
    }
    return ticket;
}

} // namespace

// One ticket for each copy, in the order billCopies returns them, all with the same order header
// and paper.
QList<Ticket> billTicketCopies(const Order &order, const Bill &bill, const BillPaper &paper,
                               const BillSplitChoice &split, int columns)
{
    QList<Ticket> tickets;
    for (const BillCopy &copy : billCopies(order, bill, split))
        tickets.append(copyTicket(copy, order.header(), paper, columns));
    return tickets;
}

Ticket billTicket(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split,
                  int columns)
{
    Ticket joined;
    const QList<Ticket> copies = billTicketCopies(order, bill, paper, split, columns);
    for (qsizetype i = 0; i < copies.size(); ++i) {
        // Where the A4 preconto draws its line between the parts.
        if (i > 0) {
            joined.lines.append(TicketLine());
            // std::max keeps a negative column count from reaching the QString size, giving an
            // empty rule instead.
            joined.lines.append(TicketLine{QString(std::max(columns, 0), u'='), TicketAlign::Left});
            joined.lines.append(TicketLine());
        }
        // Appends all of the copy's lines at once, after the separator for every copy but the
        // first.
        joined.lines.append(copies.at(i).lines);
    }
    return joined;
}

} // namespace brisella
