#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/AllergenFile.h"
#include "core/AllergenSave.h"
#include "core/Allergens.h"
#include "core/ListFile.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

DishAllergens allergensOf(std::initializer_list<int> numbers, bool frozen = false)
{
    DishAllergens allergens;
    for (const int number : numbers)
        allergens.set(number, true);
    allergens.frozen = frozen;
    return allergens;
}

// A price-list line and an allergen line as the files hold them, without CR LF.
QString dish(const QString &name, const QString &price = QStringLiteral("8,00"))
{
    return buildPriceListLine(name, price).trimmed();
}
QString line(const QString &name, const QString &rest)
{
    return name.leftJustified(50) + u' ' + rest;
}

QByteArray fileOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &text : lines)
        bytes += encodeWindows1252(text) + "\r\n";
    return bytes;
}

// The price list Pizze and its allergen file in a folder, as a screen opens and saves them.
struct Folder
{
    QTemporaryDir dir;
    QString list() const { return dir.filePath(QStringLiteral("Listino_Pizze.lst")); }
    QString allergens() const { return dir.filePath(QStringLiteral("Allergeni_Pizze.lst")); }

    // What a price-list screen that opened the two files now and edited them would save.
    PriceListSave opened(const QStringList &listEdited, const AllergenEdits &edits) const
    {
        const OpenedListFile listFile = openListFile(list());
        const OpenedAllergenFile allergenFile = openAllergenFile(allergens());
        return {list(),
                listFile.version,
                listFile.read.lines,
                listEdited,
                allergens(),
                allergenFile.version,
                allergenFile.table.read.lines,
                editAllergenLines(allergenFile.table.read.lines, listFile.read.lines, listEdited, edits)};
    }
};

ListSaveQuestions noQuestions()
{
    ListSaveQuestions questions;
    questions.choose = [](const ListConflict &) {
        qWarning("a conflict was asked");
        return true;
    };
    questions.dropDamagedLines = [] {
        qWarning("dropping damaged lines was asked");
        return false;
    };
    return questions;
}

// The edits as a column of a test table. A hash itself as the column would have Qt's meta-type
// system compile the hash's comparison, which the optimised build's null-dereference warning
// trips over inside Qt's own header; the tests never compare two columns.
struct EditsColumn
{
    AllergenEdits edits;
};

} // namespace

Q_DECLARE_METATYPE(EditsColumn)

// The allergen file a price-list screen saves beside its list: which lines its edits change
// and which it must keep, the file's bytes, the merge with another till and the save of the
// two files as one.
class TestAllergens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the dishes the screen removed or edited change; whatever else the file holds stays.
    void editedLinesKeepWhatTheScreenDidNotChange_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("openedList");
        QTest::addColumn<QStringList>("editedList");
        QTest::addColumn<EditsColumn>("edits");
        QTest::addColumn<QStringList>("expected");

        const QString margherita = line(u"Margherita"_s, u"| 1,7 |"_s);
        const QString marinara = line(u"Marinara"_s, u"|  |"_s);
        const QString capricciosa = line(u"Capricciosa"_s, u"| 1,7,9 |"_s);
        const QStringList both{dish(u"Margherita"_s), dish(u"Marinara"_s)};
        QTest::newRow("removed dish loses its line")
            << QStringList{margherita, marinara} << both << QStringList{dish(u"Margherita"_s)} << EditsColumn{}
            << QStringList{margherita};
        QTest::newRow("dish removed and added again keeps its line")
            << QStringList{margherita, marinara} << both
            << QStringList{dish(u"Margherita"_s), dish(u"Marinara"_s, u"6,50"_s)} << EditsColumn{}
            << QStringList{margherita, marinara};
        QTest::newRow("edited dish: new line, new dish: added, non indicati: removed")
            << QStringList{margherita, marinara} << both
            << QStringList{dish(u"Diavola"_s), dish(u"Margherita"_s), dish(u"Marinara"_s)}
            << EditsColumn{{{u"Margherita"_s, allergensOf({1, 7}, true)},
                            {u"Diavola"_s, allergensOf({1, 7, 10})},
                            {u"Marinara"_s, std::nullopt}}}
            << QStringList{line(u"Diavola"_s, u"| 1,7,10 |"_s), line(u"Margherita"_s, u"| 1,7 | surgelato"_s)};
        // A list rewritten by a till that knows nothing of allergens lost Capricciosa: its
        // line is not the screen's to remove.
        QTest::newRow("dish of another till or an older one kept")
            << QStringList{capricciosa, margherita} << QStringList{dish(u"Margherita"_s)} << QStringList{}
            << EditsColumn{} << QStringList{capricciosa};
        QTest::newRow("edit of a dish no longer in the list dropped")
            << QStringList{margherita} << QStringList{} << QStringList{}
            << EditsColumn{{{u"Margherita"_s, std::nullopt}}} << QStringList{margherita};
        QTest::newRow("bad lines and a second line kept as they are")
            << QStringList{u"riga rovinata"_s, margherita, line(u"Margherita"_s, u"| 3 |"_s), QString(),
                           line(u"Marinara"_s, u"| 15 |"_s)}
            << both << QStringList{} << EditsColumn{}
            << QStringList{QString(), line(u"Margherita"_s, u"| 3 |"_s), line(u"Marinara"_s, u"| 15 |"_s),
                           u"riga rovinata"_s};
    }
    void editedLinesKeepWhatTheScreenDidNotChange()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, openedList);
        QFETCH(QStringList, editedList);
        QFETCH(EditsColumn, edits);
        QFETCH(QStringList, expected);
        QCOMPARE(editAllergenLines(opened, openedList, editedList, edits.edits), expected);
    }

    // The saved file holds exactly the documented bytes (names of 50 characters in
    // Windows-1252, CR LF) and reads back as it was set; an untouched screen creates no file.
    void savedBytesReadBack()
    {
        Folder folder;
        const QStringList list{dish(u"Acqua naturale"_s), dish(u"Caffè"_s), dish(u"Frittura di calamari"_s)};
        QVERIFY(writeBytes(folder.list(), fileOf(list)));

        PriceListSaveOutcome outcome =
            savePriceListWithAllergens(folder.opened(list, {}), noQuestions(), noQuestions());
        QVERIFY(outcome.done());
        QVERIFY(!QFile::exists(folder.allergens()));

        const AllergenEdits edits{{u"Acqua naturale"_s, DishAllergens{}},
                                  {u"Caffè"_s, allergensOf({7})},
                                  {u"Frittura di calamari"_s, allergensOf({14, 1, 2}, true)}};
        outcome = savePriceListWithAllergens(folder.opened(list, edits), noQuestions(), noQuestions());
        QVERIFY(outcome.done());
        QCOMPARE(outcome.allergens, ListSaveStatus::Saved);
        QCOMPARE(readBytes(folder.allergens()), QByteArray("Acqua naturale").leftJustified(50) + " |  |\r\n"
                                                    + QByteArray("Caff\xE8").leftJustified(50) + " | 7 |\r\n"
                                                    + QByteArray("Frittura di calamari").leftJustified(50)
                                                    + " | 1,2,14 | surgelato\r\n");
        QCOMPARE(readBytes(folder.list()), fileOf(list));

        const AllergenFileRead read = readAllergenFile(folder.allergens());
        QVERIFY(read.badLines.isEmpty());
        for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit)
            QCOMPARE(read.find(edit.key()), edit.value());
    }

    // Another till saved allergens meanwhile: its lines and this till's are merged, as the
    // list's entries are; a list rewritten meanwhile by an older till without a dish leaves
    // that dish's allergens in the file.
    void mergesWithAnotherTill()
    {
        Folder folder;
        const QStringList list{dish(u"Diavola"_s), dish(u"Margherita"_s), dish(u"Marinara"_s)};
        QVERIFY(writeBytes(folder.list(), fileOf(list)));
        QVERIFY(writeBytes(folder.allergens(), fileOf({line(u"Margherita"_s, u"| 1,7 |"_s)})));
        const PriceListSave save = folder.opened(list, {{u"Diavola"_s, allergensOf({1, 7, 10})}});

        // Meanwhile: the other till marks Marinara, and an older till drops Margherita from
        // the list, knowing nothing of its allergens.
        QVERIFY(writeBytes(folder.allergens(),
                           fileOf({line(u"Margherita"_s, u"| 1,7 |"_s), line(u"Marinara"_s, u"|  | surgelato"_s)})));
        QVERIFY(writeBytes(folder.list(), fileOf({dish(u"Diavola"_s), dish(u"Marinara"_s)})));

        const PriceListSaveOutcome outcome = savePriceListWithAllergens(save, noQuestions(), noQuestions());
        QVERIFY(outcome.done());
        QCOMPARE(outcome.list, ListSaveStatus::Unchanged);
        QCOMPARE(outcome.allergens, ListSaveStatus::Merged);
        QCOMPARE(readBytes(folder.list()), fileOf({dish(u"Diavola"_s), dish(u"Marinara"_s)}));
        QCOMPARE(readBytes(folder.allergens()),
                 fileOf({line(u"Diavola"_s, u"| 1,7,10 |"_s), line(u"Margherita"_s, u"| 1,7 |"_s),
                         line(u"Marinara"_s, u"|  | surgelato"_s)}));
    }

    // Both or neither: when the list cannot be written the allergen file is put back as it
    // was (or taken away again), and when the allergen file cannot be written the list is not
    // touched.
    void bothOrNeither_data()
    {
        QTest::addColumn<QString>("refusing");           // "list": a write-protected list; "folder"
        QTest::addColumn<QByteArray>("allergensBefore"); // empty: no file
        const QByteArray before = fileOf({line(u"Margherita"_s, u"| 1 |"_s), u"riga rovinata"_s});
        QTest::newRow("list refused, allergen file there") << u"list"_s << before;
        QTest::newRow("list refused, no allergen file") << u"list"_s << QByteArray();
        QTest::newRow("folder refused") << u"folder"_s << before;
    }
    void bothOrNeither()
    {
        QFETCH(QString, refusing);
        QFETCH(QByteArray, allergensBefore);
        Folder folder;
        const QByteArray listBefore = fileOf({dish(u"Margherita"_s), dish(u"Marinara"_s)});
        QVERIFY(writeBytes(folder.list(), listBefore));
        if (!allergensBefore.isEmpty())
            QVERIFY(writeBytes(folder.allergens(), allergensBefore));
        const PriceListSave save =
            folder.opened({dish(u"Margherita"_s, u"9,00"_s)}, {{u"Margherita"_s, allergensOf({1, 7})}});
        QVERIFY(!sameListEntries(save.allergensOpened, save.allergensEdited));

        PriceListSaveOutcome outcome;
        if (refusing == u"list") {
            const QFile::Permissions permissions = QFile::permissions(folder.list());
            QVERIFY(QFile::setPermissions(folder.list(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            outcome = savePriceListWithAllergens(save, noQuestions(), noQuestions());
            QVERIFY(QFile::setPermissions(folder.list(), permissions));
            QCOMPARE(outcome.list, ListSaveStatus::Failed);
        } else {
            ReadOnlyFolder readOnly(folder.dir.path());
            if (!readOnly.active())
                QSKIP("the folder cannot be made read-only here");
            outcome = savePriceListWithAllergens(save, noQuestions(), noQuestions());
            QCOMPARE(outcome.allergens, ListSaveStatus::Failed);
        }
        QVERIFY(!outcome.done());
        QCOMPARE(readBytes(folder.list()), listBefore);
        QCOMPARE(readBytes(folder.allergens()), allergensBefore.isEmpty() ? QByteArray("<missing>") : allergensBefore);
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 allergensBefore.isEmpty() ? 1 : 2);

        // Once the files may be written, the same save goes through whole.
        outcome = savePriceListWithAllergens(save, noQuestions(), noQuestions());
        QVERIFY(outcome.done());
        QCOMPARE(readBytes(folder.list()), fileOf({dish(u"Margherita"_s, u"9,00"_s)}));
        QVERIFY(readBytes(folder.allergens()).startsWith(fileOf({line(u"Margherita"_s, u"| 1,7 |"_s)})));
    }
};

QTEST_GUILESS_MAIN(TestAllergens)
#include "tst_allergens.moc"
