#include "support/DiskFull.h"
#include "support/PdfText.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/OrderLine.h"
#include "report/PdfReportPrinter.h"
#include "report/SummaryReportLayout.h"

#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

const QString kFooter = u"Stampa eseguita in data 29/02/2024"_s;

SummaryReport report(const QString &title, const QStringList &lines)
{
    return {u"Comanda Ristorante"_s, title, lines, QDate(2024, 2, 29)};
}

// Lines that differ from each other, so that each can be found on its page.
QStringList numberedLines(qsizetype count)
{
    QStringList lines;
    for (qsizetype i = 1; i <= count; ++i)
        lines.append(buildOrderLine(QString::number(i % 9 + 1), u"Portata numero %1"_s.arg(i, 3, 10, QLatin1Char('0')),
                                    u"%1,50"_s.arg(i)));
    return lines;
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysOutPages_data();
    void laysOutPages();
    void printsPages_data();
    void printsPages();
    void printsShortOrderAsGiven();
    void repeatsTableHeadings();
    void cutsLongLineWithoutWrapping_data();
    void cutsLongLineWithoutWrapping();
    void failedPdfKeepsPreviousFile_data();
    void failedPdfKeepsPreviousFile();

private:
    QTemporaryDir m_dir;
};

// The page holds 190 mm (718.11 units) inside its margins: after the 30.24 title bar, 53
// lines of 12.822; 56 on every further page. The band is 10 units taller than its lines and
// the 30.24 closing bar must fit after it. A report of more than one page keeps 18.90 units at
// the foot of each page for its number: 52 lines fit on page 1, 54 on every further page.
void TestSummaryReport::laysOutPages_data()
{
    QTest::addColumn<qsizetype>("lineCount");
    QTest::addColumn<QList<qsizetype>>("linesPerPage");
    QTest::addColumn<double>("footerTop");

    using Pages = QList<qsizetype>;
    QTest::newRow("empty list") << qsizetype(0) << Pages{0} << 40.23624;
    QTest::newRow("short order") << qsizetype(7) << Pages{7} << 129.99024;
    // 30.24 + 641.10 + 10 + 30.24 = 711.57: the closing bar still fits.
    QTest::newRow("fifty lines keep the closing bar") << qsizetype(50) << Pages{50} << 681.33624;
    // 30.24 + 653.92 + 10 + 30.24 = 724.40: it does not, and takes the last two lines along
    // (an order of 49 lines: its rule and total).
    QTest::newRow("closing bar takes two lines to page 2") << qsizetype(51) << Pages{49, 2} << 35.644;
    QTest::newRow("page 1 full, closing bar takes two lines") << qsizetype(52) << Pages{50, 2} << 35.644;
    QTest::newRow("one line over") << qsizetype(53) << Pages{52, 1} << 22.822;
    QTest::newRow("two lines over") << qsizetype(54) << Pages{52, 2} << 35.644;
    // 54 lines take 692.39 of page 2's 699.21 units, and the padding the rest.
    QTest::newRow("page 2 full, closing bar takes two lines") << qsizetype(106) << Pages{52, 52, 2} << 35.644;
    QTest::newRow("three pages") << qsizetype(122) << Pages{52, 54, 16} << 215.152;
}

void TestSummaryReport::laysOutPages()
{
    QFETCH(qsizetype, lineCount);
    QFETCH(QList<qsizetype>, linesPerPage);
    QFETCH(double, footerTop);

    const SummaryReportLayout layout = layoutSummaryReport(lineCount);
    QCOMPARE(layout.bodyHeight, static_cast<double>(lineCount) * 12.822);
    QCOMPARE(layout.bandHeight, layout.bodyHeight + 10);
    QCOMPARE(layout.pages.size(), linesPerPage.size());
    QCOMPARE(layout.numbered, linesPerPage.size() > 1);
    if (layout.numbered)
        QVERIFY(qAbs(layout.pageNumberTop - (718.11024 - 18.89765)) < 1e-4);

    qsizetype next = 0;
    for (qsizetype p = 0; p < layout.pages.size(); ++p) {
        const SummaryReportPage &page = layout.pages.at(p);
        QCOMPARE(page.hasTitle, p == 0);
        QCOMPARE(page.hasFooter, p == layout.pages.size() - 1);
        QCOMPARE(page.lineCount, linesPerPage.at(p));
        if (page.lineCount > 0) {
            QCOMPARE(page.firstLine, next);
            QCOMPARE(page.bodyTop, p == 0 ? 30.23624 : 0.0);
        }
        next += page.lineCount;
    }
    QCOMPARE(next, lineCount);
    QVERIFY(qAbs(layout.pages.constLast().footerTop - footerTop) < 1e-6);
    // Nothing runs into the strip of the page number.
    if (layout.numbered)
        QVERIFY(layout.pages.constLast().footerTop + 30.23624 <= layout.pageNumberTop + 1e-6);
}

void TestSummaryReport::printsPages_data()
{
    QTest::addColumn<qsizetype>("lineCount");
    QTest::addColumn<QList<qsizetype>>("linesPerPage");

    using Pages = QList<qsizetype>;
    QTest::newRow("empty list") << qsizetype(0) << Pages{0};
    QTest::newRow("short order") << qsizetype(7) << Pages{7};
    QTest::newRow("closing bar takes two lines to page 2") << qsizetype(51) << Pages{49, 2};
    QTest::newRow("one line over") << qsizetype(53) << Pages{52, 1};
    QTest::newRow("three pages") << qsizetype(122) << Pages{52, 54, 16};
}

// What the paper shows: the title once on page 1, every line once and in order on the page
// the layout gives it, and the closing bar once, after the last line; a printout of several
// pages ends each page with "Pagina N di M", one of a single page has no number.
void TestSummaryReport::printsPages()
{
    QFETCH(qsizetype, lineCount);
    QFETCH(QList<qsizetype>, linesPerPage);

    const QString title = u"Comanda al tavolo 4 del giorno 29/02/2024 alle ore 21:07:33"_s;
    const QStringList lines = numberedLines(lineCount);
    const QString path = m_dir.filePath(u"pages-%1.pdf"_s.arg(lineCount));
    PdfReportPrinter printer(path);
    QCOMPARE(printer.print(report(title, lines)), PrintOutcome::Printed);

    QCOMPARE(pdfInfo(path, u"Pages"_s), QString::number(linesPerPage.size()));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), linesPerPage.size());

    qsizetype next = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList expected;
        if (p == 0)
            expected.append(title);
        expected.append(simplifiedAll(lines.mid(next, linesPerPage.at(p))));
        next += linesPerPage.at(p);
        if (p == pages.size() - 1)
            expected.append(kFooter);
        if (pages.size() > 1)
            expected.append(u"Pagina %1 di %2"_s.arg(p + 1).arg(pages.size()));
        QCOMPARE(textLines(pages.at(p)), expected);
    }
}

// A table that goes on over the page's end starts the next page with its column headings;
// a table that ends before the page does not, and nothing else is repeated.
void TestSummaryReport::repeatsTableHeadings()
{
    QStringList lines{u"Riepilogo"_s, QString(), u"PIATTI"_s, u"Piatto                 Quantità   Importo"_s};
    const QStringList rows = numberedLines(140);
    lines.append(rows);
    lines.append(QString());
    lines.append(u"Tavolo                 Comande    Importo"_s);
    lines.append(u"Sala 1                       2      30,00"_s);
    const QList<SummaryReportTable> tables{{3, 143}, {145, 146}};

    const SummaryReportLayout layout = layoutSummaryReport(lines.size(), kReportContentHeight, tables);
    QCOMPARE(layout.pages.size(), 3);
    QCOMPARE(layout.pages[0].repeatedHeading, -1);
    QCOMPARE(layout.pages[1].repeatedHeading, 3);
    QCOMPARE(layout.pages[2].repeatedHeading, 3);
    // The headings take a line's room: one line fewer on a page that repeats them.
    QCOMPARE(layout.pages[1].lineCount, 53);
    qsizetype next = 0;
    for (const SummaryReportPage &page : layout.pages) {
        QCOMPARE(page.firstLine, next);
        next += page.lineCount;
    }
    QCOMPARE(next, lines.size());

    SummaryReport printed = report(u"Riepilogo incassi"_s, lines);
    printed.tables = tables;
    const QString path = m_dir.filePath(u"headings.pdf"_s);
    PdfReportPrinter printer(path);
    QCOMPARE(printer.print(printed), PrintOutcome::Printed);
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 3);
    const QString heading = lines[3].simplified();
    QStringList all;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList text = textLines(pages[p]);
        if (p > 0)
            QCOMPARE(text.first(), heading);
        all.append(text);
    }
    QCOMPARE(all.count(heading), 3);
    QCOMPARE(all.count(lines[145].simplified()), 1);
    for (const QString &row : simplifiedAll(rows))
        QCOMPARE(all.count(row), 1);

    // Without tables, the same lines print as before: nothing repeated.
    SummaryReport plain = report(u"Riepilogo incassi"_s, lines);
    const QString plainPath = m_dir.filePath(u"plain.pdf"_s);
    PdfReportPrinter plainPrinter(plainPath);
    QCOMPARE(plainPrinter.print(plain), PrintOutcome::Printed);
    QStringList plainText;
    for (const QString &page : pdfPages(plainPath))
        plainText.append(textLines(page));
    QCOMPARE(plainText.count(heading), 1);
}

void TestSummaryReport::printsShortOrderAsGiven()
{
    const QString title = u"Comanda al tavolo [Sala] 12 del giorno 06/11/2023 alle ore 20:05:42"_s;
    const QStringList lines = {
        buildOrderLine(u"2"_s, u"Bruschetta al pomodoro"_s, u"7,00"_s),
        buildOrderLine(u"1"_s, u"Pizza [speciale] della casa"_s, u"12,50"_s),
        buildOrderLine(u"3"_s, u"Caffè"_s, u"3,60"_s),
        u"- - - - - - - - - - - - - - - -"_s,
        u"TOTALE IMPORTI:  € 23,10"_s,
    };
    const QString path = m_dir.filePath(u"short.pdf"_s);
    PdfReportPrinter printer(path);
    QCOMPARE(printer.print(report(title, lines)), PrintOutcome::Printed);
    QVERIFY(printer.errorString().isEmpty());

    QCOMPARE(pdfInfo(path, u"Title"_s), u"Comanda Ristorante"_s);
    QCOMPARE(pdfInfo(path, u"Page size"_s), u"842 x 595 pts (A4)"_s);
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(textLines(pages.at(0)), QStringList{title} + simplifiedAll(lines) + QStringList{kFooter});

    // The body is in a fixed-pitch font, so the euro signs of the order lines stand in one column.
    qsizetype euroColumn = -1;
    for (const QString &line : pages.at(0).split(u'\n')) {
        if (!line.contains(u"  € "_s) || line.contains(u"TOTALE"_s))
            continue;
        if (euroColumn < 0)
            euroColumn = line.indexOf(u'€');
        QCOMPARE(line.indexOf(u'€'), euroColumn);
    }
    QVERIFY(euroColumn > 0);
    const QString fonts = pdfFonts(path).join(u' ');
    QVERIFY2(fonts.contains(u"LiberationMono"_s) || fonts.contains(u"CourierNew"_s), qPrintable(fonts));
    QVERIFY2(fonts.contains(u"DejaVuSans-Bold"_s) || fonts.contains(u"Verdana-Bold"_s), qPrintable(fonts));
}

void TestSummaryReport::cutsLongLineWithoutWrapping_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("300 characters") << qsizetype(300);
    // Measured whole, such a line is wider than the font metrics can count and read as short.
    QTest::newRow("a million characters") << qsizetype(1000000);
}

// The body holds 273 mm less a small inset: 160 characters of Courier New 8 pt. Whatever its
// length, a line is cut there, and the line after it stands on the next line.
void TestSummaryReport::cutsLongLineWithoutWrapping()
{
    QFETCH(qsizetype, length);
    QString line;
    line.reserve(length);
    for (qsizetype i = 0; line.size() < length - 6; ++i)
        line += u"%1abcdefgh"_s.arg(i % 10);
    line.truncate(length - 6);
    line += u"[FINE]"_s;
    const QString path = m_dir.filePath(u"long-%1.pdf"_s.arg(length));
    PdfReportPrinter printer(path);
    QCOMPARE(printer.print(report(u"Listino prezzi pizze"_s, {line, u"Dopo"_s})), PrintOutcome::Printed);

    QCOMPARE(pdfInfo(path, u"Pages"_s), u"1"_s);
    const QStringList printed = textLines(pdfPages(path).value(0));
    QCOMPARE(printed, (QStringList{u"Listino prezzi pizze"_s, line.left(160), u"Dopo"_s, kFooter}));
}

void TestSummaryReport::failedPdfKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<qsizetype>("lineCount");
    QTest::newRow("read-only folder") << false << qsizetype(3);
    // A small file is still held back in memory when the painting ends: only the flush fails.
    QTest::newRow("disk full, one page") << true << qsizetype(3);
    QTest::newRow("disk full, four pages") << true << qsizetype(200);
}

void TestSummaryReport::failedPdfKeepsPreviousFile()
{
    QFETCH(bool, diskFull);
    QFETCH(qsizetype, lineCount);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Comanda Ristorante.pdf"_s);
    PdfReportPrinter printer(path);
    QCOMPARE(printer.print(report(u"Prima"_s, numberedLines(2))), PrintOutcome::Printed);
    const QByteArray before = readBytes(path);

    PrintOutcome outcome = PrintOutcome::Printed;
    if (diskFull) {
        DiskFull full;
        QVERIFY(full.active());
        outcome = printer.print(report(u"Seconda"_s, numberedLines(lineCount)));
    } else {
        ReadOnlyFolder readOnly(dir.path());
        QVERIFY(readOnly.active());
        outcome = printer.print(report(u"Seconda"_s, numberedLines(lineCount)));
    }
    QCOMPARE(outcome, PrintOutcome::Failed);
    QVERIFY(!printer.errorString().isEmpty());
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Comanda Ristorante.pdf"_s});
}

QTEST_MAIN(TestSummaryReport)
#include "tst_summaryreport.moc"
