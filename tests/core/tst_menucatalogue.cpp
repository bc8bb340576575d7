/*
 * Checks the allergen side of the menu: the names and notes of the allergens numbered 1 to 14, the
 * reading and building of one allergen-file line, the file names derived from each course
 * category, and the joining of a price list with its allergen file into one course. An allergen
 * line is a 50-character dish name, a pipe, comma-separated numbers and an optional frozen mark,
 * and parseAllergenLine and buildAllergenLine must give each other's input back. The file tests
 * write raw bytes into a temporary folder and read them through readMenuCourse and
 * readMenuCatalogue, which report bad, repeated or damaged lines as problems and keep going.
 */
#include "core/AllergenFile.h"
#include "core/Allergens.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/MenuCatalogue.h"
#include "core/SafeFile.h"
#include "core/TextHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;

namespace {

// Sets each listed number through set(), so the order of the list does not matter: {14, 1, 2} and
// {1, 2, 14} give equal values.
DishAllergens allergensOf(std::initializer_list<int> numbers, bool frozen = false)
{
    DishAllergens allergens;
    for (const int number : numbers)
        allergens.set(number, true);
    allergens.frozen = frozen;
    return allergens;
}

// Writes exact bytes so each test controls encoding, line endings and stray bytes. A failing
// QVERIFY or QCOMPARE here only returns from this helper, and the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Pads a name to the 50-character name field that price lists and allergen lines share.
// leftJustified does not truncate by default, so a longer name stays whole.
QByteArray padded(const char *name)
{
    return QByteArray(name).leftJustified(50, ' ');
}

} // namespace

class TestMenuCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Names exist only for 1 to 14, so 0 and 15 give empty text. The legend and the notes are
    // zero-based lists: index 11 is allergen 12 and index 7 is allergen 8.
    void namesNotesAndLegend()
    {
        QCOMPARE(allergenName(1), QStringLiteral("cereali contenenti glutine"));
        QCOMPARE(allergenName(8), QStringLiteral("frutta a guscio"));
        QCOMPARE(allergenName(14), QStringLiteral("molluschi"));
        QVERIFY(allergenName(0).isEmpty());
        QVERIFY(allergenName(15).isEmpty());
        QCOMPARE(allergenLegend().value(11), QStringLiteral("12 Anidride solforosa e solfiti"));

        const QStringList notes = allergyNotes();
        QCOMPARE(notes.size(), kAllergenCount);
        QCOMPARE(notes.value(7), QStringLiteral("Allergia: frutta a guscio"));
        // Every note must map back to its own number, so allergyOfNote inverts allergyNotes over
        // the whole range.
        for (int number = 1; number <= kAllergenCount; ++number)
            QCOMPARE(allergyOfNote(notes.value(number - 1)), std::optional<int>(number));
        // Typed by the cashier in other letters and blanks.
        QCOMPARE(allergyOfNote(u"  ALLERGIA:  Frutta a Guscio "), std::optional<int>(8));
        // The blank after the colon may be left out.
        QCOMPARE(allergyOfNote(u"Allergia:latte"), std::optional<int>(7));
        // An allergen name that is not on the list, or a text without the "Allergia:" prefix,
        // gives nullopt rather than a guess.
        QCOMPARE(allergyOfNote(u"Allergia: fragole"), std::nullopt);
        QCOMPARE(allergyOfNote(u"senza latte"), std::nullopt);
    }

    // present is the allergen bitmask, with number n setting bit n-1. So "1,7" gives 0x01 | 0x40 =
    // 0x41, "2,14" gives 0x02 | 0x2000 = 0x2002 and "3" gives 4. In rows that must be refused, the
    // later columns are never read.
    void lineFormat_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("dish");
        QTest::addColumn<int>("present");
        QTest::addColumn<bool>("frozen");

        const QString margherita = QStringLiteral("Margherita").leftJustified(50);
        QTest::newRow("numbers") << margherita + QStringLiteral(" | 1,7 |") << true << "Margherita" << 0x41 << false;
        QTest::newRow("frozen") << margherita + QStringLiteral(" | 2,14 | surgelato") << true << "Margherita" << 0x2002
                                << true;
        QTest::newRow("none") << margherita + QStringLiteral(" |  |") << true << "Margherita" << 0 << false;
        // Blanks around the pipes and the commas are ignored, the mark is matched without regard
        // to letter case, and the numbers may come in any order.
        QTest::newRow("hand spacing") << margherita + QStringLiteral("|7 , 1|SURGELATO") << true << "Margherita" << 0x41
                                      << true;
        QTest::newRow("frozen field left out")
            << margherita + QStringLiteral(" | 3") << true << "Margherita" << 4 << false;
        // The refused rows cover a number outside 1 to 14, zero, a leading zero, a word, an
        // unknown mark, a fourth field, a name shorter than its 50-character field and an
        // all-blank name.
        QTest::newRow("number out of range") << margherita + QStringLiteral(" | 15 |") << false << "" << 0 << false;
        QTest::newRow("zero") << margherita + QStringLiteral(" | 0 |") << false << "" << 0 << false;
        QTest::newRow("leading zero") << margherita + QStringLiteral(" | 07 |") << false << "" << 0 << false;
        QTest::newRow("word") << margherita + QStringLiteral(" | latte |") << false << "" << 0 << false;
        QTest::newRow("unknown mark") << margherita + QStringLiteral(" | 1 | fresco") << false << "" << 0 << false;
        QTest::newRow("extra field") << margherita + QStringLiteral(" | 1 | | x") << false << "" << 0 << false;
        QTest::newRow("name not padded") << QStringLiteral("Margherita | 1,7 |") << false << "" << 0 << false;
        QTest::newRow("no name") << QString(50, u' ') + QStringLiteral(" | 1 |") << false << "" << 0 << false;
    }

    void lineFormat()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        const std::optional<AllergenLine> parsed = parseAllergenLine(line);
        // has_value is compared first. A refused row returns before the unused columns are
        // fetched.
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(QString, dish);
        QFETCH(int, present);
        QFETCH(bool, frozen);
        QCOMPARE(parsed->dish, dish);
        QCOMPARE(int(parsed->allergens.present), present);
        QCOMPARE(parsed->allergens.frozen, frozen);
    }

    void linesWrittenReadBack()
    {
        // The name takes the price list's field, so the line merges by the list's rule.
        const QString line = buildAllergenLine(u"Frittura di calamari", allergensOf({14, 1, 2}, true));
        // The numbers are written in ascending order whatever order they were set in, and the
        // frozen mark is written as "surgelato".
        QCOMPARE(line,
                 QStringLiteral("Frittura di calamari").leftJustified(50) + QStringLiteral(" | 1,2,14 | surgelato"));
        QCOMPARE(priceListLineName(line), QStringLiteral("Frittura di calamari"));
        // With no allergens, the numbers field is still written: a single blank on each side,
        // between two pipes.
        QCOMPARE(buildAllergenLine(u"Acqua", {}), QStringLiteral("Acqua").leftJustified(50) + QStringLiteral(" |  |"));
        // Written lines carry no blank at either end, so what is read back is what was written.
        for (const QString &written : {line, buildAllergenLine(u"Acqua", {})}) {
            QCOMPARE(trimBlanks(written), written);
            const std::optional<AllergenLine> back = parseAllergenLine(written);
            QVERIFY(back);
            QCOMPARE(buildAllergenLine(back->dish, back->allergens), written);
        }
        // numbersText is the display form, with a comma and a blank between numbers, unlike the
        // bare commas of the file line.
        QCOMPARE(allergensOf({8, 1, 7}).numbersText(), QStringLiteral("1, 7, 8"));
    }

    void fileNamesFollowTheLists()
    {
        const CourseCategory *meat = findCourseCategory(u"Carne");
        QVERIFY(meat);
        // The file name is built from the category's own naming, so the meat course reads its
        // allergens from Allergeni_Secondi_Carne.lst.
        QCOMPARE(allergensFileName(*meat), QStringLiteral("Allergeni_Secondi_Carne.lst"));
        QCOMPARE(allergensPath(QStringLiteral("/data/"), *meat), QStringLiteral("/data/Allergeni_Secondi_Carne.lst"));
        // No allergen file may be taken for a price list or an order.
        for (const CourseCategory &category : courseCategories()) {
            QVERIFY(allergensFileName(category) != category.priceListFile);
            QVERIFY(!allergensFileName(category).endsWith(QStringLiteral(".eur")));
        }
    }

    void catalogueJoinsListsAndAllergens()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const CourseCategory *pizze = findCourseCategory(u"Pizze");
        QVERIFY(pizze);
        // Four price-list entries in a 50-character name field followed by the price. Only three
        // of them become dishes.
        writeBytes(priceListPath(folder.path(), *pizze), padded("Capricciosa") + "  \x80        8,00\r\n"
                                                             + padded("Coperto") + "  \x80        2,00\r\n"
                                                             + padded("Margherita") + "  \x80        6,00\r\n"
                                                             + padded("Marinara") + "  \x80        5,00\r\n");
        // Written by hand or by a till whose list then lost "Quattro formaggi": a bad line, a
        // dish named twice, a blank line, and a dish the list no longer holds.
        writeBytes(allergensPath(folder.path(), *pizze), padded("Margherita") + " | 1,7 |\r\n" + padded("Marinara")
                                                             + " |  |\r\n" + padded("Capricciosa") + " | 1,latte |\r\n"
                                                             + "\r\n" + padded("Margherita") + " | 1 |\r\n"
                                                             + padded("Quattro formaggi") + " | 1,7 | surgelato\r\n");

        // Dishes follow the price list's order, and each takes the allergens of the first valid
        // line bearing its name. Margherita's later "1" line is the repeat and is ignored. A valid
        // line whose dish the list lacks goes to notInList.
        const MenuCourse course = readMenuCourse(folder.path(), *pizze);
        QCOMPARE(course.category, pizze);
        QCOMPARE(course.dishes.size(), 3); // Coperto is the bill's, not a dish
        QCOMPARE(course.dishes.at(0).name, QStringLiteral("Capricciosa"));
        QCOMPARE(course.dishes.at(0).price, QStringLiteral("8,00"));
        // Capricciosa's only line is invalid, so its allergens stay unset, while Marinara at index
        // 2 has an empty but stated set: "none" and "unknown" stay apart.
        QVERIFY(!course.dishes.at(0).allergens); // its line is bad: not stated, never "none"
        QCOMPARE(course.dishes.at(1).allergens, std::optional(allergensOf({1, 7})));
        QCOMPARE(course.dishes.at(2).allergens, std::optional(DishAllergens{}));
        QCOMPARE(course.notInList.size(), 1);
        QCOMPARE(course.notInList.at(0).dish, QStringLiteral("Quattro formaggi"));
        QCOMPARE(course.notInList.at(0).allergens, allergensOf({1, 7}, true));
        QCOMPARE(course.problems.size(), 1);
        QVERIFY2(course.problems.at(0).contains(QStringLiteral("Allergeni_Pizze.lst"))
                     && course.problems.at(0).contains(QStringLiteral("le righe 3, 5")),
                 qPrintable(course.problems.at(0)));

        // The catalogue holds one course per category, twelve in all, in category order, with
        // Pizze at index 6. A category with neither file gives an empty course and no problem.
        const QList<MenuCourse> catalogue = readMenuCatalogue(folder.path());
        QCOMPARE(catalogue.size(), 12);
        QCOMPARE(catalogue.at(6).dishes.size(), 3);
        QVERIFY(catalogue.at(0).dishes.isEmpty());
        QVERIFY(catalogue.at(0).problems.isEmpty());
    }

    void damagedFilesAreSaid()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const CourseCategory *primi = findCourseCategory(u"Primi");
        QVERIFY(primi);
        writeBytes(priceListPath(folder.path(), *primi), padded("Carbonara") + "  \x80       12,00\r\n");
        writeBytes(allergensPath(folder.path(), *primi),
                   padded("Carbonara") + " | 1,3,7 |\r\n" + QByteArray("\0", 1) + padded("Gricia") + " | 1 |\r\n");
        const MenuCourse course = readMenuCourse(folder.path(), *primi);
        QCOMPARE(course.dishes.at(0).allergens, std::optional(allergensOf({1, 3, 7})));
        QCOMPARE(course.problems.size(), 1);
        QVERIFY(course.problems.at(0).contains(QStringLiteral("danneggiato")));
        QVERIFY(readAllergenFile(allergensPath(folder.path(), *primi)).damaged());
    }
};

QTEST_GUILESS_MAIN(TestMenuCatalogue)
#include "tst_menucatalogue.moc"
