// The allergen files: whatever a file holds, every line is either a dish's allergens or a bad
// line kept for the owner to see, and a line read as allergens is written back as a line that
// reads the same.
#include "FuzzInput.h"

#include "core/AllergenFile.h"
#include "core/TextFile.h"

using namespace brisella;
using brisella::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const QByteArray bytes = input.rest().toByteArray();

    bool cutAtNul = false;
    TextFileRead read;
    read.status = FileReadStatus::Read;
    read.lines = splitTextFileLines(bytes, &cutAtNul);
    read.cutAtNul = cutAtNul;
    const AllergenFileRead table = readAllergenLines(read);

    qsizetype blank = 0;
    for (const QString &line : read.lines)
        blank += line.isEmpty() ? 1 : 0;
    check(table.dishes.size() + table.badLines.size() + blank == read.lines.size(),
          "every line is a dish, a bad line or a blank line");
    check(table.dishes.size() == table.byDish.size(), "each dish once");
    for (const BadAllergenLine &bad : table.badLines) {
        check(bad.lineNumber >= 1 && bad.lineNumber <= read.lines.size()
                  && read.lines.at(bad.lineNumber - 1) == bad.text,
              "a bad line is named by its own number", fuzz::shown(bad.text));
    }
    for (const QString &dish : table.dishes) {
        const DishAllergens allergens = table.byDish.value(dish);
        const QString written = buildAllergenLine(dish, allergens);
        const std::optional<AllergenLine> back = parseAllergenLine(written);
        check(back && back->dish == dish && back->allergens == allergens, "a dish's line is written as it reads",
              fuzz::shown(written));
        check(!written.endsWith(u' '), "no written line ends in a blank", fuzz::shown(written));
    }
    if (!bytes.isEmpty() && bytes.size() < 400) {
        // One line on its own, as a hand may have typed it.
        const QString line = decodeTextFile(bytes).split(u'\n').constFirst();
        if (const std::optional<AllergenLine> parsed = parseAllergenLine(line)) {
            check(!parsed->dish.isEmpty(), "a dish has a name");
            check(parseAllergenLine(buildAllergenLine(parsed->dish, parsed->allergens))->allergens == parsed->allergens,
                  "the allergens survive a rewrite", fuzz::shown(line));
        }
    }
    return 0;
}
