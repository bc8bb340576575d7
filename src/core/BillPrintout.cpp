#include "core/BillPrintout.h"

#include "core/BillCents.h"
#include "core/TextHelpers.h"

namespace brisella {

namespace {

constexpr qsizetype kQuantityWidth = 5;
constexpr qsizetype kAmountWidth = 14;
constexpr qsizetype kNameWidth = kBillPrintWidth - kQuantityWidth - kAmountWidth;

const QString kRule = QString(kBillPrintWidth, u'-');
const QString kCut = QString(kBillPrintWidth, u'=');

QString row(QStringView quantity, QStringView name, QStringView amount)
{
    return FitField(quantity, kQuantityWidth) + FitField(name, kNameWidth)
           + amount.toString().rightJustified(kAmountWidth, u' ', true);
}

QString figure(QStringView label, qint64 cents)
{
    return row(QString(), label, centsText(cents));
}

QString centred(const QString &text)
{
    const qsizetype pad = std::max<qsizetype>(0, (kBillPrintWidth - text.size()) / 2);
    return QString(pad, u' ') + text;
}

// What one preconto says: of the whole bill, or of one part.
struct Copy
{
    QString partHeading;  // "Parte 1 di 2", empty for the whole bill
    QStringList dishRows; // the dishes as printed
    qint64 covers = 0;
    qint64 dishesCents = 0;
    qint64 discountCents = 0;
    qint64 serviceCents = 0;
    qint64 coverCents = 0;
    qint64 totalCents = 0;
    QStringList underTotal; // the rounding, the shares
};

void appendCopy(QStringList &lines, const Copy &copy, const OrderHeader &header, const BillPaper &paper)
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
    lines.append(QStringLiteral("Tavolo: ") + trimBlanks(header.table));
    lines.append(QStringLiteral("Data: ") + header.date + QStringLiteral("   Ora: ") + header.time);
    lines.append(QStringLiteral("Coperti: ") + QString::number(copy.covers));
    lines.append(kRule);
    lines.append(row(QStringLiteral("Q.tà"), QStringLiteral("Descrizione"), QStringLiteral("Importo")));
    lines.append(copy.dishRows);
    lines.append(kRule);
    lines.append(figure(QStringLiteral("Totale piatti"), copy.dishesCents));
    if (copy.discountCents != 0)
        lines.append(figure(QStringLiteral("Sconto"), copy.discountCents));
    if (copy.serviceCents != 0)
        lines.append(figure(QStringLiteral("Servizio"), copy.serviceCents));
    if (copy.coverCents != 0)
        lines.append(figure(QStringLiteral("Coperto (%1)").arg(copy.covers), copy.coverCents));
    lines.append(kRule);
    lines.append(row(QString(), QStringLiteral("TOTALE  \u20AC"), centsText(copy.totalCents)));
    lines.append(copy.underTotal);
    if (!trimBlanks(paper.closingLine).isEmpty()) {
        lines.append(QString());
        lines.append(centred(trimBlanks(paper.closingLine)));
    }
}

} // namespace

QString billPrintTitle(const OrderHeader &header)
{
    return QStringLiteral("Preconto al tavolo ") + trimBlanks(header.table) + QStringLiteral(" del giorno ")
           + trimBlanks(header.date) + QStringLiteral(" alle ore ") + trimBlanks(header.time);
}

QStringList billPrintLines(const Order &order, const Bill &bill, const BillPaper &paper, const BillSplitChoice &split)
{
    const OrderHeader header = order.header();
    QStringList lines;
    if (split.kind != BillSplitKind::ByDishes) {
        Copy copy;
        for (const BillItem &item : bill.items) {
            const OrderLine &line = order.lines.at(item.row);
            if (!item.isCover)
                copy.dishRows.append(
                    row(line.quantityText(), line.name(), centsText(centsOf(line.amount().amount).value_or(0))));
        }
        copy.covers = bill.covers;
        copy.dishesCents = bill.dishesCents;
        copy.discountCents = bill.discountCents;
        copy.serviceCents = bill.serviceCents;
        copy.coverCents = bill.coverCents;
        copy.totalCents = bill.totalCents;
        if (bill.isRounded())
            copy.underTotal.append(roundedTotalText(bill));
        if (split.kind == BillSplitKind::Equal && !split.equal.shares.isEmpty()) {
            copy.underTotal.append(QString());
            copy.underTotal.append(QStringLiteral("Alla romana: ") + sharesText(split.equal.shares));
            if (!split.equal.note.isEmpty())
                copy.underTotal.append(split.equal.note);
        }
        appendCopy(lines, copy, header, paper);
        return lines;
    }

    const QList<BillPart> parts = splitByDishes(bill.items, split.units, bill.sums());
    for (qsizetype part = 0; part < parts.size(); ++part) {
        const BillPart &figures = parts.at(part);
        Copy copy;
        copy.partHeading = QStringLiteral("Parte %1 di %2").arg(part + 1).arg(parts.size());
        for (qsizetype i = 0; i < bill.items.size(); ++i) {
            const BillItem &item = bill.items.at(i);
            const qint64 units = split.units.value(i).value(part);
            if (item.isCover || units == 0)
                continue;
            const OrderLine &line = order.lines.at(item.row);
            // The units' share of the line, as the parts share it.
            const qint64 amount = partUnitsAmount(item, split.units.at(i), part);
            copy.dishRows.append(row(QString::number(units), line.name(), Money::fromTenThousandths(amount).text()));
        }
        copy.covers = figures.covers;
        copy.dishesCents = figures.dishesCents;
        copy.discountCents = figures.discountCents;
        copy.serviceCents = figures.serviceCents;
        copy.coverCents = figures.coverCents;
        copy.totalCents = figures.totalCents;
        copy.underTotal.append(
            QStringLiteral("Totale del conto: %1 in %2 parti").arg(centsText(bill.totalCents)).arg(parts.size()));
        if (part > 0) {
            lines.append(QString());
            lines.append(kCut);
            lines.append(QString());
        }
        appendCopy(lines, copy, header, paper);
    }
    return lines;
}

} // namespace brisella
