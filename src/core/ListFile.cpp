#include "core/ListFile.h"

#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

QStringList readListFile(QIODevice &device)
{
    return readTextLines(device);
}

QStringList readListFile(const QString &path)
{
    return readTextLines(path);
}

TextFileRead readListFileChecked(const QString &path)
{
    return readTextFile(path);
}

bool writeListFile(QIODevice &device, const QStringList &entries)
{
    return writeTextLines(device, entries);
}

bool writeListFile(const QString &path, const QStringList &entries)
{
    return writeTextFile(path, entries);
}

QString buildPriceListLine(QStringView name, QStringView price)
{
    return FitField(name, kPriceListNameWidth) + kPriceSeparator.toString() + FitField(price, kPriceListPriceWidth);
}

QString priceListLineName(QStringView line)
{
    return trimBlanksView(LeftView(line, kPriceListNameWidth)).toString();
}

QString priceListLinePrice(QStringView line)
{
    return trimBlanksView(MidView(line, kPriceListNameWidth + kPriceSeparator.size() + 1, kPriceListPriceWidth))
        .toString();
}

namespace {

char16_t foldAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

} // namespace

int compareListText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAsciiLetter(a[i].unicode());
        const char16_t cb = foldAsciiLetter(b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

void sortListEntries(QStringList &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return listTextLess(a, b); });
}

} // namespace brisella
