#include "screens/takings/TakingsTableRows.h"

#include "core/TakingsTexts.h"

namespace brisella {

namespace {

const QString kQuantityReason = QStringLiteral("quantità non numerica: conta nell'incasso ma non nelle quantità");
const QString kPriceListReason = QStringLiteral("listino non leggibile: i suoi piatti contano come Altro");

// The summary's amounts are whole ten-thousandths, bounded far within 64 bits.
qint64 sortKey(const Money &amount)
{
    return amount.tenThousandths().value_or(0);
}

TakingsCell number(const QString &text, qint64 key)
{
    return TakingsCell{text, key, true, {}, {}};
}

QString share(const Money &amount, const TakingsSummary &summary)
{
    const QString text = amount.shareText(summary.takings);
    return text.isEmpty() ? text : text + QStringLiteral(" %");
}

} // namespace

QList<TakingsRow> dishRows(const TakingsSummary &summary)
{
    QList<TakingsRow> rows;
    rows.reserve(summary.dishes.size());
    for (const DishTakings &dish : summary.dishes)
        rows.append({TakingsCell{dish.name, {}, false, {}, {}}, number(QString::number(dish.quantity), dish.quantity),
                     number(dish.amount.centsText(), sortKey(dish.amount)),
                     number(share(dish.amount, summary), sortKey(dish.amount))});
    return rows;
}

QList<TakingsRow> categoryRows(const TakingsSummary &summary)
{
    QList<TakingsRow> rows;
    rows.reserve(summary.categories.size());
    for (qsizetype i = 0; i < summary.categories.size(); ++i) {
        const CategoryTakings &category = summary.categories[i];
        rows.append({TakingsCell{category.category, qint64(i), false, {}, {}},
                     number(QString::number(category.quantity), category.quantity),
                     number(category.amount.centsText(), sortKey(category.amount)),
                     number(share(category.amount, summary), sortKey(category.amount))});
    }
    return rows;
}

QList<TakingsRow> tableRows(const TakingsSummary &summary)
{
    QList<TakingsRow> rows;
    rows.reserve(summary.tables.size());
    for (qsizetype i = 0; i < summary.tables.size(); ++i) {
        const TableTakings &table = summary.tables[i];
        rows.append({TakingsCell{table.table, qint64(i), false, {}, {}},
                     number(QString::number(table.fileNames.size()), table.fileNames.size()),
                     number(table.amount.centsText(), sortKey(table.amount))});
    }
    return rows;
}

QList<TakingsRow> problemRows(const TakingsSummary &summary)
{
    QList<TakingsRow> rows;
    const auto add = [&rows](const QString &file, qsizetype line, const QString &reason, bool isOrder) {
        TakingsRow row{TakingsCell{file, {}, false, file, isOrder ? file : QString()}, TakingsCell{},
                       TakingsCell{reason, {}, false, reason, {}}};
        if (line > 0)
            row[1] = TakingsCell{QString::number(line), {}, true, {}, {}};
        rows.append(row);
    };
    for (const TakingsProblem &problem : summary.problems)
        add(problem.fileName, problem.lineNumber, problem.reason, true);
    for (const QuantityNotice &notice : summary.quantityNotices)
        add(notice.fileName, notice.lineNumber, kQuantityReason, true);
    for (const QString &file : summary.unrecognisedFiles)
        add(file, 0, kUnrecognisedFileReason.toString(), true);
    for (const QString &list : summary.unreadablePriceLists)
        add(list, 0, kPriceListReason, false);
    return rows;
}

} // namespace brisella
