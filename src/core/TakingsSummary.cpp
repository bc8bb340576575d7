#include "core/TakingsSummary.h"

#include "core/ArchiveReader.h"
#include "core/CourseCategoryLookup.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderFormat.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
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
    TakingsTally(const QString &programFolder, const TakingsPeriod &period, qsizetype expectedOrders)
        : m_expectedOrders(expectedOrders), m_lookup(CourseCategoryLookup::fromFolder(programFolder)),
          m_categoryNames(CourseCategoryLookup::categoryNames())
    {
        m_summary.period = period;
        m_summary.orders.reserve(expectedOrders);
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

    // The lines of a file that was read: as text (a file with a byte-order mark) or as the
    // trimmed Windows-1252 byte lines of every other file, which only what the summary keeps
    // of a line is decoded from.
    template <typename Lines>
    void addFile(const ArchiveNameParts &name, const Lines &lines, bool cutAtNul)
    {
        if (cutAtNul)
            addProblem(TakingsProblemKind::CutAtNul, name.fileName, lines.size() + 1, {},
                       QStringLiteral("il file contiene un carattere nullo: le righe seguenti non sono lette"));
        const bool hasLines = std::any_of(lines.begin(), lines.end(), [](const auto &line) { return !line.isEmpty(); });
        if (hasLines)
            addOrder(name, lines);
        else if (!cutAtNul)
            addProblem(TakingsProblemKind::EmptyFile, name.fileName, 0, {},
                       QStringLiteral("il file non contiene righe"));
    }

    template <typename Lines>
    void addOrder(const ArchiveNameParts &name, const Lines &lines)
    {
        const qsizetype orderIndex = m_summary.orders.size();
        makeRoomForLines(lines.size());
        TableKey &table = tableOf(name);
        TakingsOrder order{name.fileName, table.trimmed, name.date, name.time, {}, 0};
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const auto &text = lines[row];
            if (text.isEmpty()) {
                // The reader trimmed it: a line with nothing in it, which the viewer shows as
                // an order line without an amount. Listed, so that the order's total is not
                // taken for whole.
                addProblem(TakingsProblemKind::BlankLine, name.fileName, row + 1, textOf(text),
                           QStringLiteral("riga vuota: nessun importo da leggere"));
                continue;
            }
            // The fields as OrderLine reads them, from the one rule of the line.
            const auto fields = splitOrderLine(text);
            const LineAmount amount = readLineAmount(fields.amount);
            if (!amount.isValid()) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, textOf(text),
                           amountProblemReason(amount.status));
                continue;
            }
            // No quantity and nothing to pay: a note for the kitchen, neither a dish nor a fault.
            if (amount.tenThousandths == 0 && (fields.quantity.isEmpty() || isKitchenNoteMark(fields.quantity)))
                continue;
            // Every sum of the summary adds up some of the lines, so none can leave the bound
            // while the sum of all their magnitudes stays within it.
            const Money magnitudes = m_magnitudes + amount.amount.magnitude();
            if (magnitudes > kMagnitudesLimit) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, textOf(text),
                           amountProblemReason(LineAmountStatus::TooLarge));
                continue;
            }
            m_magnitudes = magnitudes;
            const std::optional<qint64> quantity = readLineQuantity(fields.quantity);
            qint32 notice = -1;
            if (!quantity) {
                notice = static_cast<qint32>(m_summary.quantityNotices.size());
                m_summary.quantityNotices.append(
                    QuantityNotice{name.fileName, row + 1, textOf(text), textOf(fields.quantity)});
            }
            const qsizetype dish = dishIndex(fields.name);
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
            m_summary.lines.append(
                TakingsLine{amount.amount, orderIndex, dish, quantity.value_or(0), notice, quantity.has_value()});
        }
        m_summary.takings += order.amount;
        addToBar(order);
        addToTable(order, table.index);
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

    static QString textOf(const QString &text) { return text; }
    static QString textOf(QStringView text) { return text.toString(); }
    static QString textOf(QByteArrayView windows1252) { return decodeWindows1252(windows1252); }
    static bool isKitchenNoteMark(QStringView quantity) { return quantity == kKitchenNoteMark; }
    static bool isKitchenNoteMark(QByteArrayView quantity) { return quantity == QByteArrayView(">"); }

    qsizetype dishIndex(QStringView name) { return dishIndex(name.toString()); }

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

    // A name read from a file's bytes is found by its bytes: the code page gives each text
    // one spelling, so the same bytes are the same dish, and only a name met for the first
    // time is decoded.
    qsizetype dishIndex(QByteArrayView windows1252Name)
    {
        const std::string_view key(windows1252Name.data(), static_cast<std::size_t>(windows1252Name.size()));
        const auto found = m_dishesByBytes.find(key);
        if (found != m_dishesByBytes.end())
            return found->second;
        const qsizetype index = dishIndex(decodeWindows1252(windows1252Name));
        m_dishesByBytes.emplace(std::string(key), index);
        return index;
    }

    // The orders of a period are alike in length: when the lines need more room, room is
    // made for the orders still to come at the length met so far, so that a year's quarter of
    // a million lines is not copied again at every doubling.
    void makeRoomForLines(qsizetype more)
    {
        QList<TakingsLine> &lines = m_summary.lines;
        if (lines.capacity() - lines.size() >= more)
            return;
        const qsizetype ordersSeen = m_summary.orders.size() + 1;
        const qsizetype estimate = (lines.size() + more) * std::max(m_expectedOrders, ordersSeen) / ordersSeen;
        lines.reserve(std::max({estimate + estimate / 8, 2 * lines.capacity(), lines.size() + more}));
    }

    struct TableKey
    {
        QString trimmed;
        qsizetype index = -1; // in m_summary.tables, once an order of the table was added
    };

    // The table as an order shows it, kept once per spelling in the names. Found by the table
    // as it stands in the file name, which was just read to open the file.
    TableKey &tableOf(const ArchiveNameParts &name)
    {
        const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name.fileName);
        const QStringView table = fields ? fields->table : QStringView(name.table);
        const std::u16string_view key(table.utf16(), static_cast<std::size_t>(table.size()));
        auto found = m_tableKeys.find(key);
        if (found == m_tableKeys.end())
            found = m_tableKeys.emplace(std::u16string(key), TableKey{trimBlanks(name.table), -1}).first;
        return found->second;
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

    void addToTable(const TakingsOrder &order, qsizetype &index)
    {
        if (index < 0) {
            // The same table typed once as "sala 2" and once as "Sala 2" is one table.
            const QString key = order.table.toCaseFolded();
            auto found = m_tables.constFind(key);
            if (found == m_tables.constEnd()) {
                found = m_tables.insert(key, m_summary.tables.size());
                m_summary.tables.append(TableTakings{order.table, {}, {}});
            }
            index = *found;
        }
        TableTakings &table = m_summary.tables[index];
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

    qsizetype m_expectedOrders = 0;
    CourseCategoryLookup m_lookup;
    QStringList m_categoryNames;
    TakingsSummary m_summary;
    QList<CategoryTally> m_categories;
    QHash<QString, qsizetype> m_dishes;
    QList<qsizetype> m_dishCategory;
    QHash<QString, qsizetype> m_tables;
    template <typename View>
    struct ViewHash
    {
        using is_transparent = void; // NOLINT(readability-identifier-naming): the name the standard asks for
        std::size_t operator()(View text) const { return std::hash<View>{}(text); }
    };
    // By the table as its names carry it.
    std::unordered_map<std::u16string, TableKey, ViewHash<std::u16string_view>, std::equal_to<>> m_tableKeys;
    std::unordered_map<std::string, qsizetype, ViewHash<std::string_view>, std::equal_to<>> m_dishesByBytes;
    Money m_magnitudes;
};

} // namespace

TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const PeriodFiles &files,
                                const JobControl &control)
{
    TakingsTally tally(programFolder, period, files.orders.size());
    tally.summary().unrecognisedFiles = files.otherNames;
    const ArchiveReader reader(programFolder);
    // One buffer for every file, and the lines of the file as views into it.
    QByteArray bytes;
    QList<QByteArrayView> byteLines;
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
#if defined(__GNUC__)
        // The next name is read while this file is: its text lies elsewhere in memory.
        if (i + 1 < total)
            __builtin_prefetch(files.orders[i + 1].fileName.constData());
#endif
        switch (reader.readBytes(name.fileName, bytes)) {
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
        case FileReadStatus::Read:
            if (hasByteOrderMark(bytes)) {
                bool cutAtNul = false;
                const QStringList lines = splitTextFileLines(bytes, &cutAtNul);
                tally.addFile(name, lines, cutAtNul);
            } else {
                bool cutAtNul = false;
                splitWindows1252FileLines(bytes, byteLines, &cutAtNul);
                tally.addFile(name, byteLines, cutAtNul);
            }
            break;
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
