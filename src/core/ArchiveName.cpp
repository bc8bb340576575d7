#include "core/ArchiveName.h"

namespace brisella {

namespace {

constexpr QStringView kPrefix = u"Comanda al tavolo ";
// " del giorno dd.mm.yyyy alle ore hh.mm.ss.eur": the fixed tail of every name.
constexpr qsizetype kTail = 44;

// The digits at tail[at, at + count) followed by separatorAfter, as a number; -1 otherwise.
int number(QStringView tail, qsizetype at, qsizetype count, char16_t separatorAfter)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = tail[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return tail[at + count] == QChar(separatorAfter) ? value : -1;
}

// Whether text is word without regard to case, as Qt compares without regard to case. Every
// name of the folder passes here, nearly all of ASCII: those are compared as they stand, only
// a name with other characters where the words stand goes to Qt's comparison.
bool sameWords(QStringView text, QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return text.first(word.size()).compare(word, Qt::CaseInsensitive) == 0;
        const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
        const char16_t w = word[i].unicode();
        if (lower != (w >= u'A' && w <= u'Z' ? static_cast<char16_t>(w + (u'a' - u'A')) : w))
            return false;
    }
    return true;
}

} // namespace

std::optional<ArchiveNameFields> readArchiveNameFields(QStringView fileName)
{
    if (fileName.size() < kPrefix.size() + 1 + kTail || !sameWords(fileName, kPrefix))
        return std::nullopt;
    const QStringView tail = fileName.last(kTail);
    if (!sameWords(tail, u" del giorno ") || !sameWords(tail.sliced(22), u" alle ore ")
        || !sameWords(tail.last(4), kArchiveExtension))
        return std::nullopt;
    ArchiveNameFields fields;
    fields.day = number(tail, 12, 2, u'.');
    fields.month = number(tail, 15, 2, u'.');
    fields.year = number(tail, 18, 4, u' ');
    fields.hours = number(tail, 32, 2, u'.');
    fields.minutes = number(tail, 35, 2, u'.');
    fields.seconds = number(tail, 38, 2, u'.');
    if (fields.day < 0 || fields.month < 0 || fields.year < 0 || fields.hours < 0 || fields.minutes < 0
        || fields.seconds < 0)
        return std::nullopt;
    fields.table = fileName.sliced(kPrefix.size(), fileName.size() - kPrefix.size() - kTail);
    return fields;
}

bool readArchiveNameMoment(QStringView fileName, QDate &date, QTime &time)
{
    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(fileName);
    if (!fields)
        return false;
    date = QDate(fields->year, fields->month, fields->day);
    time = QTime(fields->hours, fields->minutes, fields->seconds);
    return date.isValid() && time.isValid();
}

std::optional<ArchiveName> parseArchiveName(QStringView fileName)
{
    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(fileName);
    if (!fields)
        return std::nullopt;
    const QDate date(fields->year, fields->month, fields->day);
    const QTime time(fields->hours, fields->minutes, fields->seconds);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return ArchiveName{fileName.toString(), fields->table.toString(), date, time};
}

} // namespace brisella
