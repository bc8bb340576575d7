/*
 * Turns an order, its bill and the chosen split into the plain-text lines of a preconto.
 * billCopies first works out what each copy says: one copy of the whole bill, or one copy per part
 * from splitByDishes when the bill is split by dishes. billPrintLines then lays out each copy
 * through appendCopy, in rows of quantity, name and amount columns that fill kBillPrintWidth, and
 * puts a cut line between copies. billCopyHeader and billCopyFigures supply the header lines and
 * the figure rows that appendCopy prints for every copy.
 */
#include "core/BillPrintout.h"

#include "core/BillCents.h"
#include "core/TextHelpers.h"

namespace brisella {

namespace {

constexpr qsizetype kQuantityWidth = 5;
constexpr qsizetype kAmountWidth = 14;
// With the print width of 60, the name column gets 60 - 5 - 14 = 41 characters.
constexpr qsizetype kNameWidth = kBillPrintWidth - kQuantityWidth - kAmountWidth;

const QString kRule = QString(kBillPrintWidth, u'-');
const QString kCut = QString(kBillPrintWidth, u'=');

QString row(QStringView quantity, QStringView name, QStringView amount)
{
    // rightJustified with truncation pads the amount on the left to 14 characters and cuts a
    // longer one, so the amount never pushes the row past its column.
    return FitField(quantity, kQuantityWidth) + FitField(name, kNameWidth)
           + amount.toString().rightJustified(kAmountWidth, u' ', true);
}

QString centred(const QString &text)
{
    // Only the left side is padded, with half the spare width rounded down. The 32-character
    // kPrecontoHeading gets (60 - 32) / 2 = 14 spaces; a text wider than the line gets none and is
    // not cut.
    const qsizetype pad = std::max<qsizetype>(0, (kBillPrintWidth - text.size()) / 2);
    return QString(pad, u' ') + text;
}

// Appends one copy in a fixed order: heading lines, the non-fiscal heading and any part heading,
// the header, the dishes between rules, the figures, the total, then the optional rounded, shares,
// whole-bill and closing lines. Blank heading lines and a blank closing line are skipped instead
// of being printed as empty rows.
void appendCopy(QStringList &lines, const BillCopy &copy, const OrderHeader &header, const BillPaper &paper)
{
    for (const QString &heading : paper.headingLines) {
        if (!trimBlanks(heading).isEmpty())
            lines.append(centred(trimBlanks(heading)));
    }
    lines.append(QString());
    lines.append(centred(kPrecontoHeading.toString()));
    if (!copy.partHeading.isEmpty())
        lines.append(centred(copy.partHeading));
    lines.append(QString());
    lines.append(billCopyHeader(header, copy));
    lines.append(kRule);
    lines.append(row(kBillQuantityHeading, kBillNameHeading, kBillAmountHeading));
    for (const BillCopyDish &dish : copy.dishes)
        lines.append(row(dish.quantity, dish.name, dish.amount));
    lines.append(kRule);
    for (const BillCopyFigure &figure : billCopyFigures(copy))
        lines.append(row(QString(), figure.label, centsText(figure.cents)));
    lines.append(kRule);
    lines.append(row(QString(), kBillTotalLabel, centsText(copy.figures.totalCents)));
    if (!copy.roundedText.isEmpty())
        lines.append(copy.roundedText);
    if (!copy.sharesText.isEmpty()) {
        lines.append(QString());
        lines.append(kBillSharesLabel.toString() + copy.sharesText);
        if (!copy.sharesNote.isEmpty())
            lines.append(copy.sharesNote);
    }
    if (!copy.wholeBillText.isEmpty())
        lines.append(copy.wholeBillText);
    if (!trimBlanks(paper.closingLine).isEmpty()) {
        lines.append(QString());
        lines.append(centred(trimBlanks(paper.closingLine)));
    }
}

// The whole bill's figures, as a part's are given.
BillPart wholeBillFigures(const Bill &bill)
{
    BillPart figures;
    figures.dishesCents = bill.dishesCents;
    figures.discountCents = bill.discountCents;
    figures.serviceCents = bill.serviceCents;
    figures.coverCents = bill.coverCents;
    figures.covers = bill.covers;
    figures.totalCents = bill.totalCents;
    return figures;
}

} // namespace

QString billPrintTitle(const OrderHeader &header)
{
    return QStringLiteral("Preconto al tavolo ") + trimBlanks(header.table) + QStringLiteral(" del giorno ")
           + trimBlanks(header.date) + QStringLiteral(" alle ore ") + trimBlanks(header.time);
}

QList<BillCopy> billCopies(const Order &order, const Bill &bill, const BillSplitChoice &split)
{
    // None and Equal both print the whole bill as one copy. Equal adds the shares only when it has
    // some.
    if (split.kind != BillSplitKind::ByDishes) {
        BillCopy copy;
        for (const BillItem &item : bill.items) {
            const OrderLine &line = order.lines.at(item.row);
            // The covers' item is not listed among the dishes; its charge shows among the figures
            // instead.
            if (!item.isCover)
                copy.dishes.append({line.quantityText().toString(), line.name().toString(),
                                    centsText(centsOf(line.amount().amount).value_or(0))});
        }
        copy.figures = wholeBillFigures(bill);
        if (bill.isRounded())
            copy.roundedText = roundedTotalText(bill);
        if (split.kind == BillSplitKind::Equal && !split.equal.shares.isEmpty()) {
            copy.sharesText = sharesText(split.equal.shares);
            copy.sharesNote = split.equal.note;
        }
        return {copy};
    }

    QList<BillCopy> copies;
    // The parts' figures come from splitByDishes, so together they make the bill's total. The
    // dishes listed under each part are that part's own units of the lines.
    const QList<BillPart> parts = splitByDishes(bill.items, split.units, bill.sums());
    for (qsizetype part = 0; part < parts.size(); ++part) {
        BillCopy copy;
        copy.partHeading = QStringLiteral("Parte %1 di %2").arg(part + 1).arg(parts.size());
        for (qsizetype i = 0; i < bill.items.size(); ++i) {
            const BillItem &item = bill.items.at(i);
            // value() gives 0 for an item or part that has no entry in the choice, so those units
            // are skipped. The at() below is therefore reached only for an item that exists.
            const qint64 units = split.units.value(i).value(part);
            if (item.isCover || units == 0)
                continue;
            const OrderLine &line = order.lines.at(item.row);
            // The units' share of the line, as the parts share it.
            const qint64 amount = partUnitsAmount(item, split.units.at(i), part);
            // The quantity printed is the part's units, not the line's quantity text. The amount
            // is Money text built from ten-thousandths, because a unit's share of a line need not
            // be whole cents.
            copy.dishes.append(
                {QString::number(units), line.name().toString(), Money::fromTenThousandths(amount).text()});
        }
        copy.figures = parts.at(part);
        copy.wholeBillText =
            QStringLiteral("Totale del conto: %1 in %2 parti").arg(centsText(bill.totalCents)).arg(parts.size());
        copies.append(copy);
    }
    return copies;
}

QStringList billCopyHeader(const OrderHeader &header, const BillCopy &copy)
{
    return {QStringLiteral("Tavolo: ") + trimBlanks(header.table),
            QStringLiteral("Data: ") + header.date + QStringLiteral("   Ora: ") + header.time,
            QStringLiteral("Coperti: ") + QString::number(copy.figures.covers)};
}

QList<BillCopyFigure> billCopyFigures(const BillCopy &copy)
{
    const BillPart &figures = copy.figures;
    // The dishes' subtotal is listed even when it is zero; each other figure is listed only when
    // it is not zero, so a bill with no service prints no "Servizio" row.
    QList<BillCopyFigure> out = {{QStringLiteral("Totale piatti"), figures.dishesCents}};
    if (figures.discountCents != 0)
        out.append({QStringLiteral("Sconto"), figures.discountCents});
    if (figures.serviceCents != 0)
        out.append({QStringLiteral("Servizio"), figures.serviceCents});
    if (figures.coverCents != 0)
        out.append({QStringLiteral("Coperto (%1)").arg(figures.covers), figures.coverCents});
    return out;
}

QStringList billPrintLines(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split)
{
    const OrderHeader header = order.header();
    const QList<BillCopy> copies = billCopies(order, bill, split);
    QStringList lines;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        // Every copy after the first is preceded by a blank line, a full-width line of '=' and
        // another blank line, marking where the paper is cut between parts.
        if (i > 0) {
            lines.append(QString());
            lines.append(kCut);
            lines.append(QString());
        }
        appendCopy(lines, copies.at(i), header, paper);
    }
    return lines;
}

} // namespace brisella
