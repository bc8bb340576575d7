#include "core/TakingsSummary.h"

#include "core/ArchiveReader.h"
#include "core/CourseCategoryLookup.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace brisella {

qsizetype TakingsSummary::problemFileCount() const
{
    QSet<QString> files;
    for (const TakingsProblem &problem : problems)
        files.insert(problem.fileName);
    return files.size();
}

namespace {

// The bound of the sum of the magnitudes of every line a summary counts: what 64 bits hold in
// ten-thousandths, more than 900,000 lines of the largest amount a line may carry.
constexpr Money kMagnitudesLimit = Money::fromTenThousandths(std::numeric_limits<qint64>::max());

QString amountProblemReason(LineAmountStatus status)
{
    switch (status) {
    case LineAmountStatus::TooManyDecimals:
        return QStringLiteral("importo con più di quattro decimali");
    case LineAmountStatus::TooLarge:
        return QStringLiteral("importo fuori misura");
    case LineAmountStatus::Valid:
    case LineAmountStatus::NotMoney:
        break;
    }
    return QStringLiteral("importo non leggibile");
}

// Builds the summary as the orders are read, one at a time.
class TakingsTally
{
public:
    TakingsTally(const QString &programFolder, const TakingsPeriod &period)
        : m_lookup(CourseCategoryLookup::fromFolder(programFolder)),
          m_categoryNames(CourseCategoryLookup::categoryNames())
    {
        m_summary.period = period;
        m_summary.unreadablePriceLists = m_lookup.unreadableLists();
        m_categories.resize(m_categoryNames.size());
        if (period.isOneDay()) {
            for (int hour = 0; hour < 24; ++hour)
                m_summary.bars.append(TakingsBar{hour, period.from, {}, 0});
        } else if (period.isValid()) {
            for (QDate day = period.from; day <= period.to; day = day.addDays(1))
                m_summary.bars.append(TakingsBar{-1, day, {}, 0});
        }
    }

    void addProblem(TakingsProblemKind kind, const QString &fileName, qsizetype lineNumber, const QString &lineText,
                    const QString &reason)
    {
        m_summary.problems.append(TakingsProblem{kind, fileName, lineNumber, lineText, reason});
    }

    void addOrder(const ArchiveNameParts &name, const QStringList &lines)
    {
        const qsizetype orderIndex = m_summary.orders.size();
        TakingsOrder order{name.fileName, trimBlanks(name.table), name.date, name.time, {}, 0};
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const QString &text = lines[row];
            if (text.isEmpty()) {
                // The reader trimmed it: a line with nothing in it, which the viewer shows as
                // an order line without an amount. Listed, so that the order's total is not
                // taken for whole.
                addProblem(TakingsProblemKind::BlankLine, name.fileName, row + 1, text,
                           QStringLiteral("riga vuota: nessun importo da leggere"));
                continue;
            }
            const OrderLine line(text);
            const LineAmount &amount = line.amount();
            if (!amount.isValid()) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, text,
                           amountProblemReason(amount.status));
                continue;
            }
            // No quantity and nothing to pay: a note for the kitchen, neither a dish nor a fault.
            if (line.isZeroWithoutQuantity())
                continue;
            // Every sum of the summary adds up some of the lines, so none can leave the bound
            // while the sum of all their magnitudes stays within it.
            const Money magnitudes = m_magnitudes + amount.amount.magnitude();
            if (magnitudes > kMagnitudesLimit) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, text,
                           amountProblemReason(LineAmountStatus::TooLarge));
                continue;
            }
            m_magnitudes = magnitudes;
            const std::optional<qint64> quantity = line.quantity();
            if (!quantity)
                m_summary.quantityNotices.append(QuantityNotice{name.fileName, row + 1, text});
            const qsizetype dish = dishIndex(line.name().toString());
            DishTakings &dishTakings = m_summary.dishes[dish];
            CategoryTally &category = m_categories[m_dishCategory[dish]];
            dishTakings.amount += amount.amount;
            category.amount += amount.amount;
            category.used = true;
            if (quantity) {
                dishTakings.quantity += *quantity;
                category.quantity += *quantity;
            }
            order.amount += amount.amount;
            ++order.lineCount;
            m_summary.lines.append(TakingsLine{orderIndex, dish, quantity.value_or(0), quantity.has_value(),
                                               quantity ? QString() : line.quantityText().toString(), amount.amount});
        }
        m_summary.takings += order.amount;
        addToBar(order);
        addToTable(order);
        m_summary.orders.append(std::move(order));
    }

    TakingsSummary finish()
    {
        sortDishes();
        for (qsizetype i = 0; i < m_categories.size(); ++i) {
            if (m_categories[i].used)
                m_summary.categories.append(
                    CategoryTakings{m_categoryNames[i], m_categories[i].quantity, m_categories[i].amount});
        }
        std::stable_sort(m_summary.tables.begin(), m_summary.tables.end(),
                         [](const TableTakings &a, const TableTakings &b) { return listTextLess(a.table, b.table); });
        return std::move(m_summary);
    }

    TakingsSummary &summary() { return m_summary; }

private:
    struct CategoryTally
    {
        bool used = false;
        qint64 quantity = 0;
        Money amount;
    };

    qsizetype dishIndex(const QString &name)
    {
        const auto found = m_dishes.constFind(name);
        if (found != m_dishes.constEnd())
            return *found;
        const QString category = m_lookup.categoryOf(name);
        const qsizetype index = m_summary.dishes.size();
        m_summary.dishes.append(DishTakings{name, category, 0, {}});
        m_dishCategory.append(m_categoryNames.indexOf(category));
        m_dishes.insert(name, index);
        return index;
    }

    void addToBar(const TakingsOrder &order)
    {
        const TakingsPeriod &period = m_summary.period;
        const qint64 index = period.isOneDay() ? order.time.hour() : period.from.daysTo(order.date);
        if (index < 0 || index >= m_summary.bars.size())
            return;
        TakingsBar &bar = m_summary.bars[index];
        bar.amount += order.amount;
        ++bar.orders;
    }

    void addToTable(const TakingsOrder &order)
    {
        // The same table typed once as "sala 2" and once as "Sala 2" is one table.
        const QString key = order.table.toCaseFolded();
        auto found = m_tables.constFind(key);
        if (found == m_tables.constEnd()) {
            found = m_tables.insert(key, m_summary.tables.size());
            m_summary.tables.append(TableTakings{order.table, {}, {}});
        }
        TableTakings &table = m_summary.tables[*found];
        table.fileNames.append(order.fileName);
        table.amount += order.amount;
    }

    void sortDishes()
    {
        QList<DishTakings> &dishes = m_summary.dishes;
        std::vector<qsizetype> order(static_cast<std::size_t>(dishes.size()));
        std::iota(order.begin(), order.end(), qsizetype{0});
        std::sort(order.begin(), order.end(), [&dishes](qsizetype a, qsizetype b) {
            if (dishes[a].quantity != dishes[b].quantity)
                return dishes[a].quantity > dishes[b].quantity;
            if (dishes[a].amount != dishes[b].amount)
                return dishes[a].amount > dishes[b].amount;
            return compareListText(dishes[a].name, dishes[b].name) < 0;
        });
        std::vector<qsizetype> newIndex(order.size());
        QList<DishTakings> sorted;
        sorted.reserve(dishes.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            newIndex[static_cast<std::size_t>(order[i])] = static_cast<qsizetype>(i);
            sorted.append(std::move(dishes[order[i]]));
        }
        dishes = std::move(sorted);
        for (TakingsLine &line : m_summary.lines)
            line.dish = newIndex[static_cast<std::size_t>(line.dish)];
    }

    CourseCategoryLookup m_lookup;
    QStringList m_categoryNames;
    TakingsSummary m_summary;
    QList<CategoryTally> m_categories;
    QHash<QString, qsizetype> m_dishes;
    QList<qsizetype> m_dishCategory;
    QHash<QString, qsizetype> m_tables;
    Money m_magnitudes;
};

} // namespace

TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const PeriodFiles &files,
                                const JobControl &control)
{
    TakingsTally tally(programFolder, period);
    tally.summary().unrecognisedFiles = files.otherNames;
    const ArchiveReader reader(programFolder);
    const qsizetype total = files.orders.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (control.cancelled()) {
            TakingsSummary cancelled;
            cancelled.period = period;
            cancelled.cancelled = true;
            cancelled.filesRead = i;
            return cancelled;
        }
        const ArchiveNameParts &name = files.orders[i];
        const TextFileRead read = reader.readLines(name.fileName);
        switch (read.status) {
        case FileReadStatus::Missing:
            break; // deleted since the folder was listed, by this till or another: no longer an order
        case FileReadStatus::Unreadable:
            tally.addProblem(TakingsProblemKind::UnreadableFile, name.fileName, 0, {},
                             QStringLiteral("il file non può essere letto"));
            break;
        case FileReadStatus::TooBig:
            tally.addProblem(TakingsProblemKind::FileTooBig, name.fileName, 0, {},
                             QStringLiteral("il file supera i %1 e non viene letto").arg(kMaxDataFileText));
            break;
        case FileReadStatus::Read: {
            if (read.cutAtNul)
                tally.addProblem(
                    TakingsProblemKind::CutAtNul, name.fileName, read.lines.size() + 1, {},
                    QStringLiteral("il file contiene un carattere nullo: le righe seguenti non sono lette"));
            const bool hasLines =
                std::any_of(read.lines.begin(), read.lines.end(), [](const QString &line) { return !line.isEmpty(); });
            if (hasLines)
                tally.addOrder(name, read.lines);
            else if (!read.cutAtNul)
                tally.addProblem(TakingsProblemKind::EmptyFile, name.fileName, 0, {},
                                 QStringLiteral("il file non contiene righe"));
            break;
        }
        }
        tally.summary().filesRead = i + 1;
        control.report(i + 1, total);
    }
    return tally.finish();
}

TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const JobControl &control)
{
    return summariseTakings(programFolder, period, listPeriodFiles(programFolder, period), control);
}

} // namespace brisella
