#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// The one reader of archive file names: "Comanda al tavolo <table> del giorno dd.mm.yyyy alle
// ore hh.mm.ss.eur", read by position and without regard to case, as Windows matches names.
// It runs on every name of a folder that may hold tens of thousands of orders, so it reads
// the fixed tail in place, with no regular expression and nothing allocated until a caller
// asks for the table.
namespace brisella {

inline constexpr QStringView kArchiveExtension = QStringView(u".eur");

// The six numbers of a name's tail as they stand: digits in the right places are enough,
// whether or not they make a day and a time that exist.
struct ArchiveNameFields
{
    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    QStringView table; // into the name read; at least one character

    // yyyymmddhhmmss, larger for a later moment: the order of the archive list.
    qint64 sortKey() const
    {
        return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hours) * 100 + minutes) * 100 + seconds;
    }
};

// The fields of a name of the archive's pattern, or nothing for any other name.
std::optional<ArchiveNameFields> readArchiveNameFields(QStringView fileName);

// An order as its archive name carries it.
struct ArchiveName
{
    QString fileName;
    QString table; // as in the name
    QDate date;
    QTime time;
};

// The order a name stands for: the pattern, and a day and a time that exist. What the
// archive holds is what the order screen wrote, always a real moment; a name with
// "31.02.2026" or "24.00.00" was made by hand and is no order (the takings name it apart
// as a file they do not recognise, the search matches it by its whole name).
std::optional<ArchiveName> parseArchiveName(QStringView fileName);

// The same without the copies, for a pass over a whole folder: false for any name that
// parseArchiveName refuses.
bool readArchiveNameMoment(QStringView fileName, QDate &date, QTime &time);

} // namespace brisella
