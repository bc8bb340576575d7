/*
 * Checks the allergy helpers against a small fixed menu. findAllergyConflicts pairs each
 * "Allergia: …" note with the dish line above it, and allergyWarningMessage turns the conflicts
 * into one question. quickNotesWithAllergies extends a list of quick notes, and the badge and
 * names texts describe a dish's stated allergens. The helpers build allergen sets, the menu and
 * the order lines from short lists of strings. The conflict test serves allergens through a
 * callback keyed by row, so it can also record which rows were asked. The last test writes
 * price-list and allergen files for two courses into a temporary folder before OrderAllergens
 * reads them.
 */
#include "core/AllergenFile.h"
#include "core/Allergens.h"
#include "core/AllergyCheck.h"
#include "core/CourseCategory.h"
#include "core/KitchenNotes.h"
#include "core/ListFile.h"
#include "core/OrderFormat.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

using Stated = std::optional<DishAllergens>;

// Sets each listed number on an empty DishAllergens. holding({1, 7}) states allergens 1 and 7, and
// holding({}) states none, which the tests read as free of all fourteen.
DishAllergens holding(std::initializer_list<int> numbers, bool frozen = false)
{
    DishAllergens allergens;
    for (int number : numbers)
        allergens.set(number, true);
    allergens.frozen = frozen;
    return allergens;
}

// The dishes of the examples and what their files state; Calzone has no line.
QHash<QString, Stated> menu()
{
    // An empty set and std::nullopt differ. Acqua naturale is stated and free of every allergen,
    // so a note never conflicts with it. A dish mapped to nullopt shows "?" in any conflict.
    return {{u"Margherita"_s, holding({1, 7})},
            {u"Marinara"_s, holding({1})},
            {u"Acqua naturale"_s, holding({})},
            {u"Fritto misto"_s, holding({1, 2, 14}, true)},
            {u"Calzone"_s, std::nullopt}};
}

// An order written as lines: "Name" a dish, "> words" a note under the dish above.
OrderLines orderOf(const QStringList &shape)
{
    OrderLines lines;
    // Every dish gets quantity 1 and the same price. Only the name matters, since conflicts()
    // looks dishes up by name.
    for (const QString &line : shape) {
        // The "> " marker is cut off before kitchenNoteLine sees the text. Its result is
        // dereferenced directly, so every note in the data rows must be one it accepts.
        if (line.startsWith(u"> "))
            lines.append(*kitchenNoteLine(line.mid(2)));
        else
            lines.append(OrderLine::dish(u"1", line, u"6,00"));
    }
    return lines;
}

} // namespace

class TestAllergyCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conflicts_data();
    void conflicts();
    void warningMessage_data();
    void warningMessage();
    void quickNotesOfferEveryAllergyOnce_data();
    void quickNotesOfferEveryAllergyOnce();
    void allergenTexts_data();
    void allergenTexts();
    void allergensOfTheOrdersDishesFromTheirFiles();
};

void TestAllergyCheck::conflicts_data()
{
    QTest::addColumn<QStringList>("order");
    // Each conflict as "row: dish / note / allergen", with "?" for a dish of no stated allergens.
    QTest::addColumn<QStringList>("expected");

    // Row 0 is the dish. The note names milk and Margherita's set {1, 7} holds 7, so one conflict
    // with allergen 7 is reported.
    QTest::newRow("the dish holds the allergen") << QStringList{u"Margherita"_s, u"> Allergia: latte"_s}
                                                 << QStringList{u"0: Margherita / Allergia: latte / 7"_s};
    QTest::newRow("the dish is free of it") << QStringList{u"Margherita"_s, u"> Allergia: uova"_s} << QStringList();
    QTest::newRow("declared free of all fourteen")
        << QStringList{u"Acqua naturale"_s, u"> Allergia: latte"_s} << QStringList();
    // A dish whose allergens are not stated is reported when an allergy note follows it, since
    // nothing shows it free of the allergen.
    QTest::newRow("allergens not stated cannot be checked")
        << QStringList{u"Calzone"_s, u"> Allergia: uova"_s} << QStringList{u"0: Calzone / Allergia: uova / ?"_s};
    QTest::newRow("a dish no list holds") << QStringList{u"Piatto del giorno"_s, u"> Allergia: uova"_s}
                                          << QStringList{u"0: Piatto del giorno / Allergia: uova / ?"_s};
    // The note belongs only to the dish directly above it, Marinara at row 1, whose set {1} lacks
    // 7. Margherita at row 0 has no note and gives nothing.
    QTest::newRow("the note is under another dish")
        << QStringList{u"Margherita"_s, u"Marinara"_s, u"> Allergia: latte"_s} << QStringList();
    // Traced: the text " ALLERGIA: cereali CONTENENTI glutine " keeps its case in the report but
    // loses its outer blanks. It still matches allergen 1 of Marinara, and the ordinary note
    // between the dish and the allergy note does not break the link to row 0.
    QTest::newRow("typed in other letters, with blanks")
        << QStringList{u"Marinara"_s, u"> ben cotta"_s, u">  ALLERGIA: cereali CONTENENTI glutine "_s}
        << QStringList{u"0: Marinara / ALLERGIA: cereali CONTENENTI glutine / 1"_s};
    // Only notes in the "Allergia: <name>" form count. Even Calzone, whose allergens are not
    // stated, gets no conflict from free wording about milk.
    QTest::newRow("ordinary notes say nothing of allergies")
        << QStringList{u"Calzone"_s, u"> senza latte"_s, u"> allergia al latte"_s} << QStringList();
    // Rows: 0 Fritto misto, 1 and 2 its notes, 3 Margherita without notes, 4 Calzone, 5 its note,
    // 6 Margherita, 7 its note. Conflicts come in note order, each with its dish's row, and the
    // frozen flag of Fritto misto hides none of them.
    QTest::newRow("every conflict of the order, in its order")
        << QStringList{u"Fritto misto"_s,
                       u"> Allergia: molluschi"_s,
                       u"> Allergia: crostacei"_s,
                       u"Margherita"_s,
                       u"Calzone"_s,
                       u"> Allergia: latte"_s,
                       u"Margherita"_s,
                       u"> Allergia: latte"_s}
        << QStringList{u"0: Fritto misto / Allergia: molluschi / 14"_s, u"0: Fritto misto / Allergia: crostacei / 2"_s,
                       u"4: Calzone / Allergia: latte / ?"_s, u"6: Margherita / Allergia: latte / 7"_s};
}

void TestAllergyCheck::conflicts()
{
    QFETCH(QStringList, order);
    QFETCH(QStringList, expected);

    const OrderLines lines = orderOf(order);
    const QHash<QString, Stated> stated = menu();
    QList<qsizetype> asked;
    // The callback gets a row of lines and answers with that dish's stated allergens. Names
    // missing from the menu, such as Piatto del giorno, fall back to nullopt.
    const QList<AllergyConflict> found = findAllergyConflicts(lines, [&](qsizetype row) {
        asked.append(row);
        return stated.value(lines.at(row).name().toString(), std::nullopt);
    });
    QStringList shown;
    // The allergen number is printed only for a stated dish. For an unstated one the text shows
    // "?", so its allergen field is never compared.
    for (const AllergyConflict &conflict : found)
        shown.append(
            u"%1: %2 / %3 / %4"_s.arg(conflict.dishRow)
                .arg(conflict.dish, conflict.note, conflict.stated ? QString::number(conflict.allergen) : u"?"_s));
    QCOMPARE(shown, expected);
    // Only dishes with an allergy note are looked up, each once.
    for (qsizetype row : asked) {
        QCOMPARE(asked.count(row), 1);
        // This requires only that some kitchen note follow the asked row, not that it be an
        // allergy note.
        QVERIFY(row + 1 < lines.size() && lines.at(row + 1).isKitchenNote());
    }
}

void TestAllergyCheck::warningMessage_data()
{
    QTest::addColumn<QList<AllergyConflict>>("conflicts");
    QTest::addColumn<QString>("message");

    // Fields in aggregate order: dish row, dish, note, allergen number, and whether the dish's
    // allergens are stated.
    const AllergyConflict milk{0, u"Margherita"_s, u"Allergia: latte"_s, 7, true};
    // Allergen 3 is set but stated is false, and the expected message names no number for it.
    const AllergyConflict unknown{3, u"Calzone"_s, u"allergia: UOVA"_s, 3, false};
    // No conflicts give an empty string, not a question.
    QTest::newRow("none") << QList<AllergyConflict>() << QString();
    QTest::newRow("one dish, one allergen")
        << QList{milk}
        << u"Attenzione: «Margherita» contiene 7 latte, ma la comanda riporta «Allergia: latte». Si vuole continuare "
           "comunque?"_s;
    QTest::newRow("allergens not stated")
        << QList{unknown}
        << u"Attenzione: «Calzone»: allergeni non indicati, ma la comanda riporta «allergia: UOVA»; l'allergia non si "
           "può verificare. Si vuole continuare comunque?"_s;
    AllergyConflict milkAgain = milk;
    milkAgain.dishRow = 5;
    // milkAgain differs from milk only in its row, 5 instead of 0, and the expected text holds the
    // Margherita sentence once. With two distinct sentences, each takes its own line between
    // "Attenzione:" and the question.
    QTest::newRow("all in one question, each once")
        << QList{milk, unknown, milkAgain}
        << u"Attenzione:\n«Margherita» contiene 7 latte, ma la comanda riporta «Allergia: latte».\n«Calzone»: allergeni "
           "non indicati, ma la comanda riporta «allergia: UOVA»; l'allergia non si può verificare.\nSi vuole "
           "continuare comunque?"_s;
}

void TestAllergyCheck::warningMessage()
{
    QFETCH(QList<AllergyConflict>, conflicts);
    QFETCH(QString, message);
    QCOMPARE(allergyWarningMessage(conflicts), message);
}

void TestAllergyCheck::quickNotesOfferEveryAllergyOnce_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QList<int>>("added"); // the allergy notes after the list's own

    // Every allergen number from 1 to 14 in ascending order, the order in which the added notes
    // are expected.
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("no list") << QStringList() << all;
    QTest::newRow("the list's notes first") << QStringList{u"ben cotta"_s, u"senza cipolla"_s} << all;
    // The list's "allergia: LATTE" counts as the note for allergen 7 despite its case. So 7 is
    // left out of the added notes, and the list's own spelling is kept.
    QTest::newRow("one the list holds, in its own letters")
        << QStringList{u"allergia: LATTE"_s, u"ben cotta"_s} << QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
    // Free wording about milk is not the allergy note form, so all fourteen are still added after
    // it.
    QTest::newRow("a note that only speaks of an allergy") << QStringList{u"allergia al latte"_s} << all;
}

void TestAllergyCheck::quickNotesOfferEveryAllergyOnce()
{
    QFETCH(QStringList, listed);
    QFETCH(QList<int>, added);

    // Expected: the listed notes unchanged and in place, then allergyNoteText of each added
    // number.
    QStringList expected = listed;
    for (int number : added)
        expected.append(allergyNoteText(number));
    const QStringList offered = quickNotesWithAllergies(listed);
    QCOMPARE(offered, expected);
    // Each is a note an order line can hold.
    for (const QString &note : offered)
        QCOMPARE(kitchenNoteProblem(note), QString());
}

void TestAllergyCheck::allergenTexts_data()
{
    QTest::addColumn<Stated>("allergens");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("names");

    // Not stated and stated-but-empty give different texts: "non indicati" against "nessuno".
    QTest::newRow("not stated") << Stated() << u"non indicati"_s << u"Allergeni non indicati"_s;
    QTest::newRow("free of all") << Stated(holding({})) << u"nessuno"_s << u"Allergeni: nessuno dei 14"_s;
    // Set as 7 then 1 but shown as "1 7": the badge lists numbers ascending. The names text pairs
    // each number with its name, joined by ", ".
    QTest::newRow("some") << Stated(holding({7, 1})) << u"1 7"_s
                          << u"Allergeni: 1 cereali contenenti glutine, 7 latte"_s;
    // The frozen flag appends " *" to the badge and "; * prodotto surgelato" to the names, also
    // when no allergen is held.
    QTest::newRow("frozen") << Stated(holding({14}, true)) << u"14 *"_s
                            << u"Allergeni: 14 molluschi; * prodotto surgelato"_s;
    QTest::newRow("frozen, free of all") << Stated(holding({}, true)) << u"nessuno *"_s
                                         << u"Allergeni: nessuno dei 14; * prodotto surgelato"_s;
}

void TestAllergyCheck::allergenTexts()
{
    QFETCH(Stated, allergens);
    QFETCH(QString, badge);
    QFETCH(QString, names);
    QCOMPARE(allergenNumbersBadge(allergens), badge);
    QCOMPARE(allergenNamesText(allergens), names);
}

// A dish imported from its list takes that list's allergens; one of no known course finds
// its list by its name; one no current list holds, or a list without an allergen file, has
// none stated.
void TestAllergyCheck::allergensOfTheOrdersDishesFromTheirFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Both names must be known categories, since findCourseCategory's result is dereferenced
    // without a check.
    const CourseCategory &pizze = *findCourseCategory(u"Pizze");
    const CourseCategory &primi = *findCourseCategory(u"Primi");
    // Pizze lists Margherita and Calzone, but its allergen file holds only Margherita, so Calzone
    // has no stated allergens.
    QVERIFY(writeListFile(priceListPath(folder.path(), pizze),
                          {buildPriceListLine(u"Margherita", u"6,00"), buildPriceListLine(u"Calzone", u"8,00")}));
    QVERIFY(writeListFile(allergensPath(folder.path(), pizze), {buildAllergenLine(u"Margherita", holding({1, 7}))}));
    // Primi holds a Margherita too, with another price and allergens {3}, so the course decides
    // which file answers.
    QVERIFY(writeListFile(priceListPath(folder.path(), primi), {buildPriceListLine(u"Margherita", u"9,00")}));
    QVERIFY(writeListFile(allergensPath(folder.path(), primi), {buildAllergenLine(u"Margherita", holding({3}))}));

    // All four files exist before OrderAllergens is built over the folder.
    OrderAllergens allergens(folder.path());
    QCOMPARE(allergens.of(u"Pizze"_s, u"Margherita"_s), Stated(holding({1, 7})));
    QCOMPARE(allergens.of(u"Primi"_s, u"Margherita"_s), Stated(holding({3})));
    QCOMPARE(allergens.of(u"Pizze"_s, u"Calzone"_s), Stated());
    // No files for Dessert were written, so that course gives nothing stated.
    QCOMPARE(allergens.of(u"Dessert"_s, u"Tiramisù"_s), Stated());
    // The first list in the courses' order that holds the name: Primi comes before Pizze.
    QCOMPARE(allergens.of(QString(), u"Margherita"_s), Stated(holding({3})));
    // A name in no price list gives nothing stated, even when no course is given.
    QCOMPARE(allergens.of(QString(), u"Piatto del giorno"_s), Stated());
}

QTEST_GUILESS_MAIN(TestAllergyCheck)
#include "tst_allergycheck.moc"
