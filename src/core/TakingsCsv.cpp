/*
 * Builds the two CSV exports of a takings summary and their file names. The line table looks up
 * each line's order and dish by the indices the line holds; the dish table adds each dish's share
 * of the total takings. Free text goes through csvTextField, and csvDocument turns the rows into
 * bytes.
 */
#include "core/TakingsCsv.h"

#include "core/Conventions.h"
#include "core/CsvText.h"

namespace brisella {

namespace {

// The amounts of the CSV are the stored ones, to the ten-thousandth; the screen and the
// printout round to the cent. The heading says which the file holds.
const QString &exactAmountHeading()
{
    // A function-local static is built once, on first use, and both headers share it.
    static const QString heading = QStringLiteral("importo (esatto, fino a 4 decimali)");
    return heading;
}

} // namespace

QByteArray takingsLinesCsv(const TakingsSummary &summary)
{
    QList<QStringList> rows;
    rows.reserve(summary.lines.size() + 1);
    rows.append({QStringLiteral("data"), QStringLiteral("ora"), QStringLiteral("tavolo"), QStringLiteral("quantità"),
                 QStringLiteral("piatto"), exactAmountHeading(), QStringLiteral("portata"), QStringLiteral("file")});
    for (const TakingsLine &line : summary.lines) {
        // line.order and line.dish index summary.orders and summary.dishes, so they must be in
        // range.
        const TakingsOrder &order = summary.orders[line.order];
        const DishTakings &dish = summary.dishes[line.dish];
        // A quantity that was read is written as a plain number; otherwise its text goes through
        // csvTextField like the other names.
        rows.append({formatOrderDate(order.date), formatOrderTime(order.time), csvTextField(order.table),
                     line.hasQuantity ? QString::number(line.quantity) : csvTextField(summary.quantityTextOf(line)),
                     csvTextField(dish.name), line.amount.text(), csvTextField(dish.category), order.fileName});
    }
    return csvDocument(rows);
}

QByteArray takingsDishesCsv(const TakingsSummary &summary)
{
    QList<QStringList> rows;
    rows.reserve(summary.dishes.size() + 1);
    rows.append({QStringLiteral("piatto"), QStringLiteral("portata"), QStringLiteral("quantità"), exactAmountHeading(),
                 QStringLiteral("quota %")});
    for (const DishTakings &dish : summary.dishes)
        rows.append({csvTextField(dish.name), csvTextField(dish.category), QString::number(dish.quantity),
                     dish.amount.text(), dish.amount.shareText(summary.takings)});
    return csvDocument(rows);
}

namespace {

QString fileDate(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString takingsCsvFileName(const TakingsPeriod &period)
{
    // QDate::toString gives an empty text for an invalid date, which leaves an empty part between
    // the underscores.
    return QStringLiteral("Incassi_") + fileDate(period.from) + u'_' + fileDate(period.to) + QStringLiteral(".csv");
}

QString dishesCsvFileName(const TakingsPeriod &period)
{
    return QStringLiteral("Incassi_piatti_") + fileDate(period.from) + u'_' + fileDate(period.to)
           + QStringLiteral(".csv");
}

} // namespace brisella
