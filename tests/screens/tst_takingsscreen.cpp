#include "support/PdfText.h"
#include "support/ProgramDriver.h"
#include "support/TestFiles.h"

#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Takings.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/PrintDocument.h"
#include "screens/takings/TakingsChart.h"
#include "screens/takings/TakingsScreen.h"
#include "screens/widgets/DateField.h"

#include <QDateEdit>
#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>
#include <memory>

using namespace brisella;

namespace {

QDate day(int d, int m, int y)
{
    return QDate(y, m, d);
}

// An archive file with the bytes the order screen writes: Windows-1252, CR LF after each line.
void writeOrder(const Program &program, const QString &table, QDate date, QTime time, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encodeWindows1252(line) + "\r\n";
    const QString name = archiveFileName(OrderHeader{table, formatOrderDate(date), formatOrderTime(time)});
    if (!writeBytes(program.path(name), bytes))
        qFatal("cannot write %s", qPrintable(name));
}

QString line(const char *quantity, const char *dish, const char *amount)
{
    return buildOrderLine(QString::fromUtf8(quantity), QString::fromUtf8(dish), QString::fromUtf8(amount));
}

// A small archive around the fixed clock's day, 15 December 2026, with known sums:
//   today      table 5 12:30 Margherita x2 12,00 + Acqua 1,50 = 13,50
//              table 7 20:00 Diavola 7,50 + Sconto -1,00      =  6,50
//   yesterday  table 5 13:00 Margherita x3 18,00
//   1 Dec      table 9 Tiramisù 5,00 and a Caffè whose amount cannot be read
//   30 Nov     table 2 Coperto 2,00
// The pizzas are on the Pizze price list, the rest is Altro.
void writeArchive(const Program &program)
{
    writeListFile(program.path(u"Listino_Pizze.lst"_s),
                  {buildPriceListLine(u"Diavola", u"7,50"), buildPriceListLine(u"Margherita", u"6,00")});
    writeOrder(program, u"5"_s, day(15, 12, 2026), QTime(12, 30),
               {line("2", "Margherita", "12,00"), line("1", "Acqua", "1,50")});
    writeOrder(program, u"7"_s, day(15, 12, 2026), QTime(20, 0),
               {line("1", "Diavola", "7,50"), line("1", "Sconto", "-1,00")});
    writeOrder(program, u"5"_s, day(14, 12, 2026), QTime(13, 0), {line("3", "Margherita", "18,00")});
    writeOrder(program, u"9"_s, day(1, 12, 2026), QTime(21, 15),
               {line("1", "Tiramisù", "5,00"), line("1", "Caffè", "1,x0")});
    writeOrder(program, u"2"_s, day(30, 11, 2026), QTime(19, 45), {line("1", "Coperto", "2,00")});
}

// The takings screen shown, as the program shows it, once its first reading is on view.
std::unique_ptr<TakingsScreen> openTakings(Program &program)
{
    auto screen = std::make_unique<TakingsScreen>(*program.context, *program.registry);
    QSignalSpy shown(screen.get(), &TakingsScreen::summaryShown);
    screen->showMaximized();
    if (!shown.wait(10000))
        qFatal("the takings screen showed no summary");
    return screen;
}

// Waits for the reading under way to be on screen.
bool waitForSummary(TakingsScreen &screen)
{
    QSignalSpy shown(&screen, &TakingsScreen::summaryShown);
    return !screen.isReading() || shown.wait(10000);
}

QStringList figures(TakingsScreen &screen)
{
    return {child<QLabel>(&screen, u"lblIncasso"_s)->text(), child<QLabel>(&screen, u"lblComande"_s)->text(),
            child<QLabel>(&screen, u"lblScontrino"_s)->text(), child<QLabel>(&screen, u"lblTavoli"_s)->text()};
}

// The texts of a column of the table as it shows them, top to bottom.
QStringList column(const QTreeView *table, int index)
{
    const QAbstractItemModel *model = table->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, index).data().toString());
    return texts;
}

// A click on the field's day, which selects it for the digits typed next.
void clickDay(QDateEdit *field)
{
    QLineEdit *editor = field->findChild<QLineEdit *>();
    QTest::mouseClick(editor, Qt::LeftButton, {},
                      QPoint(editor->fontMetrics().horizontalAdvance(u"0"_s), editor->height() / 2));
    if (!QTest::qWaitFor([editor] { return editor->hasSelectedText(); }))
        qFatal("the click selected no part of %s", qPrintable(field->objectName()));
}

// The date typed as the cashier types it, then Enter.
void typeDate(QDateEdit *field, QDate date)
{
    clickDay(field);
    QTest::keyClicks(field, date.toString(u"ddMMyyyy"_s));
    QTest::keyClick(field, Qt::Key_Return);
}

void clickRow(QTreeView *table, const QString &firstColumn)
{
    const QModelIndexList found =
        table->model()->match(table->model()->index(0, 0), Qt::DisplayRole, firstColumn, 1, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no row %s in %s", qPrintable(firstColumn), qPrintable(table->objectName()));
    table->scrollTo(found.first());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(found.first()).center());
}

// Remembers every printout instead of printing it.
class RecordingPrinter final : public ReportPrinter
{
public:
    PrintOutcome print(const SummaryReport &report) override
    {
        reports.append(report);
        return PrintOutcome::Printed;
    }
    PrintOutcome printDocument(const PrintDocument &document) override
    {
        documents.append(document.documentName());
        return PrintOutcome::Printed;
    }
    QList<SummaryReport> reports;
    QStringList documents;
};

} // namespace

class TestTakingsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The screen opens on today: the figures, the chart per hour and the dishes, best sold
    // first; the pointer on a bar reads its exact figure.
    void opensOnToday()
    {
        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        QCOMPARE(screen->period().from, day(15, 12, 2026));
        QCOMPARE(screen->period().to, day(15, 12, 2026));
        QCOMPARE(figures(*screen), (QStringList{u"€ 20,00"_s, u"2"_s, u"€ 10,00"_s, u"2"_s}));
        QCOMPARE(child<QDateEdit>(screen.get(), u"dtpDal"_s)->date(), day(15, 12, 2026));
        QCOMPARE(child<QLabel>(screen.get(), u"lblNotaFiscale"_s)->text(), kTakingsFiscalNote.toString());
        QVERIFY(!child<QWidget>(screen.get(), u"btnAvvisi"_s)->isVisible());
        QVERIFY(!child<QWidget>(screen.get(), u"lnkUltimaGiornata"_s)->isVisible());

        // From the first hour with an order to the last: 12 to 20.
        auto *chart = child<TakingsChart>(screen.get(), u"grfIncassi"_s);
        QCOMPARE(chart->title(), u"Incassi per ora del 15/12/2026"_s);
        QCOMPARE(chart->barCount(), 9);
        QCOMPARE(chart->bar(0).label, u"12:00"_s);
        QCOMPARE(chart->bar(0).valueText, u"13,50"_s);
        QCOMPARE(chart->bar(8).valueText, u"6,50"_s);
        QCOMPARE(chart->bar(4).valueText, u"0,00"_s);
        QCOMPARE(chart->barAt(chart->barColumn(8).center()), 8);
        QCOMPARE(chart->barTip(8), u"Dalle 20:00 alle 21:00: € 6,50 (1 comanda)"_s);

        auto *dishes = child<QTreeView>(screen.get(), u"tblPiatti"_s);
        QCOMPARE(column(dishes, 0).first(), u"Margherita"_s);
        QCOMPARE(column(dishes, 0).size(), 4);
        auto *categories = child<QTreeView>(screen.get(), u"tblPortate"_s);
        QCOMPARE(column(categories, 0), (QStringList{u"Pizze"_s, u"Altro"_s}));
        QCOMPARE(column(categories, 2), (QStringList{u"19,50"_s, u"0,50"_s}));
        QCOMPARE(column(categories, 3), (QStringList{u"97,5 %"_s, u"2,5 %"_s}));
        QCOMPARE(program.messages.problems(), QString());
    }

    // Every choice of the period reads its own days; the figures are those of the files.
    void periodChoices_data()
    {
        QTest::addColumn<QString>("choice"); // a quick choice's button, or "Dal al"
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<int>("bars");

        QTest::newRow("Ieri") << u"optIeri"_s << day(14, 12, 2026) << day(14, 12, 2026)
                              << QStringList{u"€ 18,00"_s, u"1"_s, u"€ 18,00"_s, u"1"_s} << 1;
        QTest::newRow("Ultimi 7 giorni") << u"optUltimi7Giorni"_s << day(9, 12, 2026) << day(15, 12, 2026)
                                         << QStringList{u"€ 38,00"_s, u"3"_s, u"€ 12,67"_s, u"2"_s} << 7;
        QTest::newRow("Questo mese") << u"optQuestoMese"_s << day(1, 12, 2026) << day(15, 12, 2026)
                                     << QStringList{u"€ 43,00"_s, u"4"_s, u"€ 10,75"_s, u"3"_s} << 15;
        QTest::newRow("Mese scorso") << u"optMeseScorso"_s << day(1, 11, 2026) << day(30, 11, 2026)
                                     << QStringList{u"€ 2,00"_s, u"1"_s, u"€ 2,00"_s, u"1"_s} << 30;
        QTest::newRow("Dal al") << u"Dal al"_s << day(30, 11, 2026) << day(1, 12, 2026)
                                << QStringList{u"€ 7,00"_s, u"2"_s, u"€ 3,50"_s, u"2"_s} << 2;
    }
    void periodChoices()
    {
        QFETCH(QString, choice);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, figures);
        QFETCH(int, bars);

        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        if (choice == u"Dal al") {
            // A first day after the last one moves the last one along; each field asks for its
            // period at once, and only the last one comes on screen.
            auto *dal = child<QDateEdit>(screen.get(), u"dtpDal"_s);
            auto *al = child<QDateEdit>(screen.get(), u"dtpAl"_s);
            typeDate(dal, day(16, 12, 2026));
            QCOMPARE(al->date(), day(16, 12, 2026));
            typeDate(dal, from);
            QCOMPARE(al->date(), day(16, 12, 2026));
            typeDate(al, to);
        } else {
            click(screen.get(), choice);
        }
        QVERIFY(waitForSummary(*screen));
        QCOMPARE(screen->period().from, from);
        QCOMPARE(screen->period().to, to);
        QCOMPARE(::figures(*screen), figures);
        QCOMPARE(child<QDateEdit>(screen.get(), u"dtpDal"_s)->date(), from);
        QCOMPARE(child<QDateEdit>(screen.get(), u"dtpAl"_s)->date(), to);
        auto *chart = child<TakingsChart>(screen.get(), u"grfIncassi"_s);
        QCOMPARE(chart->barCount(), bars);
        if (!screen->period().isOneDay())
            QCOMPARE(chart->title(), u"Incassi per giorno"_s);
        QCOMPARE(program.messages.problems(), QString());
    }

    // A day without orders says so and offers the latest day that has some, one click away;
    // an archive without any order offers nothing.
    void emptyTodayOffersTheLatestDay_data()
    {
        QTest::addColumn<bool>("withOrders");
        QTest::addColumn<QString>("offer");

        QTest::newRow("archive with orders")
            << true << u"Nessuna comanda oggi — vedi l'ultima giornata con comande: 15/12/2026"_s;
        QTest::newRow("empty archive") << false << QString();
    }
    void emptyTodayOffersTheLatestDay()
    {
        QFETCH(bool, withOrders);
        QFETCH(QString, offer);

        Program program;
        if (withOrders)
            writeArchive(program);
        program.clock.moment = QDateTime(day(20, 12, 2026), QTime(12, 0));
        auto screen = openTakings(program);
        QCOMPARE(figures(*screen), (QStringList{u"€ 0,00"_s, u"0"_s, u"€ 0,00"_s, u"0"_s}));
        auto *link = child<QLabel>(screen.get(), u"lnkUltimaGiornata"_s);
        QCOMPARE(link->isVisible(), withOrders);
        if (!withOrders) {
            QCOMPARE(child<QLabel>(screen.get(), u"lblLetture"_s)->text(), u"Nessuna comanda nel periodo."_s);
            return;
        }
        QCOMPARE(link->text(), offer);
        QSignalSpy shown(screen.get(), &TakingsScreen::summaryShown);
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(shown.wait(10000));
        QCOMPARE(screen->period().from, day(15, 12, 2026));
        QCOMPARE(screen->period().to, day(15, 12, 2026));
        QCOMPARE(figures(*screen), (QStringList{u"€ 20,00"_s, u"2"_s, u"€ 10,00"_s, u"2"_s}));
        QVERIFY(!link->isVisible());
        QCOMPARE(program.messages.problems(), QString());
    }

    // The tables sort by each column, numbers as numbers: 10 after 9, 100,00 after 9,00.
    void dishesSortByEveryColumn_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("dishes");

        QTest::newRow("quantity, most first")
            << 1 << int(Qt::DescendingOrder) << QStringList{u"Bruschetta"_s, u"Acqua"_s, u"Caffè"_s};
        QTest::newRow("quantity, least first")
            << 1 << int(Qt::AscendingOrder) << QStringList{u"Caffè"_s, u"Acqua"_s, u"Bruschetta"_s};
        QTest::newRow("amount") << 2 << int(Qt::AscendingOrder) << QStringList{u"Caffè"_s, u"Bruschetta"_s, u"Acqua"_s};
        QTest::newRow("share") << 3 << int(Qt::DescendingOrder) << QStringList{u"Acqua"_s, u"Bruschetta"_s, u"Caffè"_s};
        QTest::newRow("dish") << 0 << int(Qt::AscendingOrder) << QStringList{u"Acqua"_s, u"Bruschetta"_s, u"Caffè"_s};
    }
    void dishesSortByEveryColumn()
    {
        QFETCH(int, sortColumn);
        QFETCH(int, order);
        QFETCH(QStringList, dishes);

        Program program;
        writeOrder(program, u"1"_s, day(15, 12, 2026), QTime(12, 0),
                   {line("9", "Acqua", "100,00"), line("10", "Bruschetta", "20,00"), line("2", "Caffè", "9,00")});
        auto screen = openTakings(program);
        auto *table = child<QTreeView>(screen.get(), u"tblPiatti"_s);
        table->sortByColumn(sortColumn, Qt::SortOrder(order));
        QCOMPARE(column(table, 0), dishes);
    }

    // A table's row lists its orders; a double click opens one in the read-only viewer.
    void tableRowListsItsOrders()
    {
        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        click(screen.get(), u"optQuestoMese"_s);
        QVERIFY(waitForSummary(*screen));
        click(screen.get(), u"optTavoli"_s);
        auto *tables = child<QTreeView>(screen.get(), u"tblTavoli"_s);
        QCOMPARE(column(tables, 0), (QStringList{u"5"_s, u"7"_s, u"9"_s}));
        QCOMPARE(column(tables, 1), (QStringList{u"2"_s, u"1"_s, u"1"_s}));
        QCOMPARE(column(tables, 2), (QStringList{u"31,50"_s, u"6,50"_s, u"5,00"_s}));
        clickRow(tables, u"5"_s);
        auto *orders = child<QListWidget>(screen.get(), u"lstComande"_s);
        const QStringList listed = itemTexts(orders);
        QCOMPARE(listed.size(), 2);
        QVERIFY2(listed[0].startsWith(u"14/12/2026 13:00:00"_s) && listed[0].endsWith(u"€ 18,00"_s),
                 qPrintable(listed[0]));
        QVERIFY2(listed[1].startsWith(u"15/12/2026 12:30:00"_s) && listed[1].endsWith(u"€ 13,50"_s),
                 qPrintable(listed[1]));

        QString viewer;
        QString heading;
        QStringList lines;
        onNextModal([&](QWidget *modal) {
            viewer = modal->objectName();
            heading = child<QLabel>(modal, u"lblNome"_s)->text();
            lines = itemTexts(child<QListWidget>(modal, u"lstRecords"_s));
        });
        QListWidgetItem *second = orders->item(1);
        // A double click: the first click, then the second press that the platform reports as one.
        QTest::mouseClick(orders->viewport(), Qt::LeftButton, {}, orders->visualItemRect(second).center());
        QTest::mouseDClick(orders->viewport(), Qt::LeftButton, {}, orders->visualItemRect(second).center());
        QCOMPARE(viewer, u"frmComanda_in_Lettura"_s);
        QCOMPARE(heading, u"Comanda al tavolo 5 del giorno 15.12.2026 alle ore 12.30.00"_s);
        QCOMPARE(lines,
                 (QStringList{trimBlanks(line("2", "Margherita", "12,00")), trimBlanks(line("1", "Acqua", "1,50"))}));
        QCOMPARE(program.messages.problems(), QString());
    }

    // Files and lines that cannot be counted are never left out unseen: the warning strip
    // counts them and lists each one with its line and reason.
    void warningStripListsWhatWasNotRead()
    {
        Program program;
        writeArchive(program);
        QVERIFY(writeBytes(program.path(u"Comanda copia.eur"_s), encodeWindows1252(line("1", "Acqua", "1,50"))));
        const QString noSuchDay = u"Comanda al tavolo 3 del giorno 31.02.2026 alle ore 20.00.00.eur"_s;
        QVERIFY(writeBytes(program.path(noSuchDay), encodeWindows1252(line("1", "Acqua", "1,50"))));
        writeOrder(program, u"8"_s, day(2, 12, 2026), QTime(12, 0), {line("due", "Acqua", "3,00")});
        auto screen = openTakings(program);
        click(screen.get(), u"optQuestoMese"_s);
        QVERIFY(waitForSummary(*screen));
        // The damaged order alone; the files that are not orders have a warning of their own.
        auto *warning = child<QWidget>(screen.get(), u"btnAvvisi"_s);
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->accessibleName(), u"1 comanda con righe non leggibili"_s);
        auto *notOrders = child<QWidget>(screen.get(), u"btnNonComande"_s);
        QVERIFY(notOrders->isVisible());
        QCOMPARE(notOrders->accessibleName(), u"2 file non riconosciuti come comande"_s);
        auto *quantity = child<QWidget>(screen.get(), u"btnQuantita"_s);
        QVERIFY(quantity->isVisible());
        QCOMPARE(quantity->accessibleName(), quantityNoticesText(1));
        // The amount of the line without a number as quantity counts.
        QCOMPARE(figures(*screen).first(), u"€ 46,00"_s);

        click(screen.get(), u"btnAvvisi"_s);
        auto *listed = child<QTreeView>(screen.get(), u"tblAvvisi"_s);
        QVERIFY(listed->isVisible());
        QCOMPARE(column(listed, 0), (QStringList{u"Comanda al tavolo 9 del giorno 01.12.2026 alle ore 21.15.00.eur"_s,
                                                 u"Comanda al tavolo 8 del giorno 02.12.2026 alle ore 12.00.00.eur"_s,
                                                 u"Comanda al tavolo 3 del giorno 31.02.2026 alle ore 20.00.00.eur"_s,
                                                 u"Comanda copia.eur"_s}));
        QCOMPARE(column(listed, 1), (QStringList{u"2"_s, u"1"_s, QString(), QString()}));
        QCOMPARE(column(listed, 2).last(), kUnrecognisedFileReason.toString());
        for (const QString &reason : column(listed, 2))
            QVERIFY(!reason.isEmpty());

        // Yesterday reads cleanly: no damaged order, the files that are not orders still named.
        click(screen.get(), u"optIeri"_s);
        QVERIFY(waitForSummary(*screen));
        QVERIFY(!warning->isVisible());
        QVERIFY(notOrders->isVisible());
        QVERIFY(!quantity->isVisible());
        QCOMPARE(program.messages.problems(), QString());
    }

    // The printout goes through the summary report: its title carries the period, and so
    // does the name proposed for a PDF.
    void printsTheSummary()
    {
        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        click(screen.get(), u"optQuestoMese"_s);
        QVERIFY(waitForSummary(*screen));
        click(screen.get(), u"cmdStampa"_s);
        const QString pdf = program.printouts.path() + u"/stampa.pdf"_s;
        const QStringList printed = textLines(pdfPages(pdf).value(0));
        QVERIFY2(printed.contains(u"Riepilogo incassi dal 01/12/2026 al 15/12/2026"_s),
                 qPrintable(printed.join(u'\n')));
        QVERIFY(printed.contains(kTakingsFiscalNote.toString()));
        QVERIFY(printed.contains(u"Incasso € 43,00"_s));
        QVERIFY(printed.contains(u"Scontrino medio € 10,75"_s));
        QVERIFY(printed.contains(u"Margherita 5 30,00 69,8 %"_s));
        QCOMPARE(pdfInfo(pdf, u"Title"_s), u"Riepilogo Incassi"_s);

        RecordingPrinter recording;
        AppContext context{program.messages, program.opener, program.clock, recording, program.context->programFolder,
                           AppSettings{}};
        TakingsScreen other(context, *program.registry);
        QSignalSpy shown(&other, &TakingsScreen::summaryShown);
        other.showMaximized();
        QVERIFY(shown.wait(10000));
        click(&other, u"cmdStampa"_s);
        QCOMPARE(recording.reports.size(), 1);
        QCOMPARE(recording.reports[0].fileName, u"Riepilogo incassi dal 15-12-2026 al 15-12-2026"_s);
        QCOMPARE(program.messages.problems(), QString());
    }

    // Both exports propose a name with the period in the documents folder and write the
    // spreadsheet's bytes there; a refused write is told and leaves nothing behind.
    void exportsCsv_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("lines") << u"cmdEsporta"_s << u"Incassi_2026-12-15_2026-12-15.csv"_s
                               << QByteArray(
                                      "\xEF\xBB\xBF"
                                      "data;ora;tavolo;quantit\xC3\xA0;piatto;importo (esatto, fino a 4 decimali);"
                                      "portata;file\r\n"
                                      "15/12/2026;12:30:00;5;2;Margherita;12,00;Pizze;"
                                      "Comanda al tavolo 5 del giorno 15.12.2026 alle ore 12.30.00.eur\r\n"
                                      "15/12/2026;12:30:00;5;1;Acqua;1,50;Altro;"
                                      "Comanda al tavolo 5 del giorno 15.12.2026 alle ore 12.30.00.eur\r\n"
                                      "15/12/2026;20:00:00;7;1;Diavola;7,50;Pizze;"
                                      "Comanda al tavolo 7 del giorno 15.12.2026 alle ore 20.00.00.eur\r\n"
                                      "15/12/2026;20:00:00;7;1;Sconto;-1,00;Altro;"
                                      "Comanda al tavolo 7 del giorno 15.12.2026 alle ore 20.00.00.eur\r\n");
        QTest::newRow("dishes") << u"cmdEsportaPiatti"_s << u"Incassi_piatti_2026-12-15_2026-12-15.csv"_s
                                << QByteArray(
                                       "\xEF\xBB\xBF"
                                       "piatto;portata;quantit\xC3\xA0;importo (esatto, fino a 4 decimali);quota %\r\n"
                                       "Margherita;Pizze;2;12,00;60,0\r\n"
                                       "Diavola;Pizze;1;7,50;37,5\r\n"
                                       "Acqua;Altro;1;1,50;7,5\r\n"
                                       "Sconto;Altro;1;-1,00;-5,0\r\n");
    }
    void exportsCsv()
    {
        QFETCH(QString, command);
        QFETCH(QString, proposed);
        QFETCH(QByteArray, expected);

        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QString asked;
        QString answer = out.filePath(u"riepilogo"_s);
        screen->setSavePathPicker([&](QWidget *, const QString &proposedPath) {
            asked = proposedPath;
            return answer;
        });

        // A name without an extension gets ".csv".
        const QString written = answer + u".csv"_s;
        program.messages.expect(MessageKind::Information,
                                TakingsScreen::kExportedMessage.toString() + u'\n' + QDir::toNativeSeparators(written),
                                MessageAnswer::Ok);
        click(screen.get(), command);
        QCOMPARE(asked, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(proposed));
        QCOMPARE(readBytes(written), expected);

        // A folder that is not there: the box says so, and no file appears.
        answer = out.filePath(u"mancante/riepilogo.csv"_s);
        program.messages.expect(MessageKind::Plain, TakingsScreen::kExportFailedMessage.toString(), MessageAnswer::Ok);
        click(screen.get(), command);
        QVERIFY(!QFileInfo::exists(out.filePath(u"mancante"_s)));

        // No path chosen: nothing happens.
        answer.clear();
        click(screen.get(), command);
        QCOMPARE(program.messages.problems(), QString());
    }

    // Annulla stops the reading and shows no figures of it; a new choice of the period
    // while reading stops the reading too, and only the last choice comes on screen.
    void cancellingAReading()
    {
        Program program;
        writeArchive(program);
        for (int i = 0; i < 200; ++i)
            writeOrder(program, QString::number(i % 12), day(1 + i % 10, 12, 2026), QTime(12, 0).addSecs(i),
                       {line("1", "Margherita", "6,00")});
        auto screen = openTakings(program);
        QSignalSpy shown(screen.get(), &TakingsScreen::summaryShown);

        click(screen.get(), u"optQuestoMese"_s);
        QVERIFY(screen->isReading());
        click(screen.get(), u"btnAnnulla"_s);
        QVERIFY(!screen->isReading());
        QCOMPARE(child<QLabel>(screen.get(), u"lblLetture"_s)->text(), TakingsScreen::kCancelledText.toString());
        QCOMPARE(figures(*screen), QStringList(4, u"—"_s));
        // The chart says so under the title of the month's chart, not of the day before it.
        QCOMPARE(child<TakingsChart>(screen.get(), u"grfIncassi"_s)->title(), u"Incassi per giorno"_s);
        QVERIFY(!child<QWidget>(screen.get(), u"cmdStampa"_s)->isEnabled());
        QVERIFY(!child<QWidget>(screen.get(), u"btnAnnulla"_s)->isVisible());

        click(screen.get(), u"optQuestoMese"_s);
        click(screen.get(), u"optIeri"_s);
        QVERIFY(waitForSummary(*screen));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(screen->period().from, day(14, 12, 2026));
        QCOMPARE(figures(*screen), (QStringList{u"€ 18,00"_s, u"1"_s, u"€ 18,00"_s, u"1"_s}));
        QVERIFY(child<QWidget>(screen.get(), u"cmdStampa"_s)->isEnabled());
        QCOMPARE(program.messages.problems(), QString());
    }

    // Dates can be typed: a click on the day selects it and the digits go on into the month
    // and the year. The period is read once its date is whole, not at every key; arrow
    // steps in a row ask for one reading, of the day they reach.
    void typingDates()
    {
        Program program;
        writeArchive(program);
        auto screen = openTakings(program);
        QSignalSpy started(screen.get(), &TakingsScreen::readingStarted);
        auto *dal = child<QDateEdit>(screen.get(), u"dtpDal"_s);
        auto *al = child<QDateEdit>(screen.get(), u"dtpAl"_s);

        clickDay(dal);
        QTest::keyClicks(dal, u"01122026"_s);
        QCOMPARE(dal->date(), day(1, 12, 2026));
        QCOMPARE(started.size(), 0);
        QTRY_COMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).value<TakingsPeriod>().from, day(1, 12, 2026));
        QVERIFY(waitForSummary(*screen));
        QCOMPARE(screen->period().from, day(1, 12, 2026));
        QCOMPARE(screen->period().to, day(15, 12, 2026));
        QCOMPARE(figures(*screen), (QStringList{u"€ 43,00"_s, u"4"_s, u"€ 10,75"_s, u"3"_s}));

        // Fourteen steps down from the 15th: one reading, of the 1st.
        clickDay(al);
        for (int i = 0; i < 14; ++i)
            QTest::keyClick(al, Qt::Key_Down);
        QCOMPARE(al->date(), day(1, 12, 2026));
        QCOMPARE(started.size(), 1);
        QTRY_COMPARE(started.size(), 2);
        QVERIFY(waitForSummary(*screen));
        QCOMPARE(screen->period().from, day(1, 12, 2026));
        QCOMPARE(screen->period().to, day(1, 12, 2026));
        // Enter asks at once, and a day already read is not read again.
        clickDay(al);
        QTest::keyClicks(al, u"02"_s);
        QTest::keyClick(al, Qt::Key_Return);
        QCOMPARE(started.size(), 3);
        QCOMPARE(screen->period().to, day(2, 12, 2026));
        QTest::qWait(DateField::kSettleMs * 2);
        QCOMPARE(started.size(), 3);
        QCOMPARE(program.messages.problems(), QString());
    }

    // Every figure on screen in euros and cents, rounded half away from zero from the exact
    // sum; the columns hold their widest figure.
    void figuresInCents()
    {
        Program program;
        QStringList lines{line("1", "Vino della casa", "10,005")};
        for (int i = 0; i < 40; ++i)
            lines.append(
                line("1", QStringLiteral("Piatto %1").arg(i, 2, 10, QChar(u'0')).toUtf8().constData(), "0,50"));
        lines.append(line("1", "Banchetto di nozze", "123456789,9951"));
        writeOrder(program, u"5"_s, day(15, 12, 2026), QTime(12, 30), lines);
        auto screen = openTakings(program);
        QCOMPARE(figures(*screen), (QStringList{u"€ 123456820,00"_s, u"1"_s, u"€ 123456820,00"_s, u"1"_s}));
        auto *dishes = child<QTreeView>(screen.get(), u"tblPiatti"_s);
        dishes->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(dishes, 2).first(), u"123456790,00"_s);
        QCOMPARE(column(dishes, 2).last(), u"10,01"_s);
        auto *chart = child<TakingsChart>(screen.get(), u"grfIncassi"_s);
        QCOMPARE(chart->bar(0).valueText, u"123456820,00"_s);
        // The amounts' column is as wide as its widest figure, wherever it stands in the list.
        dishes->sortByColumn(2, Qt::AscendingOrder);
        const int needed = dishes->fontMetrics().horizontalAdvance(u"123456790,00"_s);
        QVERIFY2(dishes->header()->sectionSize(2) >= needed,
                 qPrintable(u"%1 < %2"_s.arg(dishes->header()->sectionSize(2)).arg(needed)));
        QCOMPARE(program.messages.problems(), QString());
    }

    // Every chart has an axis of values; an hour reads as a time like a day as a date; the
    // labels under the bars never touch, however narrow the chart.
    void chartAxisAndLabels_data()
    {
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("firstLabel");

        QTest::newRow("hours of a day") << day(1, 12, 2026) << u"10:00"_s;
        QTest::newRow("days of a month") << day(31, 12, 2026) << u"01/12"_s;
    }
    void chartAxisAndLabels()
    {
        QFETCH(QDate, to);
        QFETCH(QString, firstLabel);

        Program program;
        for (int hour = 10; hour < 24; ++hour)
            writeOrder(program, QString::number(hour), day(1, 12, 2026), QTime(hour, 0),
                       {line("1", "Margherita", (QByteArray::number(hour * 3) + ",50").constData())});
        writeOrder(program, u"1"_s, day(20, 12, 2026), QTime(12, 0), {line("1", "Sconto", "-12,00")});
        TakingsSummary summary = summariseTakings(program.context->programFolder, TakingsPeriod{day(1, 12, 2026), to});
        TakingsChart chart(nullptr);
        chart.setSummary(summary);
        QCOMPARE(chart.bar(0).label, firstLabel);
        for (const int width : {260, 420, 700, 1100, 1600}) {
            chart.resize(width, 260);
            const qreal designWidth = width / look::scaleOf(&chart);
            const QList<art::ChartTick> ticks = chart.axisTicks();
            QVERIFY2(ticks.size() >= 2, qPrintable(QString::number(width)));
            const QFontMetricsF metrics(look::pixelFont(11));
            for (qsizetype i = 0; i < ticks.size(); ++i) {
                QVERIFY(ticks[i].text.startsWith(u"€ "_s));
                if (i > 0) {
                    QVERIFY(ticks[i].value > ticks[i - 1].value);
                    QVERIFY2(ticks[i - 1].y - ticks[i].y >= metrics.height(), qPrintable(QString::number(width)));
                }
            }
            // The axis takes in every bar, the discount too, and marks 0.
            QVERIFY(ticks.first().value <= (to.day() > 1 ? -12 : 0));
            QVERIFY(ticks.last().value >= 69.5);
            QVERIFY(std::any_of(ticks.begin(), ticks.end(), [](const art::ChartTick &t) { return t.value == 0; }));
            const QList<art::ChartLabel> labels = chart.labels();
            QVERIFY(!labels.isEmpty());
            QCOMPARE(labels.first().bar, 0);
            for (qsizetype i = 0; i < labels.size(); ++i) {
                QVERIFY(labels[i].area.left() >= 0 && labels[i].area.right() <= designWidth);
                if (i > 0)
                    QVERIFY2(labels[i].area.left() > labels[i - 1].area.right(),
                             qPrintable(u"%1: %2 touches %3"_s.arg(width).arg(labels[i].bar).arg(labels[i - 1].bar)));
            }
            // Fewer labels only when they would not fit.
            if (width >= 1600)
                QCOMPARE(labels.size(), chart.barCount());
        }
    }

    // Closing the screen returns to the launcher.
    void closingReturnsToTheLauncher()
    {
        Program program;
        skipLogIn(program);
        auto screen = openTakings(program);
        program.registry->frmAvvio()->hide();
        click(screen.get(), u"cmdChiudi"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);
    }
};

QTEST_MAIN(TestTakingsScreen)
#include "tst_takingsscreen.moc"
