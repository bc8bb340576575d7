#pragma once

#include "core/TextFile.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

// The price lists and the table list: one entry per line, each price-list line
// a fixed-width name, the separator "  € " and a fixed-width price.
namespace brisella {

inline constexpr qsizetype kPriceListNameWidth = 50;
inline constexpr qsizetype kPriceListPriceWidth = 12;
inline constexpr qsizetype kTableNameMaxLength = 50;
inline constexpr QStringView kPriceSeparator = QStringView(u"  \u20AC ");
inline constexpr QStringView kTableListFile = QStringView(u"Elenco_Tavoli.lst");
// The quick notes for the kitchen, kept with the table list's format and rules.
inline constexpr QStringView kKitchenNotesListFile = QStringView(u"Elenco_Varianti.lst");

// Reading: every line trimmed, blank lines kept; an unreadable file is an empty list.
QStringList readListFile(QIODevice &device);
QStringList readListFile(const QString &path);
// The same for the screens that rewrite a list, which must know whether the file was
// there, read whole, refused, too big, or cut short by a NUL.
TextFileRead readListFileChecked(const QString &path);

// Writing: exactly these entries, CR LF after each; an empty list is an empty file.
// The file is replaced atomically, so a failed write leaves the previous one whole.
bool writeListFile(QIODevice &device, const QStringList &entries);
bool writeListFile(const QString &path, const QStringList &entries);

// FitField(name, 50) + "  € " + FitField(price, 12).
QString buildPriceListLine(QStringView name, QStringView price);
// Characters 1-50, trimmed.
QString priceListLineName(QStringView line);
// Characters 55-66, trimmed.
QString priceListLinePrice(QStringView line);

// The one ordering of every sorted list on the screens: letters a-z compare as
// A-Z, every other character by its code, and a text sorts before its extensions.
int compareListText(QStringView a, QStringView b);
inline bool listTextLess(QStringView a, QStringView b)
{
    return compareListText(a, b) < 0;
}

// Sorts entries in place with the list ordering (stable, so equal texts keep their order).
void sortListEntries(QStringList &entries);

} // namespace brisella
