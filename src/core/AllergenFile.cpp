/*
 * Names, writes and reads the allergen file that sits beside each price list. buildAllergenLine
 * and parseAllergenLine are the two halves of one line format, so a written line reads back as the
 * same dish and allergens. readAllergenLines runs the parser over a file already read, keeps each
 * dish's first good line in a hash and an ordered name list, and collects every other non-blank
 * line as a bad line for badAllergenLinesMessage.
 */
#include "core/AllergenFile.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/TextHelpers.h"

#include <QDir>

namespace brisella {

namespace {

constexpr QStringView kPriceListPrefix = u"Listino_";
constexpr QStringView kAllergensPrefix = u"Allergeni_";

// Whole numbers 1-14 only: "07" or "+7" are a hand's slip the owner should see, not a guess.
std::optional<int> allergenNumber(QStringView text)
{
    // Shape is checked before the digits: more than two characters or a leading zero fail at once,
    // so "07" and "100" are refused, and a later range check refuses 0 and 15 to 99.
    if (text.isEmpty() || text.size() > 2 || text.front() == u'0')
        return std::nullopt;
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number < 1 || number > kAllergenCount)
        return std::nullopt;
    return number;
}

} // namespace

QString allergensFileName(const CourseCategory &category)
{
    QStringView rest = category.priceListFile;
    // Only a leading "Listino_" is dropped: "Listino_Pizze.lst" gives "Allergeni_Pizze.lst", while
    // a name without it gets the prefix in front of the whole name.
    if (rest.startsWith(kPriceListPrefix))
        rest = rest.sliced(kPriceListPrefix.size());
    return kAllergensPrefix.toString() + rest.toString();
}

QString allergensPath(const QString &programFolder, const CourseCategory &category)
{
    return QDir(programFolder).filePath(allergensFileName(category));
}

QString buildAllergenLine(QStringView dish, const DishAllergens &allergens)
{
    // For allergens 1 and 7, frozen, this gives the fitted name, " | 1,7 |" and " surgelato"; with
    // none held the middle stays empty, " |  |".
    QStringList numbers;
    for (const int number : allergens.numbers())
        numbers.append(QString::number(number));
    // No blank at the end of a line: the readers trim it away, and a line that reads back
    // other than it was written would count as changed at the next merge.
    QString line = FitField(dish, kPriceListNameWidth) + kAllergenFieldSeparator.toString() + numbers.join(u',')
                   + QStringLiteral(" |");
    if (allergens.frozen)
        line += u' ' + kFrozenWord.toString();
    return line;
}

std::optional<AllergenLine> parseAllergenLine(QStringView line)
{
    const QString dish = priceListLineName(line);
    if (dish.isEmpty())
        return std::nullopt;
    // The text after the name field, trimmed, must open with a bar; a line without one there is
    // not an allergen line.
    const QStringView rest = trimBlanksView(MidView(line, kPriceListNameWidth + 1, line.size()));
    if (!rest.startsWith(u'|'))
        return std::nullopt;
    // After the first bar, "1,7 |" splits into "1,7 " and an empty field, and "1,7 | surgelato"
    // into "1,7 " and " surgelato"; a third bar makes more than two fields and the line is
    // refused.
    const QList<QStringView> fields = rest.sliced(1).split(u'|');
    if (fields.size() > 2)
        return std::nullopt;

    AllergenLine read{dish, {}};
    const QStringView numbers = trimBlanksView(fields.at(0));
    if (!numbers.isEmpty()) {
        // Each comma-separated piece must pass allergenNumber, so "1,,7" fails on its empty piece,
        // while a repeated number only sets its bit again.
        for (const QStringView text : numbers.split(u',')) {
            const std::optional<int> number = allergenNumber(trimBlanksView(text));
            if (!number)
                return std::nullopt;
            read.allergens.set(*number, true);
        }
    }
    if (fields.size() == 2) {
        const QStringView mark = trimBlanksView(fields.at(1));
        // The last field may be empty or the frozen word in any letter case; any other word
        // refuses the whole line.
        if (mark.compare(kFrozenWord, Qt::CaseInsensitive) == 0)
            read.allergens.frozen = true;
        else if (!mark.isEmpty())
            return std::nullopt;
    }
    return read;
}

std::optional<DishAllergens> AllergenFileRead::find(const QString &dish) const
{
    const auto found = byDish.constFind(dish);
    if (found == byDish.constEnd())
        return std::nullopt;
    return *found;
}

bool AllergenFileRead::damaged() const
{
    // A Missing file is not damaged: it simply states nothing.
    return read.status == FileReadStatus::Unreadable || read.status == FileReadStatus::TooBig || read.cutAtNul;
}

AllergenFileRead readAllergenLines(const TextFileRead &read)
{
    AllergenFileRead table;
    table.read = read;
    // Counted before the blank-line skip, so the numbers are the file's own 1-based lines.
    int lineNumber = 0;
    for (const QString &line : read.lines) {
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const std::optional<AllergenLine> parsed = parseAllergenLine(line);
        // A second line for a dish already read becomes a bad line, so the first line wins and the
        // hash and the name list hold one entry per dish.
        if (!parsed || table.byDish.contains(parsed->dish)) {
            table.badLines.append({lineNumber, line});
            continue;
        }
        table.byDish.insert(parsed->dish, parsed->allergens);
        table.dishes.append(parsed->dish);
    }
    return table;
}

AllergenFileRead readAllergenFile(const QString &path)
{
    return readAllergenLines(readTextFile(path));
}

QString badAllergenLinesMessage(const QString &fileName, const QList<BadAllergenLine> &badLines)
{
    // A file mangled whole would list hundreds of numbers: the first few say where to look.
    constexpr qsizetype kNamedLines = 10;
    QStringList numbers;
    // With twelve bad lines the message names the first ten line numbers followed by "…".
    for (qsizetype index = 0; index < badLines.size() && index < kNamedLines; ++index)
        numbers.append(QString::number(badLines.at(index).lineNumber));
    if (badLines.size() > kNamedLines)
        numbers.append(QStringLiteral("…"));
    if (badLines.size() == 1)
        return QStringLiteral("Attenzione: nel file %1 non si può leggere la riga %2. Resta nel file così com'è: "
                              "correggerla a mano oppure indicare di nuovo gli allergeni di quel piatto.")
            .arg(fileName, numbers.constFirst());
    return QStringLiteral("Attenzione: nel file %1 non si possono leggere le righe %2. Restano nel file così come "
                          "sono: correggerle a mano oppure indicare di nuovo gli allergeni di quei piatti.")
        .arg(fileName, numbers.join(QStringLiteral(", ")));
}

} // namespace brisella
