// Archive file names: an order's header makes a name that reads back as the header, any
// name either reads as a header that makes it again or is not an archive name, the one
// reader of names gives the takings and the archive's header the same answers, and the
// archive listing's order is newest first with the names it does not know last.
#include "FuzzInput.h"

#include "core/ArchiveName.h"
#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/Takings.h"
#include "core/TextHelpers.h"

using namespace brisella;
using brisella::fuzz::check;

namespace {

QString twoDigits(std::uint8_t b, int modulo)
{
    return QStringLiteral("%1").arg(b % modulo, 2, 10, QLatin1Char('0'));
}

// yyyymmddhhmmss of a header as read from a name.
QString moment(const OrderHeader &header)
{
    return header.date.mid(6, 4) + header.date.mid(3, 2) + header.date.left(2) + header.time.left(2)
           + header.time.mid(3, 2) + header.time.mid(6, 2);
}

void checkHeader(fuzz::Input &input)
{
    const QString table = input.text();
    const QString date = twoDigits(input.byte(), 32) + u'/' + twoDigits(input.byte(), 13) + u'/'
                         + QStringLiteral("%1").arg(1990 + input.byte() % 80);
    const QString time =
        twoDigits(input.byte(), 24) + u':' + twoDigits(input.byte(), 60) + u':' + twoDigits(input.byte(), 60);
    if (trimBlanks(table).isEmpty() || !isValidTableName(trimBlanks(table)))
        return;
    const QString name = archiveFileName({table, date, time});
    const std::optional<OrderHeader> parsed = parseArchiveFileName(name);
    check(parsed.has_value(), "the name of a savable order is an archive name", fuzz::shown(name));
    check(parsed->table == trimBlanks(table) && parsed->date == date && parsed->time == time,
          "the name gives back the trimmed table, the date and the time",
          fuzz::shown(name) + QStringLiteral(" -> ") + fuzz::shown(parsed->table));
    check(!name.contains(u'/') && !name.contains(u'\\'), "an archive name stays in its folder", fuzz::shown(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    checkHeader(input);

    QStringList names;
    while (!input.atEnd() && names.size() < 64)
        names.append(input.text());

    for (const QString &name : names) {
        // One reader of names: its fields are the header's texts, and only a day or a time that
        // does not exist sets an order's name apart from a name of the pattern.
        const std::optional<ArchiveNameFields> fields = readArchiveNameFields(name);
        const std::optional<ArchiveName> order = parseArchiveName(name);
        check(fields.has_value() == parseArchiveFileName(name).has_value(),
              "the header is read from every name of the pattern", fuzz::shown(name));
        check(!order || fields, "an order's name is of the pattern", fuzz::shown(name));
        QDate date;
        QTime time;
        check(readArchiveNameMoment(name, date, time) == order.has_value()
                  && (!order || (date == order->date && time == order->time)),
              "the moment alone is the order's", fuzz::shown(name));

        // Whatever the takings count as an order, the archive's header reads the same table,
        // date and time.
        if (const std::optional<ArchiveNameParts> parts = readArchiveName(name)) {
            const std::optional<OrderHeader> same = parseArchiveFileName(name);
            check(same.has_value(), "a name the takings read is an archive name", fuzz::shown(name));
            check(same->table == parts->table && same->date == formatOrderDate(parts->date)
                      && same->time == formatOrderTime(parts->time),
                  "the takings read the archive's table, date and time", fuzz::shown(name));
        }
        // Names with the table as the archive writes it: trimmed and fit for a file name.
        const std::optional<OrderHeader> header = parseArchiveFileName(name);
        if (header && header->table == trimBlanks(header->table) && isValidTableName(header->table)) {
            check(archiveFileName(*header).compare(name, Qt::CaseInsensitive) == 0,
                  "a parsed name is made again from its header", fuzz::shown(name));
        }
    }

    QStringList sorted = names;
    sortArchiveFiles(sorted);
    QStringList a = sorted, b = names;
    a.sort();
    b.sort();
    check(a == b, "sorting keeps every name once");
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        const std::optional<OrderHeader> first = parseArchiveFileName(sorted[i]);
        const std::optional<OrderHeader> second = parseArchiveFileName(sorted[i + 1]);
        const QString pair = fuzz::shown(sorted[i]) + QStringLiteral(" before ") + fuzz::shown(sorted[i + 1]);
        if (!first) {
            check(!second, "names the archive does not write come last", pair);
            check(compareListText(sorted[i], sorted[i + 1]) <= 0, "unknown names stand in list order", pair);
            continue;
        }
        if (!second)
            continue;
        const QString m1 = moment(*first), m2 = moment(*second);
        check(m1 >= m2, "newer orders come first", pair);
        if (m1 == m2)
            check(compareListText(sorted[i], sorted[i + 1]) <= 0, "orders of one second stand in list order", pair);
    }
    return 0;
}
