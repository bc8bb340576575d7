#include "look/Scale.h"
#include "support/ProgramDriver.h"

#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Windows1252.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/frame/ModalScreen.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>

using namespace brisella;

namespace {

// The archive file every test opens, named as the order screen saves it.
const OrderHeader kHeader{u"7"_s, u"06/11/2023"_s, u"20:15:07"_s};
const QString kHeading = u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07"_s;
const QString kFileName = kHeading + u".eur"_s;

const QString kEmptyOrder = u"Operazione di stampa non applicabile: la comanda non contiene nessuna voce."_s;
const QString kPrintQuestion = u"Si vuole stampare la presente comanda?"_s;
const QString kReadyText = u"Pronto per stampare l'ordinazione..."_s;

struct Course
{
    QString quantity;
    QString name;
    QString amount;
};

// Three courses whose amounts total 20,00; the names carry characters that Windows-1252
// stores in one byte each.
const QList<Course> kCourses{{u"3"_s, u"Bruschetta al pomodoro"_s, u"5,00"_s},
                             {u"12"_s, u"Caffè corretto a 1 € l'uno"_s, u"12,50"_s},
                             {u"1"_s, u"Tiramisù"_s, u"2,50"_s}};

// A course as it reads back: quantity in 4 columns, name in 50, "  € ", the amount, and
// nothing after it.
QString shownLine(const Course &course)
{
    return course.quantity.leftJustified(4) + course.name.leftJustified(50) + u"  € "_s + course.amount;
}

QStringList shownLines(const QList<Course> &courses)
{
    QStringList lines;
    for (const Course &course : courses)
        lines.append(shownLine(course));
    return lines;
}

// Windows-1252 by hand for the characters the tests use: Latin-1, and the euro sign as 0x80.
QByteArray codePage(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c == u'€' ? '\x80' : char(c.toLatin1());
    return bytes;
}

// The archive bytes of one course, put together by hand: 73 characters and CR LF.
QByteArray archiveLineBytes(const Course &course)
{
    return codePage(course.quantity.leftJustified(4) + course.name.leftJustified(50) + u"  € "_s
                    + course.amount.leftJustified(15))
           + "\r\n";
}

QStringList orderLines(const QList<Course> &courses)
{
    QStringList lines;
    for (const Course &course : courses)
        lines.append(buildOrderLine(course.quantity, course.name, course.amount));
    return lines;
}

} // namespace

// The order viewer on its own, opened as the archive browser opens it: the path is the
// program folder followed by the file name, the heading the name without ".eur".
class TestOrderViewer : public QObject
{
    Q_OBJECT

    static std::unique_ptr<OrderViewerScreen> openViewer(Program &program)
    {
        auto viewer = std::make_unique<OrderViewerScreen>(*program.context, program.context->programFolder + kFileName,
                                                          kFileName.chopped(4), program.registry->frmApriOrdinazioni());
        viewer->show();
        QCoreApplication::processEvents();
        return viewer;
    }

    // The viewer as the only window, at its full size: the offscreen desktop is smaller than
    // a till's screen and hands the pointer to the first window it finds there.
    static std::unique_ptr<OrderViewerScreen> openUnderThePointer(Program &program)
    {
        program.registry->frmPassword()->hide();
        // Off every window, so that the first move over the viewer is a move.
        QCursor::setPos(2000, 2000);
        auto viewer = openViewer(program);
        viewer->setWindowState(Qt::WindowNoState);
        viewer->setGeometry(0, 0, 1016, 713);
        // The screen's layout places its controls for the new size.
        QCoreApplication::processEvents();
        return viewer;
    }

    static bool saveCourses(Program &program, const QList<Course> &courses)
    {
        return saveOrder(program.context->programFolder, kHeader, orderLines(courses), archiveFileName(kHeader)).result
               == SaveOrderResult::Saved;
    }

    static QListWidget *list(QWidget *viewer) { return child<QListWidget>(viewer, u"lstRecords"_s); }
    static QString total(QWidget *viewer) { return field(viewer, u"txtTotale"_s)->text(); }

    static QStringList listed(QWidget *viewer) { return itemTexts(list(viewer)); }

    static QString problems(const Program &program) { return program.messages.problems(); }

private Q_SLOTS:
    void showsTheArchivedLines_data()
    {
        QTest::addColumn<bool>("savedByTheOrderScreen");
        QTest::newRow("saved by the order screen") << true;
        QTest::newRow("written byte by byte") << false;
    }

    void showsTheArchivedLines()
    {
        QFETCH(bool, savedByTheOrderScreen);
        Program program;
        if (savedByTheOrderScreen) {
            QVERIFY(saveCourses(program, kCourses));
        } else {
            QByteArray bytes;
            for (const Course &course : kCourses)
                bytes += archiveLineBytes(course);
            QCOMPARE(bytes.size(), 3 * 75);
            QVERIFY(writeBytes(program.path(kFileName), bytes));
        }
        const auto viewer = openViewer(program);

        QCOMPARE(child<QLabel>(viewer.get(), u"lblNome"_s)->text(), kHeading);
        QCOMPARE(child<QLabel>(viewer.get(), u"lblFile"_s)->text(), program.path(kFileName));
        QVERIFY(!child<QLabel>(viewer.get(), u"lblFile"_s)->isVisible());
        QCOMPARE(viewer->windowTitle(), u" Brisella - Visualizzazione comande in archivio"_s);
        // Trailing blanks gone, every column where the order line put it: the euro sign at
        // character 57 and the amount from character 59.
        QCOMPARE(listed(viewer.get()), shownLines(kCourses));
        for (const QString &line : listed(viewer.get())) {
            QCOMPARE(line.at(56), u'€');
            QVERIFY(line.size() < kOrderLineLength);
        }
        // In a fixed-pitch font equal columns stand one under the other.
        const QFont font = look::designFont(list(viewer.get()));
        QCOMPARE(font.family(), u"Courier New"_s);
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(QFontInfo(font).fixedPitch());
        QCOMPARE(total(viewer.get()), u"---"_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // Lines of a file the order screen did not write, longer than the list is wide, can be
    // scrolled into view to their end, whichever row holds the longest.
    void wholeLinesCanBeScrolledIntoView()
    {
        Program program;
        const QString longLine = u"Nota per la cucina: "_s + QString(150, u'x') + u" fine"_s;
        const QByteArray bytes =
            archiveLineBytes(kCourses.at(0)) + codePage(longLine) + "\r\n" + archiveLineBytes(kCourses.at(1));
        QVERIFY(writeBytes(program.path(kFileName), bytes));
        const auto viewer = openViewer(program);
        QListWidget *lines = list(viewer.get());
        QCOMPARE(lines->count(), 3);
        lines->horizontalScrollBar()->setValue(lines->horizontalScrollBar()->maximum());
        const int end = QFontMetrics(lines->font()).horizontalAdvance(longLine);
        QVERIFY2(lines->visualItemRect(lines->item(1)).left() + end <= lines->viewport()->width(),
                 qPrintable(u"the line ends at %1, the list shows up to %2"_s
                                .arg(lines->visualItemRect(lines->item(1)).left() + end)
                                .arg(lines->viewport()->width())));
    }

    // The rows follow the list's font as the window grows: each as tall as its words and a
    // finger need, and as wide as the longest line, so the lines stay whole and in reach.
    void rowsFollowTheWindowScale()
    {
        Program program;
        const QString longLine = u"Nota per la cucina: "_s + QString(150, u'x');
        QVERIFY(writeBytes(program.path(kFileName), archiveLineBytes(kCourses.at(0)) + codePage(longLine) + "\r\n"));
        const auto viewer = openViewer(program);
        QListWidget *lines = list(viewer.get());
        QCOMPARE(lines->count(), 2);
        for (const qreal scale : {1.0, 2.0}) {
            look::applyScale(viewer.get(), scale);
            QCoreApplication::processEvents();
            const QFontMetrics metrics(lines->font());
            const QRect row = lines->visualItemRect(lines->item(0));
            QVERIFY2(row.height() >= metrics.height(), qPrintable(QString::number(scale)));
            QVERIFY(row.height() >= look::touchRow(lines));
            QVERIFY(row.width() >= metrics.horizontalAdvance(longLine));
        }
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning"); // empty: none
        const auto course = [](const char16_t *amount) {
            return buildOrderLine(u"1", u"Portata", QStringView(amount));
        };
        const auto unreadable = [](int number, const QString &line) {
            return u"Attenzione: la voce n. %1 della comanda (%2) non ha un importo valido, quindi il totale non può "
                   u"essere calcolato."_s.arg(number)
                       .arg(line);
        };
        QTest::newRow("one line") << QStringList{course(u"7,50")} << true << u"7,50"_s << QString();
        QTest::newRow("tenths that binary cannot hold")
            << QStringList{course(u"0,10"), course(u"0,20")} << true << u"0,30"_s << QString();
        QTest::newRow("two whole amounts")
            << QStringList{course(u"10,00"), course(u"5,00")} << true << u"15,00"_s << QString();
        QTest::newRow("three amounts") << QStringList{course(u"5,00"), course(u"12,50"), course(u"2,50")} << true
                                       << u"20,00"_s << QString();
        QTest::newRow("discounts") << QStringList{course(u"-2,00"), course(u"-6,00"), course(u"20,00")} << true
                                   << u"12,00"_s << QString();
        QTest::newRow("largest lines, in plain digits") << QStringList{course(u"1000000000"), course(u"999999999,9999")}
                                                        << true << u"1999999999,9999"_s << QString();
        // What the takings refuse as unreadable, the viewer does not total either.
        QTest::newRow("a fifth decimal") << QStringList{course(u"3,00"), course(u"1,00005")} << true << u"0,00"_s
                                         << u"Attenzione: la voce n. 2 della comanda (1 Portata) ha un importo con più "
                                            u"di quattro decimali, quindi il totale non può essere calcolato."_s;
        QTest::newRow("a line over a billion")
            << QStringList{course(u"999899999912,63")} << true << u"0,00"_s
            << u"Attenzione: la voce n. 1 della comanda (1 Portata) ha un importo oltre il massimo di una voce "
               u"(1000000000,00), quindi il totale non può essere calcolato."_s;
        QTest::newRow("blank line among the lines") << QStringList{course(u"5,00"), QString(), course(u"2,50")} << true
                                                    << u"0,00"_s << unreadable(2, u"riga vuota"_s);
        // An amount once written with an exponent and cut by its field: not 1,001.
        QTest::newRow("cut exponent") << QStringList{course(u"5,00"), course(u"1,001001001001E")} << true << u"0,00"_s
                                      << unreadable(2, u"1 Portata"_s);
        QTest::newRow("empty file") << QStringList() << true << u"0,00"_s << QString();
        QTest::newRow("missing file") << QStringList() << false << u"0,00"_s << QString();
    }

    void totals()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, fileExists);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        Program program;
        if (fileExists) {
            QByteArray bytes;
            for (const QString &line : lines)
                bytes += encodeWindows1252(line) + "\r\n";
            QVERIFY(writeBytes(program.path(kFileName), bytes));
        }
        const auto viewer = openViewer(program);
        QCOMPARE(list(viewer.get())->count(), lines.size());
        QCOMPARE(total(viewer.get()), u"---"_s);
        if (!warning.isEmpty())
            program.messages.expect(MessageKind::Warning, warning, MessageAnswer::Ok);
        click(viewer.get(), u"btnTotale"_s);
        QCOMPARE(total(viewer.get()), expected);
        // A missing file is not worth a message: the viewer is simply empty. A line that
        // cannot be totalled is named, once.
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void printsTheOrderUnderItsHeading()
    {
        Program program;
        QVERIFY(saveCourses(program, kCourses));
        const auto viewer = openViewer(program);
        program.messages.expect(MessageKind::Confirmation, kPrintQuestion, MessageAnswer::Yes);
        click(viewer.get(), u"cmdStampa"_s);
        QCOMPARE(total(viewer.get()), u"20,00"_s);

        const QStringList pages = pdfPages(program.printouts.path() + u"/stampa.pdf"_s);
        QCOMPARE(pages.size(), 1);
        const QStringList printed = textLines(pages.at(0));
        // The title keeps the file name's dots; then the lines, the rule and the total, in order.
        const QStringList expected{kHeading,
                                   u"3 Bruschetta al pomodoro € 5,00"_s,
                                   u"12 Caffè corretto a 1 € l'uno € 12,50"_s,
                                   u"1 Tiramisù € 2,50"_s,
                                   u"- - - - - - - - - - - - - - - -"_s,
                                   u"TOTALE IMPORTI: € 20,00"_s};
        QCOMPARE(printed.mid(0, expected.size()), expected);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void printRefusals_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expectedTotal");
        QTest::newRow("nothing listed") << false << int(MessageKind::Warning) << kEmptyOrder << u"0,00"_s;
        QTest::newRow("answered No") << true << int(MessageKind::Confirmation) << kPrintQuestion << u"20,00"_s;
    }

    // Either way the total has been computed first, and nothing is printed.
    void printRefusals()
    {
        QFETCH(bool, withLines);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, expectedTotal);
        Program program;
        if (withLines)
            QVERIFY(saveCourses(program, kCourses));
        const auto viewer = openViewer(program);
        program.messages.expect(MessageKind(kind), message,
                                kind == int(MessageKind::Confirmation) ? MessageAnswer::No : MessageAnswer::Ok);
        click(viewer.get(), u"cmdStampa"_s);
        QCOMPARE(total(viewer.get()), expectedTotal);
        QVERIFY(!QFile::exists(program.printouts.path() + u"/stampa.pdf"_s));
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // Viewing, totalling and printing read the file and nothing else: its bytes and its
    // modification time stay as they were, and a write-protected file shows all the same.
    void neverWritesTheFile()
    {
        Program program;
        QVERIFY(saveCourses(program, kCourses));
        const QString path = program.path(kFileName);
        const QDateTime saved(QDate(2023, 11, 6), QTime(20, 15, 7));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QByteArray before = readBytes(path);

        const auto viewer = openViewer(program);
        QCOMPARE(listed(viewer.get()), shownLines(kCourses));
        click(viewer.get(), u"btnTotale"_s);
        program.messages.expect(MessageKind::Confirmation, kPrintQuestion, MessageAnswer::No);
        click(viewer.get(), u"cmdStampa"_s);
        program.messages.expect(MessageKind::Confirmation, kPrintQuestion, MessageAnswer::Yes);
        click(viewer.get(), u"cmdStampa"_s);
        QVERIFY(QFile::exists(program.printouts.path() + u"/stampa.pdf"_s));
        click(viewer.get(), u"cmdChiudi"_s);

        QCOMPARE(readBytes(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), saved);
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::WriteOwner | QFileDevice::ReadOwner),
                 QFileDevice::ReadOwner);
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files), QStringList{kFileName});
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Chiudi") << u"cmdChiudi"_s;
        QTest::newRow("window close button") << u"close"_s;
        QTest::newRow("Escape") << u"escape"_s;
    }

    // Closing ends the modal run with nothing else happening; the browser then discards the viewer.
    void closing()
    {
        QFETCH(QString, how);
        Program program;
        QVERIFY(saveCourses(program, kCourses));
        bool closed = false;
        QStringList shown;
        onNextModal(
            [how, &shown](QWidget *viewer) {
                shown = listed(viewer);
                if (how == u"close"_s)
                    viewer->close();
                else if (how == u"escape"_s)
                    QTest::keyClick(list(viewer), Qt::Key_Escape);
                else
                    click(viewer, how);
            },
            &closed);
        QWidget *browser = program.registry->frmApriOrdinazioni();
        openModal<OrderViewerScreen>(browser, *program.context, program.path(kFileName), kHeading);
        QVERIFY(closed);
        QCOMPARE(shown, shownLines(kCourses));
        QVERIFY(browser->findChildren<OrderViewerScreen *>().isEmpty());
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void statusHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("hint");
        const QPoint corner(4, 4);
        QTest::newRow("total") << u"btnTotale"_s << corner << u"Calcola il totale complessivo della comanda."_s;
        QTest::newRow("print") << u"cmdStampa"_s << corner << u"Stampa la comanda."_s;
        QTest::newRow("close") << u"cmdChiudi"_s << corner << u"Chiudi questa schermata di lavoro."_s;
        QTest::newRow("order list") << u"lstRecords"_s << QPoint(200, 40) << QString();
        QTest::newRow("name bar") << u"sfoNome"_s << corner << QString();
        QTest::newRow("heading") << u"lblNome"_s << QPoint(200, 20) << QString();
        QTest::newRow("cutlery picture") << u"icoPosate"_s << corner << QString();
        QTest::newRow("order picture") << u"cmdNuovo"_s << corner << QString();
        QTest::newRow("order panel") << u"sfoComanda"_s << corner << QString();
        QTest::newRow("background between the panels") << u"panContainer"_s << QPoint(500, 63) << QString();
    }

    void statusHints()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(QString, hint);
        Program program;
        QVERIFY(saveCourses(program, kCourses));
        const auto viewer = openUnderThePointer(program);
        QVERIFY(activate(viewer.get()));
        auto *status = child<QLabel>(viewer.get(), u"panInfo"_s);

        // Start from a control with a hint, so that an empty hint shows as a change.
        QTest::mouseMove(child<QWidget>(viewer.get(), u"cmdStampa"_s));
        QCOMPARE(status->text(), u"Stampa la comanda."_s);
        QWidget *target = child<QWidget>(viewer.get(), control);
        QTest::mouseMove(target, at);
        // The point lies on the control, not on something covering it; pictures let the
        // pointer through to the panel beneath.
        if (!target->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            QWidget *under = viewer->childAt(target->mapTo(viewer.get(), at));
            QVERIFY(under == target || target->isAncestorOf(under));
        }
        QTRY_COMPARE(status->text(), hint);
    }

    // The first text stands while the pointer has not moved, even when the window opens under
    // it; edits and the status bar keep whatever text was last shown.
    void firstTextAndKeptTexts()
    {
        Program program;
        const auto viewer = openUnderThePointer(program);
        QVERIFY(activate(viewer.get()));
        auto *status = child<QLabel>(viewer.get(), u"panInfo"_s);
        QCOMPARE(status->text(), kReadyText);
        // What the window system sends when a window appears under a still pointer.
        for (const QString &name : {u"lstRecords"_s, u"cmdChiudi"_s}) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(child<QWidget>(viewer.get(), name), &enter);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(child<QWidget>(viewer.get(), name), &leave);
        }
        QCOMPARE(status->text(), kReadyText);

        for (const QString &keeper : {u"txtTotale"_s, u"panInfo"_s}) {
            QTest::mouseMove(child<QWidget>(viewer.get(), u"btnTotale"_s));
            QCOMPARE(status->text(), u"Calcola il totale complessivo della comanda."_s);
            QTest::mouseMove(child<QWidget>(viewer.get(), keeper), QPoint(5, 5));
            QCOMPARE(status->text(), u"Calcola il totale complessivo della comanda."_s);
        }
    }
};

QTEST_MAIN(TestOrderViewer)
#include "tst_orderviewer.moc"
