/*
 * Tests the menu and allergen-register documents printed through PdfReportPrinter, and the menu's
 * web page, by reading the results back. Helpers build a MenuContent in course-category order from
 * a few given courses; PDF text comes back as lines through the PdfText support functions, and
 * word positions through pdfWords for the layout checks. init gives each test function its own PDF
 * path and removes it first, so a check for a missing or kept file starts from a known state.
 * kSampleMenu covers marked, frozen, stated-none and not-stated dishes, and one only the allergen
 * file keeps.
 */
#include "support/DiskFull.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include "core/Allergens.h"
#include "core/CourseCategory.h"
#include "report/AllergenRegisterDocument.h"
#include "report/MenuDocument.h"
#include "report/MenuHtml.h"
#include "report/PdfReportPrinter.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Dereferences the lookup unchecked, so key must name an existing category.
const CourseCategory &category(const QString &key)
{
    return *findCourseCategory(key);
}

// Sets each number given and the frozen flag; an empty list gives a dish stated with no allergens,
// which differs from std::nullopt, the not-stated case.
DishAllergens allergens(std::initializer_list<int> numbers, bool frozen = false)
{
    DishAllergens held;
    for (int number : numbers)
        held.set(number, true);
    held.frozen = frozen;
    return held;
}

// category keeps a pointer into the category table, which content matches by address.
MenuCourse course(const QString &key, const QList<MenuDish> &dishes, const QList<AllergenLine> &notInList = {})
{
    MenuCourse made;
    made.category = &category(key);
    made.dishes = dishes;
    made.notInList = notInList;
    return made;
}

// A course of count dishes named after it and numbered, each distinct on the page.
MenuCourse numberedCourse(const QString &key, int count)
{
    QList<MenuDish> dishes;
    // For i = 7 in Pizze: name "Pizze numero 007", price "7,50" and allergen 7 % 14 + 1 = 8; the
    // modulo keeps every number within 1 to 14, i = 14 giving 1. The zero-padded number keeps
    // names distinct and lets " numero " count dishes on a page.
    for (int i = 1; i <= count; ++i)
        dishes.append(
            {u"%1 numero %2"_s.arg(key).arg(i, 3, 10, QLatin1Char('0')), u"%1,50"_s.arg(i), allergens({i % 14 + 1})});
    return course(key, dishes);
}

// The twelve courses in their order, those not given empty.
MenuContent content(const QList<MenuCourse> &given, const QStringList &heading = {}, Money cover = {})
{
    MenuContent made;
    // Starts every category with an empty course and swaps in a given one whose category is the
    // same object; if two given courses share a category, the later one wins.
    for (const CourseCategory &each : courseCategories()) {
        MenuCourse found = course(each.key, {});
        for (const MenuCourse &g : given) {
            if (g.category == &each)
                found = g;
        }
        made.courses.append(found);
    }
    made.headingLines = heading;
    made.coverCharge = cover;
    return made;
}

QStringList courseHeadings()
{
    QStringList headings;
    for (const CourseCategory &each : courseCategories())
        headings.append(menuCourseTitle(each).toUpper());
    return headings;
}

// Compares after removing " (segue)", so a continued heading counts as a heading; headings are the
// upper-cased titles, as the menu prints them.
bool isCourseHeading(const QString &line)
{
    return courseHeadings().contains(QString(line).remove(u" (segue)"_s));
}

// One word of a PDF page with its box, as "pdftotext -bbox" reads it.
struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
    double centreX() const { return (xMin + xMax) / 2; }
};

struct BoxPage
{
    double width = 0;
    QList<Word> words;
};

// Runs the tool with -bbox writing to standard output, then splits the output at each page tag,
// mid(1) dropping the text before the first page. The split removes the "<page " that pageTag
// needs, so it is put back before the width is matched. Each word tag gives its four box values
// and its text, with &amp;, &lt; and &gt; turned back into characters.
QList<BoxPage> pdfWords(const QString &path)
{
    const QString html = runTool(QStringLiteral(BRISELLA_PDFTOTEXT), {u"-bbox"_s, path, u"-"_s});
    QList<BoxPage> pages;
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\""));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString &chunk : html.split(u"<page "_s).mid(1)) {
        BoxPage page;
        page.width = pageTag.match(u"<page "_s + chunk).captured(1).toDouble();
        for (auto it = wordTag.globalMatch(chunk); it.hasNext();) {
            const auto m = it.next();
            QString text = m.captured(5);
            text.replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
            page.words.append({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                               m.captured(4).toDouble()});
        }
        pages.append(page);
    }
    return pages;
}

// Pizze has Calzone only among its not-in-list lines, so it belongs to the register and not to the
// menu; Primi piatti is left empty, so neither document names it.
const MenuContent kSampleMenu =
    content({course(u"Antipasti"_s, {{u"Bruschetta al pomodoro"_s, u"4,50"_s, allergens({1})},
                                     {u"Frittura di calamari"_s, u"9,00"_s, allergens({1, 2, 14}, true)}}),
             course(u"Pizze"_s,
                    {{u"Margherita"_s, u"6,00"_s, allergens({1, 7})},
                     {u"Marinara"_s, u"5,00"_s, DishAllergens{}},
                     {u"Pizza del giorno"_s, u"8,50"_s, std::nullopt}},
                    {{u"Calzone"_s, allergens({1, 3, 7})}}),
             course(u"Bevande"_s, {{u"Acqua naturale"_s, u"2,00"_s, DishAllergens{}}})},
            {u"Trattoria da Mario"_s, u"Via Roma 1, Bologna"_s}, *Money::fromText(u"2,00"));

} // namespace

class TestMenuPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void printsDishesWithPricesAndAllergens_data();
    void printsDishesWithPricesAndAllergens();
    void printsHeadingAndCoverCharge_data();
    void printsHeadingAndCoverCharge();
    void everyPageCarriesLegendAndNumber_data();
    void everyPageCarriesLegendAndNumber();
    void courseHeadingNeverEndsPage();
    void wrapsLongNamesWithinTheirColumn();
    void registerMarksTheRightColumns();
    void registerRepeatsHeadingsOnEveryPage();
    void failedDocumentKeepsPreviousFile();
    void webPageIsEscapedUtf8_data();
    void webPageIsEscapedUtf8();
    void webPageSaysWhatTheMenuSays();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Data rows of one function share this path; removing it makes each row start without a file.
void TestMenuPrint::init()
{
    m_path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u".pdf"_s);
    QFile::remove(m_path);
}

void TestMenuPrint::printsDishesWithPricesAndAllergens_data()
{
    QTest::addColumn<QString>("dishLine");
    QTest::addColumn<QString>("allergenLine");

    // A frozen dish has " *" after its name; a dish with std::nullopt allergens reads "allergeni
    // non indicati" where one stated empty reads "Senza allergeni".
    QTest::newRow("allergens") << u"Margherita € 6,00"_s << u"Allergeni: 1, 7"_s;
    QTest::newRow("frozen") << u"Frittura di calamari * € 9,00"_s << u"Allergeni: 1, 2, 14"_s;
    QTest::newRow("declared none") << u"Marinara € 5,00"_s << u"Senza allergeni"_s;
    QTest::newRow("not stated") << u"Pizza del giorno € 8,50"_s << u"allergeni non indicati"_s;
}

// Each dish is one line ending with its price, its allergens on the line under it; a dish
// nobody has looked at says so, never as if it held none.
void TestMenuPrint::printsDishesWithPricesAndAllergens()
{
    QFETCH(QString, dishLine);
    QFETCH(QString, allergenLine);
    PdfReportPrinter printer(m_path);
    QCOMPARE(printer.printDocument(MenuDocument(kSampleMenu)), PrintOutcome::Printed);
    QCOMPARE(pdfInfo(m_path, u"Page size"_s), u"595 x 842 pts (A4)"_s);
    QCOMPARE(pdfInfo(m_path, u"Title"_s), u"Menu"_s);

    const QStringList lines = textLines(pdfPages(m_path).value(0));
    // The allergen line is looked for directly under the dish line, on the first page.
    const qsizetype at = lines.indexOf(dishLine);
    QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.value(at + 1), allergenLine);
    // A dish the list no longer holds belongs to the register only.
    QVERIFY(!lines.join(u'\n').contains(u"Calzone"_s));
}

void TestMenuPrint::printsHeadingAndCoverCharge_data()
{
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QStringList>("firstLines");

    QTest::newRow("heading and cover") << QStringList{u"Trattoria da Mario"_s, u"Via Roma 1, Bologna"_s} << u"2,00"_s
                                       << QStringList{u"Trattoria da Mario"_s, u"Via Roma 1, Bologna"_s,
                                                      u"Coperto € 2,00 a persona"_s, u"PIZZE"_s};
    // With no heading lines the page starts with "Menu", and a zero cover charge gives no cover
    // line, so the one non-empty course follows at once.
    QTest::newRow("no settings") << QStringList{} << u"0"_s << QStringList{u"Menu"_s, u"PIZZE"_s};
}

void TestMenuPrint::printsHeadingAndCoverCharge()
{
    QFETCH(QStringList, heading);
    QFETCH(QString, cover);
    QFETCH(QStringList, firstLines);
    PdfReportPrinter printer(m_path);
    const MenuContent menu = content({numberedCourse(u"Pizze"_s, 2)}, heading, *Money::fromText(cover));
    QCOMPARE(printer.printDocument(MenuDocument(menu)), PrintOutcome::Printed);
    QCOMPARE(textLines(pdfPages(m_path).value(0)).mid(0, firstLines.size()), firstLines);
}

void TestMenuPrint::everyPageCarriesLegendAndNumber_data()
{
    QTest::addColumn<int>("dishesPerCourse");
    QTest::addColumn<int>("courses");

    // 3 × 2 = 6 dishes in the first row, 40 × 4 = 160 in the second; the checks below hold for
    // each page however many there are.
    QTest::newRow("one page") << 3 << 2;
    QTest::newRow("several pages") << 40 << 4;
}

void TestMenuPrint::everyPageCarriesLegendAndNumber()
{
    QFETCH(int, dishesPerCourse);
    QFETCH(int, courses);
    QList<MenuCourse> given;
    // Takes the first courses in category order, so their keys are distinct.
    for (int c = 0; c < courses; ++c)
        given.append(numberedCourse(courseCategories()[static_cast<std::size_t>(c)].key, dishesPerCourse));
    PdfReportPrinter printer(m_path);
    QCOMPARE(printer.printDocument(MenuDocument(content(given))), PrintOutcome::Printed);

    const QStringList pages = pdfPages(m_path);
    // The number of pages the text splits into must match the count the PDF reports, so no page is
    // lost in the split.
    QCOMPARE(QString::number(pages.size()), pdfInfo(m_path, u"Pages"_s));
    int dishesSeen = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString page = pages.at(p).simplified();
        for (const QString &entry : allergenLegend())
            QVERIFY2(page.contains(entry), qPrintable(u"page %1 lacks %2"_s.arg(p + 1).arg(entry)));
        QVERIFY(page.contains(kFrozenLegend.toString()));
        // The page is simplified, so the page number must be its last text once whitespace is
        // collapsed.
        QVERIFY2(page.endsWith(u"Pagina %1 di %2"_s.arg(p + 1).arg(pages.size())), qPrintable(page.right(40)));
        // Each numbered name holds " numero " once, so the total across pages must be
        // dishesPerCourse × courses: no dish lost or printed twice.
        dishesSeen += static_cast<int>(page.count(u" numero "_s));
    }
    QCOMPARE(dishesSeen, dishesPerCourse * courses);
}

// Whatever the length of the course before it, a course's heading either starts a page or
// has its first dishes under it: it is never the last line above the legend; and a course's
// last dish never goes over to the next page alone. Each first
// course length puts the second heading at another height on the page.
void TestMenuPrint::courseHeadingNeverEndsPage()
{
    PdfReportPrinter printer(m_path);
    // Thirteen runs, first = 18 to 30, move the Primi heading down the page one dish at a time.
    for (int first = 18; first <= 30; ++first) {
        const MenuContent menu = content({numberedCourse(u"Antipasti"_s, first), numberedCourse(u"Primi"_s, 3),
                                          numberedCourse(u"Pesce"_s, 2), numberedCourse(u"Pizze"_s, 30)});
        QCOMPARE(printer.printDocument(MenuDocument(menu)), PrintOutcome::Printed);
        const QStringList pages = pdfPages(m_path);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QStringList lines = textLines(pages.at(p));
            // Lines are counted back from the legend: legend - 1 being a heading would leave it
            // alone at the foot, legend - 3 a heading with just one dish and its allergen line
            // under it.
            const qsizetype legend = lines.indexOf(u"Allergeni (Reg. UE 1169/2011)"_s);
            QVERIFY(legend > 0);
            const QString context = u"first course %1, page %2: %3"_s.arg(first).arg(p + 1).arg(lines.join(u" | "_s));
            QVERIFY2(!isCourseHeading(lines.at(legend - 1)), qPrintable(context));
            QVERIFY2(!isCourseHeading(lines.at(legend - 3)), qPrintable(context)); // heading, one dish, allergens
            // A page that goes on with a course says which, and holds more than its last dish.
            if (p > 0)
                QVERIFY2(isCourseHeading(lines.at(0)), qPrintable(context));
            if (lines.at(0).endsWith(u" (segue)"_s))
                QVERIFY2(!isCourseHeading(lines.at(3)) && lines.at(3) != u"Allergeni (Reg. UE 1169/2011)"_s,
                         qPrintable(context));
        }
    }
}

// A long name breaks between its words within the name's column, every word kept; the price
// stays right-aligned in its column, on the name's last line.
void TestMenuPrint::wrapsLongNamesWithinTheirColumn()
{
    const QString longName = u"Tagliatelle fatte in casa con ragù di cinghiale cotto lentamente nel vino rosso "
                             u"dei colli bolognesi e funghi porcini"_s;
    const MenuContent menu = content({course(u"Primi"_s, {{longName, u"14,00"_s, allergens({1, 3, 9, 12})},
                                                          {u"Lasagne"_s, u"9,50"_s, allergens({1, 3, 7})}})});
    PdfReportPrinter printer(m_path);
    QCOMPARE(printer.printDocument(MenuDocument(menu)), PrintOutcome::Printed);

    const QStringList lines = textLines(pdfPages(m_path).value(0));
    // Every line from the one after the heading through the one ending in the price is joined with
    // single spaces; with the price cut off it must give the name back, so breaks fall only
    // between words and none is lost.
    const qsizetype first = lines.indexOf(u"PRIMI PIATTI"_s) + 1;
    const qsizetype price = lines.indexOf(QRegularExpression(u".* € 14,00$"_s));
    QVERIFY2(price > first, qPrintable(lines.join(u'\n')));
    QString joined = lines.mid(first, price - first + 1).join(u' ');
    joined.chop(QStringLiteral(" € 14,00").size());
    QCOMPARE(joined, longName);
    QCOMPARE(lines.value(price + 1), u"Allergeni: 1, 3, 9, 12"_s);

    const BoxPage page = pdfWords(m_path).value(0);
    // 18 mm in points is 18 × 72 / 25.4 ≈ 51.02, so on the 595-point page the right edge is about
    // 543.98; the name's words must end 24 mm, about 68.03 points, further left.
    const double rightEdge = page.width - 18.0 * 72 / 25.4;
    double priceRight = 0;
    double lasagneRight = 0;
    // Words of three characters or fewer are left out of the name check, as short words such as
    // "di" or "e" are substrings other text on the page could also match.
    for (const Word &word : page.words) {
        QVERIFY2(word.xMax <= rightEdge + 0.5, qPrintable(word.text));
        if (word.text == u"14,00"_s)
            priceRight = word.xMax;
        if (word.text == u"9,50"_s)
            lasagneRight = word.xMax;
        // Words of the name stay left of the price column.
        if (longName.contains(word.text) && word.text.size() > 3)
            QVERIFY2(word.xMax < rightEdge - 24.0 * 72 / 25.4, qPrintable(word.text));
    }
    QVERIFY(priceRight > 0);
    // Both prices end at the same x within half a point, and within a point of the right edge, so
    // the price column is right-aligned.
    QVERIFY(qAbs(priceRight - lasagneRight) < 0.5);
    QVERIFY(qAbs(priceRight - rightEdge) < 1.0);
}

// Each dish's marks stand under the numbers of its allergens and of the frozen column; a dish
// not stated says so instead of marks, and the dishes only the allergen file keeps are there,
// marked.
void TestMenuPrint::registerMarksTheRightColumns()
{
    PdfReportPrinter printer(m_path);
    QCOMPARE(printer.printDocument(AllergenRegisterDocument(kSampleMenu, QDate(2026, 12, 15))), PrintOutcome::Printed);
    QCOMPARE(pdfInfo(m_path, u"Page size"_s), u"842 x 595 pts (A4)"_s);
    QCOMPARE(pdfInfo(m_path, u"Title"_s), u"Registro allergeni"_s);

    const BoxPage page = pdfWords(m_path).value(0);
    // qFatal aborts the whole test program when no word matches; the lambda has no Word to return
    // then.
    const auto find = [&](const QString &text) {
        for (const Word &word : page.words) {
            if (word.text == text)
                return word;
        }
        qFatal("no word %s", qPrintable(text));
    };
    // The numbers stand on the line of "Piatto" at the foot of the headings.
    const Word piatto = find(u"Piatto"_s);
    // Words within 3 points of the baseline of "Piatto" are the column numbers; the QMap orders
    // them by centre x, so values() reads them left to right and must be 1 to kAllergenCount
    // followed by "*".
    QMap<double, QString> columns;
    for (const Word &word : page.words) {
        if (qAbs(word.yMax - piatto.yMax) < 3 && word.text != piatto.text)
            columns.insert(word.centreX(), word.text);
    }
    QStringList expectedColumns;
    for (int number = 1; number <= kAllergenCount; ++number)
        expectedColumns.append(QString::number(number));
    expectedColumns.append(u"*"_s);
    QCOMPARE(columns.values(), expectedColumns);

    const auto marksBeside = [&](const QString &dishWord) {
        const Word dish = find(dishWord);
        QStringList marked;
        for (const Word &word : page.words) {
            // An X counts for a dish when its top is within 2 points of the dish word's top; it is
            // then put in the column whose centre is nearest.
            if (word.text != u"X"_s || qAbs(word.yMin - dish.yMin) > 2)
                continue;
            double nearest = 1e9;
            QString column;
            for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
                if (qAbs(it.key() - word.centreX()) < nearest) {
                    nearest = qAbs(it.key() - word.centreX());
                    column = it.value();
                }
            }
            // A mark between two columns counts as in none.
            marked.append(nearest < 3 ? column : u"?"_s);
        }
        return marked;
    };
    // Marks are listed in the order the tool gives the words. Marinara is stated with none, so no
    // X stands on its row; Calzone, only in the allergen file, is marked like any dish.
    QCOMPARE(marksBeside(u"Margherita"_s), (QStringList{u"1"_s, u"7"_s}));
    QCOMPARE(marksBeside(u"Frittura"_s), (QStringList{u"1"_s, u"2"_s, u"14"_s, u"*"_s}));
    QCOMPARE(marksBeside(u"Marinara"_s), QStringList{});
    QCOMPARE(marksBeside(u"Calzone"_s), (QStringList{u"1"_s, u"3"_s, u"7"_s}));

    const QStringList lines = textLines(pdfPages(m_path).value(0));
    const QString all = lines.join(u'\n');
    QVERIFY2(all.contains(QRegularExpression(u"^Pizza del giorno allergeni non indicati$"_s,
                                             QRegularExpression::MultilineOption)),
             qPrintable(all));
    // Calzone must come after the Pizze course row and be followed by the not-in-list line; only
    // courses with dishes get a row, so Primi piatti is absent.
    const qsizetype calzone = lines.indexOf(QRegularExpression(u"^Calzone .*"_s));
    QVERIFY2(calzone > lines.indexOf(u"Pizze"_s), qPrintable(all));
    QCOMPARE(lines.value(calzone + 1), u"non in listino"_s);
    QVERIFY(lines.contains(u"Antipasti"_s) && lines.contains(u"Bevande"_s) && !lines.contains(u"Primi piatti"_s));
    QVERIFY(all.contains(u"Registro degli allergeni"_s));
    QVERIFY2(lines.constLast().startsWith(u"Stampato il 15/12/2026 Pagina 1 di 1"_s), qPrintable(lines.constLast()));
}

void TestMenuPrint::registerRepeatsHeadingsOnEveryPage()
{
    // Three courses of 30 dishes give 90 rows, spread over at least three pages.
    MenuContent menu =
        content({numberedCourse(u"Antipasti"_s, 30), numberedCourse(u"Primi"_s, 30), numberedCourse(u"Pizze"_s, 30)});
    PdfReportPrinter printer(m_path);
    QCOMPARE(printer.printDocument(AllergenRegisterDocument(menu, QDate(2026, 12, 15))), PrintOutcome::Printed);
    const QStringList pages = pdfPages(m_path);
    QVERIFY(pages.size() >= 3);
    int rows = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList lines = textLines(pages.at(p));
        const QString all = lines.join(u'\n');
        QVERIFY(all.contains(u"Registro degli allergeni"_s) && all.contains(u"Piatto"_s));
        QVERIFY2(lines.constLast().startsWith(u"Stampato il 15/12/2026 Pagina %1 di %2"_s.arg(p + 1).arg(pages.size())),
                 qPrintable(lines.constLast()));
        // A course's row has its first dish under it on the same page.
        QVERIFY2(!QStringList({u"Antipasti"_s, u"Primi piatti"_s, u"Pizze"_s}).contains(lines.at(lines.size() - 2)),
                 qPrintable(all));
        // Under the headings, the first row names the course, repeated when the page goes on with it.
        const qsizetype first = lines.indexOf(QRegularExpression(u"Piatto .*"_s)) + 1;
        // The register titles its course rows in mixed case, unlike the menu's upper-case
        // headings.
        QVERIFY2(QRegularExpression(u"^(Antipasti|Primi piatti|Pizze)( \\(segue\\))?$"_s)
                     .match(lines.value(first))
                     .hasMatch(),
                 qPrintable(all));
        // Each of the 90 numbered names holds " numero " once, so the total over pages shows no
        // row lost or repeated.
        rows += static_cast<int>(all.count(u" numero "_s));
    }
    QCOMPARE(rows, 90);
}

// A document that cannot be written leaves the previous PDF as it was.
void TestMenuPrint::failedDocumentKeepsPreviousFile()
{
    // The previous content is written before DiskFull is made; the inner scope ends it before the
    // file is read back.
    writeBytes(m_path, "previous");
    PdfReportPrinter printer(m_path);
    {
        DiskFull full;
        QVERIFY(full.active());
        QCOMPARE(printer.printDocument(MenuDocument(kSampleMenu)), PrintOutcome::Failed);
    }
    // The printer must report why it failed even though the file is unchanged.
    QVERIFY(!printer.errorString().isEmpty());
    QCOMPARE(readBytes(m_path), QByteArray("previous"));
}

void TestMenuPrint::webPageIsEscapedUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("markup and ampersand") << u"<b>Pane & olio</b>"_s << u"&lt;b&gt;Pane &amp; olio&lt;/b&gt;"_s;
    QTest::newRow("quotes") << u"Pizza \"Mario's\""_s << u"Pizza &quot;Mario&#39;s&quot;"_s;
    // Accented letters and the dash stay as UTF-8 text, so escaped and raw text are the same and
    // the raw text is counted three times.
    QTest::newRow("accents") << u"Crème brûlée — più"_s << u"Crème brûlée — più"_s;
}

// The names come from the owner's files: on the web page they are text, never markup.
void TestMenuPrint::webPageIsEscapedUtf8()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    const MenuContent menu =
        content({course(u"Antipasti"_s, {{text, u"3,00"_s, allergens({1})}})}, {text}, *Money::fromText(u"1,50"));
    const QString path = m_dir.filePath(u"Menu.html"_s);
    QVERIFY(saveMenuHtml(path, menu).written());
    const QByteArray bytes = readBytes(path);

    // A stateful decoder is used so hasError reports any byte sequence that is not valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    QVERIFY(!utf8.hasError());
    QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
    QVERIFY(html.contains(u"<meta charset=\"utf-8\">"_s));
    QCOMPARE(html.count(escaped), 3); // the title, the heading and the dish
    // For text that needs escaping, no raw copy may remain anywhere on the page.
    QCOMPARE(html.count(text), text == escaped ? 3 : 0);
    // Nothing fetched from elsewhere.
    for (const QString &external : {u"http"_s, u"src="_s, u"<link"_s, u"<script"_s, u"url("_s, u"@import"_s})
        QVERIFY2(!html.contains(external), qPrintable(external));
}

void TestMenuPrint::webPageSaysWhatTheMenuSays()
{
    const QString html = QString::fromUtf8(menuHtml(kSampleMenu));
    QVERIFY(html.contains(u"<h1>Trattoria da Mario</h1>"_s));
    QVERIFY(html.contains(u">Coperto € 2,00 a persona<"_s));
    for (const QString &dish :
         {u">Bruschetta al pomodoro<"_s, u">Frittura di calamari *<"_s, u">€ 9,00<"_s, u">Allergeni: 1, 2, 14<"_s,
          u">Senza allergeni<"_s, u"class=\"allergeni non-indicati\">allergeni non indicati<"_s, u">Acqua naturale<"_s})
        QVERIFY2(html.contains(dish), qPrintable(dish));
    // Calzone is only in the allergen file and Primi piatti is empty, so the web page names
    // neither.
    QVERIFY(!html.contains(u"Calzone"_s));
    QVERIFY(!html.contains(u"Primi piatti"_s));
    for (const QString &entry : allergenLegend())
        QVERIFY2(html.contains(u"<li>"_s + entry + u"</li>"_s), qPrintable(entry));
    // toHtmlEscaped leaves the apostrophe as it is, so it is replaced by &#39; to match the page's
    // escaping.
    QVERIFY(html.contains(kFrozenLegend.toString().toHtmlEscaped().replace(u'\'', u"&#39;"_s)));
}

QTEST_MAIN(TestMenuPrint)
#include "tst_menuprint.moc"
