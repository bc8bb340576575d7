/*
 * Builds a takings summary from the archived order files of a program folder and turns it into CSV
 * files and a printout. Each archive name carries a table, a date and a time. listEurFileNames
 * collects candidate names, selectPeriodFiles keeps those whose name falls in the period, and
 * summariseTakings reads each file, feeding its lines to a TakingsTally that parses every line and
 * adds its amount to dish, category, table and bar totals. Summary lines point at orders and
 * dishes by index, and finish re-sorts the dishes and rewrites those indexes, so the CSV and print
 * functions must only see a finished summary.
 */
#include "core/Takings.h"

#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/CsvText.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace brisella {

namespace {

bool isAsciiDigit(QChar c)
{
    // Only '0' to '9' count, unlike QChar::isDigit, which also accepts the decimal digits of other
    // scripts.
    return c >= u'0' && c <= u'9';
}

} // namespace

// ---- Amounts ----------------------------------------------------------------------------

TakingsAmountRead readTakingsAmount(QStringView text)
{
    // The one rule of a line amount, which the order screen, the viewer and the pick screens
    // keep too: what they write and total, the takings count.
    const LineAmount read = readLineAmount(text);
    // Each status of the shared line-amount rule maps to its takings counterpart; NotMoney leaves
    // the switch and reaches the final return.
    switch (read.status) {
    case LineAmountStatus::Valid:
        return {AmountRead::Read, read.amount};
    case LineAmountStatus::TooManyDecimals:
        return {AmountRead::TooManyDecimals, {}};
    case LineAmountStatus::TooLarge:
        return {AmountRead::TooLarge, {}};
    case LineAmountStatus::NotMoney:
        break;
    }
    return {AmountRead::NotMoney, {}};
}

// ---- Order lines ------------------------------------------------------------------------

namespace {

// The separator's 0-based place in a line as built.
constexpr qsizetype kSeparatorIndex = kOrderQuantityWidth + kOrderNameWidth;

// Accepts an optional single sign followed by one or more ASCII digits and nothing else. For
// example, "-3" gives -3, while "", "+", " 3" and "3x" give nothing.
std::optional<qint64> readQuantity(QStringView text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    // A sign with no digits after it is not a quantity.
    if (i == text.size())
        return std::nullopt;
    // The digit check comes first because toLongLong alone would also take surrounding blanks;
    // text that passes it can still fail below.
    for (qsizetype k = i; k < text.size(); ++k) {
        if (!isAsciiDigit(text[k]))
            return std::nullopt;
    }
    bool ok = false;
    // The ok flag catches digit strings too long for 64 bits, which then read as no quantity
    // rather than a wrapped number.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

ArchivedOrderLine parseArchivedOrderLine(QStringView line)
{
    QStringView quantity;
    QStringView name;
    QStringView amount;
    // The search goes backwards from the separator's built place, so a separator sequence
    // appearing later in the amount is never taken. A line shorter than that place is searched
    // from its end.
    const qsizetype separator = line.lastIndexOf(kPriceSeparator, std::min(kSeparatorIndex, line.size()));
    if (separator >= 0) {
        // Each blank trimmed from the start moved the separator one place to the left: the
        // first kOrderQuantityWidth of them were the blanks of an empty quantity.
        const qsizetype shift = kSeparatorIndex - separator;
        // Worked case: if trimming moved the separator 2 places left, shift is 2 and the quantity
        // keeps kOrderQuantityWidth − 2 characters. When shift exceeds the quantity width, the
        // width clamps to 0 and the extra trimmed blanks were the name's.
        const qsizetype quantityWidth = std::max<qsizetype>(0, kOrderQuantityWidth - shift);
        quantity = line.first(quantityWidth);
        name = line.sliced(quantityWidth, separator - quantityWidth);
        // The amount starts one character past the separator's end, where the built line has its
        // blank before the figure.
        amount = MidView(line, separator + kPriceSeparator.size() + 1, kOrderAmountWidth);
    } else if (line.startsWith(kPriceSeparator.sliced(2))) {
        // Neither quantity nor name: the trimming took the separator's two blanks as well.
        amount = MidView(line, kPriceSeparator.size() - 1, kOrderAmountWidth);
    } else {
        // Not in the layout of an order line: read where the order viewer reads.
        quantity = LeftView(line, kOrderQuantityWidth);
        // Fixed columns: the name starts one place after the quantity's width and the amount at
        // its own fixed position.
        name = MidView(line, kOrderQuantityWidth + 1, kOrderNameWidth);
        amount = MidView(line, kOrderAmountPosition, kOrderAmountWidth);
    }
    ArchivedOrderLine parsed;
    // The quantity's text is kept alongside the number so that a non-numeric quantity can still be
    // shown and exported as written.
    parsed.quantityText = trimBlanksView(quantity).toString();
    parsed.quantity = readQuantity(parsed.quantityText);
    parsed.name = trimBlanksView(name).toString();
    parsed.amountText = trimBlanksView(amount).toString();
    // Every field is trimmed before reading, so the amount rule sees only the figure itself.
    parsed.amount = readTakingsAmount(parsed.amountText);
    return parsed;
}

// ---- Period and names -------------------------------------------------------------------

TakingsPeriod quickPeriod(QuickPeriod choice, QDate today)
{
    // The first of the month anchors both month choices, and addDays(-1) from it gives the
    // previous month's last day whatever that month's length.
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (choice) {
    case QuickPeriod::Today:
        break;
    case QuickPeriod::Yesterday:
        return {today.addDays(-1), today.addDays(-1)};
    case QuickPeriod::LastSevenDays:
        // Seven days counting today: today minus 6 through today, both ends included.
        return {today.addDays(-6), today};
    case QuickPeriod::ThisMonth:
        return {firstOfMonth, today};
    case QuickPeriod::LastMonth:
        // From day 1 of the previous month to the day before this month's first, so the range
        // covers exactly one whole month.
        return {firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    }
    // Today is reached from its case and also from any value outside the listed ones.
    return {today, today};
}

QString quickPeriodLabel(QuickPeriod choice)
{
    switch (choice) {
    case QuickPeriod::Today:
        break;
    case QuickPeriod::Yesterday:
        return QStringLiteral("Ieri");
    case QuickPeriod::LastSevenDays:
        return QStringLiteral("Ultimi 7 giorni");
    case QuickPeriod::ThisMonth:
        return QStringLiteral("Questo mese");
    case QuickPeriod::LastMonth:
        return QStringLiteral("Mese scorso");
    }
    // As in quickPeriod, Today and any unlisted value share this fallback.
    return QStringLiteral("Oggi");
}

namespace {

const QString &archivePrefix()
{
    // Built once on first use and shared; callers compare names against it case-insensitively.
    static const QString prefix = QStringLiteral("Comanda al tavolo ");
    return prefix;
}

// " del giorno dd.mm.yyyy alle ore hh.mm.ss.eur": the fixed tail of every archive name.
constexpr qsizetype kNameTail = 44;

// The date and time an archive name carries, read by position; false for any other name.
bool readNameMoment(QStringView fileName, QDate &date, QTime &time)
{
    // The shortest possible name is the prefix, a table of at least one character, and the fixed
    // tail. Anything shorter, or without the prefix, is not an archive name.
    if (fileName.size() < archivePrefix().size() + 1 + kNameTail
        || !fileName.startsWith(archivePrefix(), Qt::CaseInsensitive))
        return false;
    const QStringView tail = fileName.last(kNameTail);
    // Tail layout by offset: " del giorno " fills 0–11, the day is at 12–13, the month at 15–16,
    // the year at 18–21, " alle ore " at 22–31, then hours at 32–33, minutes at 35–36, seconds at
    // 38–39, and the four extension characters at 40–43.
    if (!tail.startsWith(u" del giorno ", Qt::CaseInsensitive)
        || tail.sliced(22, 10).compare(u" alle ore ", Qt::CaseInsensitive) != 0
        || tail.last(4).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
        return false;
    // Reads exactly `digits` ASCII digits starting at `at` into value, then checks that the
    // character right after them is the expected separator. The seconds' separator is the dot that
    // opens the extension.
    const auto number = [&tail](qsizetype at, qsizetype digits, char16_t separatorAfter, int &value) {
        value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (!isAsciiDigit(tail[i]))
                return false;
            value = value * 10 + (tail[i].unicode() - u'0');
        }
        return tail[at + digits] == QChar(separatorAfter);
    };
    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Every field must parse in order; the first failure rejects the whole name without reading
    // further.
    if (!number(12, 2, u'.', day) || !number(15, 2, u'.', month) || !number(18, 4, u' ', year)
        || !number(32, 2, u'.', hours) || !number(35, 2, u'.', minutes) || !number(38, 2, u'.', seconds))
        return false;
    // QDate and QTime reject out-of-range parts such as a 31st day in a 30-day month or hour 24,
    // so such names fall among the unrecognised files.
    date = QDate(year, month, day);
    time = QTime(hours, minutes, seconds);
    return date.isValid() && time.isValid();
}

ArchiveNameParts nameParts(const QString &fileName, QDate date, QTime time)
{
    // The table is whatever lies between the prefix and the tail. This is only meaningful for a
    // name that readNameMoment has accepted, which guarantees a length of at least 1.
    const qsizetype tableLength = fileName.size() - archivePrefix().size() - kNameTail;
    return ArchiveNameParts{fileName, fileName.sliced(archivePrefix().size(), tableLength), date, time};
}

} // namespace

std::optional<ArchiveNameParts> readArchiveName(QStringView fileName)
{
    QDate date;
    QTime time;
    if (!readNameMoment(fileName, date, time))
        return std::nullopt;
    // Parses the date and time first, and only then copies the view into the owned name the parts
    // refer to.
    return nameParts(fileName.toString(), date, time);
}

QStringList listEurFileNames(const QString &programFolder)
{
    // Every entry that is not a folder: the links that lead nowhere and anything else that
    // is not a plain file come too, as the safe reader refuses them and the summary then
    // names them instead of leaving an order out unseen.
    QStringList names;
#ifdef Q_OS_UNIX
    // The folder may hold 40,000 orders and "Oggi" must stay instant: reading the entries
    // directly, and decoding only the names that end in ".eur", takes a fraction of the
    // time of an iterator that makes a file information object for every entry.
    DIR *dir = opendir(QFile::encodeName(programFolder).constData());
    // A folder that cannot be opened yields the same empty list as a folder without orders.
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // The extension is checked on the raw bytes, so names are decoded only for entries that
        // are kept.
        if (name.size() < 4 || QLatin1StringView(name.last(4)).compare(kArchiveExtension, Qt::CaseInsensitive) != 0)
            continue;
        bool folder = entry->d_type == DT_DIR;
        // Some file systems report DT_UNKNOWN, and a link may lead to a folder, so both are
        // checked with a following stat. A link whose target is missing fails the stat and is kept
        // as a non-folder.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat status;
            folder = fstatat(dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (!folder)
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
#else
    // Files, System and Hidden together approach the Unix branch's rule: every entry except
    // folders and the dot entries.
    QDirIterator it(programFolder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(kArchiveExtension, Qt::CaseInsensitive))
            names.append(name);
    }
#endif
    return names;
}

PeriodFiles selectPeriodFiles(const QStringList &eurNames, const TakingsPeriod &period)
{
    PeriodFiles files;
    // A name that is not archive-shaped is listed whatever the period. An archive-shaped name
    // outside the period is dropped silently.
    for (const QString &name : eurNames) {
        QDate date;
        QTime time;
        if (!readNameMoment(name, date, time))
            files.otherNames.append(name);
        else if (period.contains(date))
            files.orders.append(nameParts(name, date, time));
    }
    // Orders are sorted chronologically; two orders of the same second are ordered by file name,
    // so the order is the same on every run.
    std::sort(files.orders.begin(), files.orders.end(), [](const ArchiveNameParts &a, const ArchiveNameParts &b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.time != b.time)
            return a.time < b.time;
        return compareListText(a.fileName, b.fileName) < 0;
    });
    sortListEntries(files.otherNames);
    return files;
}

PeriodFiles listPeriodFiles(const QString &programFolder, const TakingsPeriod &period)
{
    return selectPeriodFiles(listEurFileNames(programFolder), period);
}

QDate latestOrderDay(const QStringList &eurNames, QDate notAfter)
{
    QDate latest;
    for (const QString &name : eurNames) {
        QDate date;
        QTime time;
        // An invalid notAfter sets no upper bound. If no name qualifies, latest stays an invalid
        // QDate.
        if (readNameMoment(name, date, time) && (!notAfter.isValid() || date <= notAfter)
            && (!latest.isValid() || date > latest))
            latest = date;
    }
    return latest;
}

QString noOrdersTodayText(QDate latestDay)
{
    return QStringLiteral("Nessuna comanda oggi \u2014 vedi l'ultima giornata con comande: ")
           + formatOrderDate(latestDay);
}

// ---- Course categories ------------------------------------------------------------------

namespace {

// The name of the category's price list without "Listino_" and ".lst": "Secondi Carne"
// says more in a table than the key "Carne".
QString categoryName(const CourseCategory &category)
{
    QString name = category.priceListFile;
    // Every occurrence of "Listino_" is removed, and chop(4) drops the last four characters, the
    // extension. For example, "Listino_Secondi_Carne.lst" becomes "Secondi_Carne", then the
    // underscores become blanks.
    name.remove(QStringLiteral("Listino_")).chop(4);
    return name.replace(u'_', u' ');
}

} // namespace

CourseCategoryLookup CourseCategoryLookup::fromFolder(const QString &programFolder)
{
    CourseCategoryLookup lookup;
    const auto categories = courseCategories();
    // The category index stored for a dish is its place in courseCategories(); categoryOf and
    // TakingsTally both rely on that order.
    for (int index = 0; index < static_cast<int>(categories.size()); ++index) {
        const CourseCategory &category = categories[static_cast<std::size_t>(index)];
        const TextFileRead read = readListFileChecked(priceListPath(programFolder, category));
        // A list that fails to read or is cut at a nul is recorded for the summary, but whatever
        // lines the read returned are still walked below.
        if (read.status == FileReadStatus::Unreadable || read.status == FileReadStatus::TooBig || read.cutAtNul)
            lookup.m_unreadableLists.append(category.priceListFile);
        for (const QString &line : read.lines) {
            const QString dish = priceListLineName(line);
            // A dish named in several lists belongs to the first category, in courseCategories
            // order, that names it.
            if (!dish.isEmpty() && !lookup.m_categoryOfDish.contains(dish))
                lookup.m_categoryOfDish.insert(dish, index);
        }
    }
    return lookup;
}

QString CourseCategoryLookup::categoryOf(const QString &dish) const
{
    // The lookup is by exact dish name and is case-sensitive. A dish found in no readable list
    // falls into kOtherCourseCategory.
    const auto found = m_categoryOfDish.constFind(dish);
    if (found == m_categoryOfDish.constEnd())
        return kOtherCourseCategory.toString();
    return categoryName(courseCategories()[static_cast<std::size_t>(*found)]);
}

QStringList CourseCategoryLookup::categoryNames()
{
    QStringList names;
    // The names follow courseCategories order, with the other-course category appended last. This
    // gives one slot per possible result of categoryOf, which TakingsTally indexes by.
    for (const CourseCategory &category : courseCategories())
        names.append(categoryName(category));
    names.append(kOtherCourseCategory.toString());
    return names;
}

// ---- The summary ------------------------------------------------------------------------

qsizetype TakingsSummary::problemFileCount() const
{
    // Counts distinct files, so an order with three bad lines counts as one.
    QSet<QString> files;
    for (const TakingsProblem &problem : problems)
        files.insert(problem.fileName);
    return files.size();
}

namespace {

// The bound of the sum of the magnitudes of every line a summary counts: what 64 bits hold in
// ten-thousandths, more than 900,000 lines of the largest amount a line may carry.
constexpr Money kMagnitudesLimit = Money::fromTenThousandths(std::numeric_limits<qint64>::max());

QString amountProblemReason(AmountRead status)
{
    // Read and NotMoney both fall to the generic text; addOrder never passes Read.
    switch (status) {
    case AmountRead::TooManyDecimals:
        return QStringLiteral("importo con più di quattro decimali");
    case AmountRead::TooLarge:
        return QStringLiteral("importo fuori misura");
    case AmountRead::Read:
    case AmountRead::NotMoney:
        break;
    }
    return QStringLiteral("importo non leggibile");
}

// Builds the summary as the orders are read, one at a time.
class TakingsTally
{
public:
    // The lookup reads every price list once per summary, before any order is tallied.
    TakingsTally(const QString &programFolder, const TakingsPeriod &period)
        : m_lookup(CourseCategoryLookup::fromFolder(programFolder)),
          m_categoryNames(CourseCategoryLookup::categoryNames())
    {
        m_summary.period = period;
        m_summary.unreadablePriceLists = m_lookup.unreadableLists();
        // One tally slot per category name, aligned by index with m_categoryNames.
        m_categories.resize(m_categoryNames.size());
        // A single-day period gets 24 hourly bars; a longer valid period gets one bar per day,
        // both ends included. An invalid period gets no bars, so addToBar drops every order.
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
        // The order's index is taken before it is appended at the end, so each TakingsLine below
        // can point at it.
        const qsizetype orderIndex = m_summary.orders.size();
        TakingsOrder order{name.fileName, trimBlanks(name.table), name.date, name.time, {}, 0};
        // Row numbers reported in problems are 1-based. A bad line is skipped, but the rest of its
        // order is still counted, so that order's total leaves the skipped line out.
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
            const ArchivedOrderLine line = parseArchivedOrderLine(text);
            if (line.amount.status != AmountRead::Read) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, text,
                           amountProblemReason(line.amount.status));
                continue;
            }
            // A note is skipped only after its amount has been checked, so a note with an
            // unreadable amount is still reported.
            if (line.isNote())
                continue;
            // Every sum of the summary adds up some of the lines, so none can leave the bound
            // while the sum of all their magnitudes stays within it.
            const Money magnitudes = m_magnitudes + line.amount.amount.magnitude();
            // m_magnitudes is the running sum of absolute line amounts. A line that would push it
            // past the bound is reported as too large and left out of every sum, while later,
            // smaller lines may still fit.
            if (magnitudes > kMagnitudesLimit) {
                addProblem(TakingsProblemKind::UnreadableAmount, name.fileName, row + 1, text,
                           amountProblemReason(AmountRead::TooLarge));
                continue;
            }
            m_magnitudes = magnitudes;
            // A line without a numeric quantity adds its amount but contributes nothing to dish
            // and category quantities.
            if (!line.quantity)
                m_summary.quantityNotices.append(QuantityNotice{name.fileName, row + 1, text});
            const qsizetype dish = dishIndex(line.name);
            DishTakings &dishTakings = m_summary.dishes[dish];
            // m_dishCategory always holds a valid slot, because categoryOf only returns names that
            // appear in m_categoryNames.
            CategoryTally &category = m_categories[m_dishCategory[dish]];
            dishTakings.amount += line.amount.amount;
            category.amount += line.amount.amount;
            category.used = true;
            if (line.quantity) {
                dishTakings.quantity += *line.quantity;
                category.quantity += *line.quantity;
            }
            order.amount += line.amount.amount;
            ++order.lineCount;
            // The quantity text is stored only when no number could be read, for the CSV to show
            // as written.
            m_summary.lines.append(TakingsLine{orderIndex, dish, line.quantity.value_or(0), line.quantity.has_value(),
                                               line.quantity ? QString() : line.quantityText, line.amount.amount});
        }
        // The takings total is the sum of order totals, so it includes exactly the counted lines.
        m_summary.takings += order.amount;
        addToBar(order);
        addToTable(order);
        m_summary.orders.append(std::move(order));
    }

    // Must be called once, after the last addOrder. It moves the summary out, and sortDishes
    // leaves m_dishes and m_dishCategory holding the old places, so nothing can be added
    // afterwards.
    TakingsSummary finish()
    {
        sortDishes();
        // Categories with no counted line are left out. The rest keep the courseCategories order,
        // with the other-course category last.
        for (qsizetype i = 0; i < m_categories.size(); ++i) {
            if (m_categories[i].used)
                m_summary.categories.append(
                    CategoryTakings{m_categoryNames[i], m_categories[i].quantity, m_categories[i].amount});
        }
        // A stable sort, so tables whose names compare equal keep the order in which they were
        // first met.
        std::stable_sort(m_summary.tables.begin(), m_summary.tables.end(),
                         [](const TableTakings &a, const TableTakings &b) { return listTextLess(a.table, b.table); });
        return std::move(m_summary);
    }

    // Gives the caller write access before finish, to set the unrecognised files and the progress
    // count.
    TakingsSummary &summary() { return m_summary; }

private:
    struct CategoryTally
    {
        bool used = false;
        qint64 quantity = 0;
        Money amount;
    };

    // The first sight of a name appends a dish with its category. Names are matched exactly, so
    // unlike tables, differing case makes separate dishes.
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
        // The bar index is the order's hour for a single-day period, and otherwise the number of
        // days since period.from.
        const qint64 index = period.isOneDay() ? order.time.hour() : period.from.daysTo(order.date);
        // An order outside the bars is counted everywhere else but drawn nowhere; this can happen
        // when the files handed in do not match the period.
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
        // The key is case-folded, while the shown name keeps the spelling of the first order met
        // for that table.
        auto found = m_tables.constFind(key);
        if (found == m_tables.constEnd()) {
            found = m_tables.insert(key, m_summary.tables.size());
            m_summary.tables.append(TableTakings{order.table, {}, {}});
        }
        TableTakings &table = m_summary.tables[*found];
        table.fileNames.append(order.fileName);
        table.amount += order.amount;
    }

    // Sorts dishes by quantity (high first), then amount (high first), then name, and rewrites
    // every line's dish index to match. Worked example: dishes [A qty 2, B qty 5] give the order
    // [1, 0], so newIndex[1] = 0 and newIndex[0] = 1, and a line pointing at A (0) then points at
    // 1.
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
        // newIndex maps each old place to the new one and is filled in the same pass that moves
        // the dishes into sorted order.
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
    // Dish name to index in m_summary.dishes, valid until sortDishes runs.
    QHash<QString, qsizetype> m_dishes;
    // Parallel to m_summary.dishes before sorting: each dish's slot in m_categories.
    QList<qsizetype> m_dishCategory;
    // Case-folded table name to index in m_summary.tables.
    QHash<QString, qsizetype> m_tables;
    Money m_magnitudes;
};

} // namespace

TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const PeriodFiles &files,
                                const JobControl &control)
{
    TakingsTally tally(programFolder, period);
    tally.summary().unrecognisedFiles = files.otherNames;
    const QDir folder(programFolder);
    const qsizetype total = files.orders.size();
    for (qsizetype i = 0; i < total; ++i) {
        // Cancelling throws away the partial tally. The returned summary carries only the period,
        // the flag and the number of files fully handled, i, before this one.
        if (control.cancelled()) {
            TakingsSummary cancelled;
            cancelled.period = period;
            cancelled.cancelled = true;
            cancelled.filesRead = i;
            return cancelled;
        }
        const ArchiveNameParts &name = files.orders[i];
        const TextFileRead read = readArchiveFileChecked(folder.filePath(name.fileName));
        switch (read.status) {
        case FileReadStatus::Missing:
            // A file that has gone missing still counts toward filesRead and progress.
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
            // The reported line number is one past the lines read, which is the line holding the
            // nul. The lines before it are still tallied below.
            if (read.cutAtNul)
                tally.addProblem(
                    TakingsProblemKind::CutAtNul, name.fileName, read.lines.size() + 1, {},
                    QStringLiteral("il file contiene un carattere nullo: le righe seguenti non sono lette"));
            const bool hasLines =
                std::any_of(read.lines.begin(), read.lines.end(), [](const QString &line) { return !line.isEmpty(); });
            // A file with only blank lines is an empty-file problem. The exception is a file cut
            // at a nul, which already has a problem and is not reported twice.
            if (hasLines)
                tally.addOrder(name, read.lines);
            else if (!read.cutAtNul)
                tally.addProblem(TakingsProblemKind::EmptyFile, name.fileName, 0, {},
                                 QStringLiteral("il file non contiene righe"));
            break;
        }
        }
        // filesRead is advanced after each file, so it stays correct even if a later cancellation
        // discards the tally.
        tally.summary().filesRead = i + 1;
        control.report(i + 1, total);
    }
    return tally.finish();
}

TakingsSummary summariseTakings(const QString &programFolder, const TakingsPeriod &period, const JobControl &control)
{
    // Lists the folder now and keeps only the period's orders before summarising.
    return summariseTakings(programFolder, period, listPeriodFiles(programFolder, period), control);
}

QString unreadableOrdersText(qsizetype files)
{
    // Singular and plural Italian wording, chosen on an exact count of 1.
    return files == 1 ? QStringLiteral("1 comanda con righe non leggibili")
                      : QStringLiteral("%1 comande con righe non leggibili").arg(files);
}

QString unrecognisedFilesText(qsizetype files)
{
    return files == 1 ? QStringLiteral("1 file non riconosciuto come comanda")
                      : QStringLiteral("%1 file non riconosciuti come comande").arg(files);
}

QString quantityNoticesText(qsizetype lines)
{
    return lines == 1 ? QStringLiteral("1 riga con quantità non numerica: conta nell'incasso ma non nelle quantità")
                      : QStringLiteral("%1 righe con quantità non numerica: contano nell'incasso ma non nelle quantità")
                            .arg(lines);
}

// ---- Export and print -------------------------------------------------------------------

namespace {

// The amounts of the CSV are the stored ones, to the ten-thousandth; the screen and the
// printout round to the cent. The heading says which the file holds.
const QString &exactAmountHeading()
{
    static const QString heading = QStringLiteral("importo (esatto, fino a 4 decimali)");
    return heading;
}

} // namespace

// One row per counted line, with the amount at full stored precision. Text fields go through
// csvTextField, while dates, times, numbers and file names are written as they are. The summary
// must be finished, because the rows follow the line-to-order and line-to-dish indexes.
QByteArray takingsLinesCsv(const TakingsSummary &summary)
{
    QList<QStringList> rows;
    rows.reserve(summary.lines.size() + 1);
    rows.append({QStringLiteral("data"), QStringLiteral("ora"), QStringLiteral("tavolo"), QStringLiteral("quantità"),
                 QStringLiteral("piatto"), exactAmountHeading(), QStringLiteral("portata"), QStringLiteral("file")});
    for (const TakingsLine &line : summary.lines) {
        // line.order and line.dish index into the finished summary's lists; after sortDishes these
        // point at the sorted dishes.
        const TakingsOrder &order = summary.orders[line.order];
        const DishTakings &dish = summary.dishes[line.dish];
        rows.append({formatOrderDate(order.date), formatOrderTime(order.time), csvTextField(order.table),
                     line.hasQuantity ? QString::number(line.quantity) : csvTextField(line.quantityText),
                     csvTextField(dish.name), line.amount.text(), csvTextField(dish.category), order.fileName});
    }
    return csvDocument(rows);
}

// One row per dish in sorted order, with its share of the whole takings.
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
    // A year-first date, so exported file names sort chronologically.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString takingsCsvFileName(const TakingsPeriod &period)
{
    // Both period ends appear in the name, so a single day repeats its date.
    return QStringLiteral("Incassi_") + fileDate(period.from) + u'_' + fileDate(period.to) + QStringLiteral(".csv");
}

QString dishesCsvFileName(const TakingsPeriod &period)
{
    return QStringLiteral("Incassi_piatti_") + fileDate(period.from) + u'_' + fileDate(period.to)
           + QStringLiteral(".csv");
}

QString takingsPrintTitle(const TakingsPeriod &period)
{
    return QStringLiteral("Riepilogo incassi dal ") + formatOrderDate(period.from) + QStringLiteral(" al ")
           + formatOrderDate(period.to);
}

namespace {

QString rightAligned(const QString &text, qsizetype width)
{
    // Text at least as long as the width is returned unchanged, never cut.
    const qsizetype length = characterCount(text);
    return length >= width ? text : QString(width - length, u' ') + text;
}

QString shareColumn(const Money &part, const Money &whole)
{
    // An empty share gives an empty cell rather than a lone " %".
    const QString share = part.shareText(whole);
    return share.isEmpty() ? QString() : share + QStringLiteral(" %");
}

// A printed table: the first column a name, the others figures aligned on the right, each
// figure column as wide as its widest text and the gap before it; the name takes the rest
// of the line, so the table spans the page.
class PrintedTable
{
public:
    explicit PrintedTable(QStringList headings) : m_headings(std::move(headings)) {}

    void addRow(QStringList cells) { m_rows.append(std::move(cells)); }

    // Column 0 is not measured. Each figure column gets its widest cell plus the 3-character gap,
    // and the name takes the rest, but never less than 20. For example, figure widths 8, 10 and 6
    // take (8+3)+(10+3)+(6+3) = 33, leaving the print width minus 33 for names.
    void appendTo(TakingsPrintout &printout) const
    {
        constexpr qsizetype kGap = 3;
        QList<qsizetype> widths(m_headings.size(), 0);
        const auto measure = [&widths](const QStringList &cells) {
            for (qsizetype c = 1; c < cells.size(); ++c)
                widths[c] = std::max(widths[c], characterCount(cells[c]));
        };
        measure(m_headings);
        for (const QStringList &row : m_rows)
            measure(row);
        qsizetype figures = 0;
        for (qsizetype c = 1; c < widths.size(); ++c)
            figures += widths[c] + kGap;
        const qsizetype nameWidth = std::max<qsizetype>(kTakingsPrintWidth - figures, 20);
        const auto line = [&](const QStringList &cells) {
            // cells.value returns empty text for a missing cell, so a short row still lines up.
            QString text = FitField(cells.value(0), nameWidth);
            for (qsizetype c = 1; c < widths.size(); ++c)
                text += rightAligned(cells.value(c), widths[c] + kGap);
            // A table whose last column is empty in a row (no share) ends with blanks: none.
            while (text.endsWith(u' '))
                text.chop(1);
            return text;
        };
        TakingsPrintTable table;
        // The table records the indexes of its heading line and its last line in printout.lines.
        // An empty table still gets its heading, and then lastLine equals headingLine.
        table.headingLine = printout.lines.size();
        printout.lines.append(line(m_headings));
        for (const QStringList &row : m_rows)
            printout.lines.append(line(row));
        table.lastLine = printout.lines.size() - 1;
        printout.tables.append(table);
    }

private:
    QStringList m_headings;
    QList<QStringList> m_rows;
};

} // namespace

TakingsPrintout takingsPrintout(const TakingsSummary &summary)
{
    const QString euro = QStringLiteral("\u20AC ");
    // Labels are fitted to 20 characters, so every headline value starts in the same column.
    const auto figure = [](QStringView label, const QString &value) { return FitField(label, 20) + value; };
    TakingsPrintout printout;
    QStringList &lines = printout.lines;
    lines = QStringList{kTakingsFiscalNote.toString(), QString()};
    lines.append(figure(u"Incasso", euro + summary.takings.centsText()));
    lines.append(figure(u"Comande", QString::number(summary.orderCount())));
    lines.append(figure(u"Scontrino medio", euro + summary.average().centsText()));
    lines.append(figure(u"Tavoli serviti", QString::number(summary.tableCount())));
    // One warning line counts files with problems; the entries that follow list every problem, so
    // one file may appear more than once.
    if (!summary.problems.isEmpty())
        lines.append(QStringLiteral("Attenzione: ") + unreadableOrdersText(summary.problemFileCount()));
    for (const TakingsProblem &problem : summary.problems) {
        // The name and the reason on lines of their own: a name alone may take 112 characters.
        lines.append(QStringLiteral("  ") + problem.fileName);
        lines.append(QStringLiteral("    ")
                     + (problem.lineNumber > 0 ? QStringLiteral("riga %1: ").arg(problem.lineNumber) : QString())
                     + problem.reason);
    }
    if (!summary.quantityNotices.isEmpty())
        lines.append(QStringLiteral("Attenzione: ") + quantityNoticesText(summary.quantityNotices.size()));
    if (!summary.unrecognisedFiles.isEmpty()) {
        lines.append(QStringLiteral("Attenzione: ") + unrecognisedFilesText(summary.unrecognisedFiles.size())
                     + QStringLiteral(", non letti"));
        for (const QString &name : summary.unrecognisedFiles)
            lines.append(QStringLiteral("  ") + name);
    }

    lines.append(QString());
    lines.append(QStringLiteral("PER PORTATA"));
    lines.append(kTakingsCategoriesNote.toString());
    PrintedTable categories(
        {QStringLiteral("Portata"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    for (const CategoryTakings &category : summary.categories)
        categories.addRow({category.category, QString::number(category.quantity), category.amount.centsText(),
                           shareColumn(category.amount, summary.takings)});
    // Each table is appended right after its heading lines, because appendTo records line
    // positions as they stand at that moment.
    categories.appendTo(printout);

    lines.append(QString());
    lines.append(QStringLiteral("PIATTI PIÙ VENDUTI"));
    PrintedTable dishes(
        {QStringLiteral("Piatto"), QStringLiteral("Quantità"), QStringLiteral("Importo"), QStringLiteral("Quota")});
    for (const DishTakings &dish : summary.dishes)
        dishes.addRow({dish.name, QString::number(dish.quantity), dish.amount.centsText(),
                       shareColumn(dish.amount, summary.takings)});
    dishes.appendTo(printout);

    lines.append(QString());
    lines.append(QStringLiteral("PER TAVOLO"));
    PrintedTable tables({QStringLiteral("Tavolo"), QStringLiteral("Comande"), QStringLiteral("Importo")});
    for (const TableTakings &table : summary.tables)
        tables.addRow({table.table, QString::number(table.fileNames.size()), table.amount.centsText()});
    tables.appendTo(printout);
    return printout;
}

QStringList takingsPrintLines(const TakingsSummary &summary)
{
    // Gives the lines alone, leaving out the table positions of the printout.
    return takingsPrintout(summary).lines;
}

} // namespace brisella
