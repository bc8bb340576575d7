#pragma once

#include "core/Allergens.h"
#include "core/TextFile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The allergens of one price list's dishes, in a file of their own beside the list
// ("Allergeni_Pizze.lst" beside "Listino_Pizze.lst"), so the twelve price lists keep their
// bytes and older tills read and rewrite them as they always did. Windows-1252, CR LF, one
// line per dish:
//
//     Margherita                                         | 1,7 |
//     Frittura di calamari                               | 1,2,14 | surgelato
//     Acqua naturale                                     |  |
//
// Characters 1-50 hold the dish's name exactly as its price-list line does (same width, same
// fitting), so the lines sort and merge by the same rule as the list's. Then " | ", the
// allergen numbers in order separated by commas (none: empty), " |" and " surgelato" or
// nothing; no line ends in a blank. A dish with a line of no numbers is declared free of the fourteen; a dish without
// a line has its allergens not stated.
namespace brisella {

struct CourseCategory;

// "Allergeni_" and the price list's own name after "Listino_": "Allergeni_Secondi_Carne.lst".
QString allergensFileName(const CourseCategory &category);
QString allergensPath(const QString &programFolder, const CourseCategory &category);

inline constexpr QStringView kAllergenFieldSeparator = QStringView(u" | ");
inline constexpr QStringView kFrozenWord = QStringView(u"surgelato");

QString buildAllergenLine(QStringView dish, const DishAllergens &allergens);

struct AllergenLine
{
    QString dish; // characters 1-50, trimmed
    DishAllergens allergens;
};

// The line read back; nothing when it is not such a line (no separator after the name, a
// number out of 1-14 or not a number, an unknown word in the last field). A blank line is
// nothing as well, but is no fault (see AllergenFileRead).
std::optional<AllergenLine> parseAllergenLine(QStringView line);

// A line of the file that could not be read, with its 1-based line number, for the message
// that names it. Such lines stay in the file: every save keeps them as they are.
struct BadAllergenLine
{
    int lineNumber = 0;
    QString text;
};

struct AllergenFileRead
{
    TextFileRead read; // status, the trimmed lines as read, cut at NUL
    QHash<QString, DishAllergens> byDish;
    // Names in file order, each once (a dish named twice takes its first line; the second
    // counts as a bad line).
    QStringList dishes;
    QList<BadAllergenLine> badLines;

    std::optional<DishAllergens> find(const QString &dish) const;
    // Whether the file is there but could not be read whole (unreadable, too big, cut at NUL).
    bool damaged() const;
};

// Reads the file through the program's safe reader (no links out of the folder, size limit).
// A missing file is an empty table with status Missing.
AllergenFileRead readAllergenFile(const QString &path);
AllergenFileRead readAllergenLines(const TextFileRead &read);

// "Attenzione: il file Allergeni_Pizze.lst contiene righe non leggibili (righe 3, 7): ..."
QString badAllergenLinesMessage(const QString &fileName, const QList<BadAllergenLine> &badLines);

} // namespace brisella
