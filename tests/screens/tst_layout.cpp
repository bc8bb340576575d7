#include "support/LayoutChecks.h"
#include "support/ScreenCatalogue.h"

#include "app/QtMessageService.h"
#include "app/Startup.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/widgets/TouchRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <tuple>

using namespace brisella;

// BRISELLA_SCREENSHOTS=<folder> keeps a picture of every screen as tested, to look at.
void keepPicture(QWidget *screen)
{
    if (const QString folder = qEnvironmentVariable("BRISELLA_SCREENSHOTS"); !folder.isEmpty()) {
        const QSize display = screen->screen()->size();
        screen->grab().save(QStringLiteral("%1/%2x%3 %4.png")
                                .arg(folder)
                                .arg(display.width())
                                .arg(display.height())
                                .arg(QString::fromLatin1(QTest::currentDataTag())));
    }
}

// The program's message box of the kind named, with one of its longest texts, over the
// launcher; what is wrong with its layout while it is on view.
QStringList messageBoxProblems(Program &program, const QString &which)
{
    QWidget *owner = showPersistentScreen(program, u"frmAvvio"_s);
    if (!QTest::qWaitForWindowExposed(owner))
        return {u"the launcher did not show"_s};
    QStringList problems{u"no message box showed"_s};
    QTimer::singleShot(0, owner, [&problems] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!QTest::qWaitForWindowExposed(box))
            qWarning("the message box was not exposed");
        keepPicture(box);
        problems = layoutProblems(box);
        box->done(0);
    });
    QtMessageService service;
    const QString text = u"La cartella /mnt/condivisa/Cassa non può essere la cartella dei dati.\n\n"
                         "Brisella non può scrivere in questa cartella: scegliere una cartella in cui "
                         "l'utente può creare e modificare file."_s;
    if (which == u"choice")
        service.choose(u"La comanda non è stata salvata. Salvarla prima di chiudere?"_s,
                       {u"Sì"_s, u"No"_s, u"Annulla"_s}, 0);
    else if (which == u"warning")
        service.show(MessageKind::Warning, text);
    else if (which == u"confirmation")
        service.show(MessageKind::DestructiveConfirmation, u"Si conferma l'eliminazione della comanda?"_s);
    else
        service.show(MessageKind::Plain, text);
    return problems;
}

// A window manager gives a maximised window the display less its title bar; the test
// platform has none, so the maximised screens get the room a title bar leaves.
void placeAsWindowManager(QWidget *screen)
{
    if (screen->minimumSize() == screen->maximumSize())
        return;
    constexpr int kTitleBar = 30;
    screen->setWindowState(Qt::WindowNoState);
    screen->setGeometry(screen->screen()->geometry().adjusted(0, kTitleBar, 0, 0));
    QCoreApplication::processEvents();
}

// Every screen, on each display a till may have (the test runs once per display, each with
// its size and physical resolution): no control cut off, nothing outside the display, no two
// controls under one click, no words cut off, every command and tile large enough for a
// finger, and no window that needs more than a small till screen.
class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The screens as the program shows them: with its fonts, its style and style sheet, which
    // decide how buttons and fields take their fonts and how large Qt's own parts are, and
    // Qt's own texts in Italian.
    void initTestCase() { applyConventions(*qApp); }

    void everyScreen_data() { addScreenRows(); }
    void everyScreen()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QString, which);
        Program program;
        std::unique_ptr<QWidget> made;
        QWidget *screen = showCatalogueScreen(program, kind, which, made);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        placeAsWindowManager(screen);
        keepPicture(screen);
        const QStringList problems = layoutProblems(screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(program.messages.problems(), QString());
    }

    // The program's message boxes follow the same rules as its screens.
    void messageBoxes_data()
    {
        QTest::addColumn<QString>("which");
        for (const char *which : {"warning", "confirmation", "plain", "choice"})
            QTest::addRow("message box, %s", which) << QString::fromLatin1(which);
    }
    void messageBoxes()
    {
        QFETCH(QString, which);
        Program program;
        const QStringList problems = messageBoxProblems(program, which);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The maximised screens grow with the display: larger tiles and commands, larger words,
    // and more room for the order's lines.
    void workScreensGrowWithTheDisplay()
    {
        Program program;
        QWidget *screen = showPersistentScreen(program, u"frmOrdinazioni"_s);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        screen->setWindowState(Qt::WindowNoState);
        const auto measure = [screen](QSize size) {
            screen->setGeometry(QRect(QPoint(0, 0), size));
            QCoreApplication::processEvents();
            QWidget *tile = screen->findChild<QWidget *>(u"tilePizze"_s);
            QWidget *save = screen->findChild<QWidget *>(u"cmdSalva"_s);
            auto *lines = screen->findChild<QListView *>(u"lstRecords"_s);
            return std::tuple{tile->size(), save->size(), lines->font().pointSizeF(), lines->viewport()->height()};
        };
        const auto [smallTile, smallSave, smallFont, smallList] = measure(QSize(1016, 713));
        const auto [largeTile, largeSave, largeFont, largeList] = measure(QSize(1600, 1120));
        QVERIFY2(largeTile.height() >= smallTile.height() * 1.4, qPrintable(describeWidget(screen)));
        QVERIFY(largeSave.height() >= smallSave.height() * 1.4);
        QVERIFY(largeFont >= smallFont * 1.4);
        QVERIFY(largeList >= smallList * 1.4);
    }

    // Below the smallest scale a maximised screen keeps the size at which everything fits and
    // scrolls, instead of cutting its content off.
    void tooSmallAWindowScrolls()
    {
        Program program;
        QWidget *screen = showPersistentScreen(program, u"frmOrdinazioni"_s);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        screen->setWindowState(Qt::WindowNoState);
        screen->setGeometry(0, 0, 640, 480);
        QCoreApplication::processEvents();
        auto *area = screen->findChild<QScrollArea *>(u"scrContainer"_s);
        QVERIFY(area);
        QVERIFY(area->verticalScrollBar()->isVisible());
        QWidget *close = screen->findChild<QWidget *>(u"cmdChiudi"_s);
        area->ensureWidgetVisible(close);
        QCoreApplication::processEvents();
        QVERIFY(area->viewport()->rect().contains(QRect(close->mapTo(area->viewport(), QPoint(0, 0)), close->size())));
    }

    // The checks themselves, on a window made to break each rule once.
    void checksCatchEachFault()
    {
        // Qt's style without the program's touch sizes, for the faults below.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(u"Fusion"_s));
        QWidget window;
        window.setObjectName(u"frmProva"_s);
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setGeometry(10, 10, 200, 100);
        auto *inside = new QPushButton(u"Dentro"_s, panel);
        look::setTouchTarget(inside);
        inside->setGeometry(10, 10, 80, 40);
        auto *label = new QLabel(u"Solo testo"_s, &window);
        label->setGeometry(220, 10, 160, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(layoutProblems(&window), QStringList());

        // A button reaching past its panel's right edge, a field under the label (which
        // takes no clicks: no problem) and over both buttons, a window too tall, a button
        // nobody sized for a finger and a label too narrow for its words.
        auto *cutOff = new QPushButton(u"Fuori"_s, panel);
        cutOff->setObjectName(u"cmdFuori"_s);
        look::setTouchTarget(cutOff);
        cutOff->setGeometry(150, 10, 80, 60);
        cutOff->show();
        auto *field = new QLineEdit(&window);
        field->setObjectName(u"txtSopra"_s);
        field->setGeometry(15, 15, 260, 30);
        field->show();
        auto *bare = new QPushButton(u"Nudo"_s, &window);
        bare->setObjectName(u"cmdNudo"_s);
        bare->setGeometry(300, 100, 80, 60);
        bare->show();
        auto *narrow = new QLabel(u"Parole che non entrano"_s, &window);
        narrow->setObjectName(u"lblStretto"_s);
        narrow->setGeometry(300, 200, 40, 20);
        narrow->show();
        // A check box that takes a tap only on its mark and words, a list whose thin
        // horizontal bar shows with nothing to scroll, words too small to read and a column
        // whose caption is cut short.
        auto *check = new QCheckBox(u"Tutti"_s, &window);
        check->setObjectName(u"chkTutti"_s);
        check->setStyle(plain.get());
        look::setTouchTarget(check);
        check->setGeometry(10, 130, 120, 50);
        check->show();
        auto *list = new QListWidget(&window);
        list->setObjectName(u"lstCorta"_s);
        list->addItem(u"Uno"_s);
        makeRowsTouchFriendly(list);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->horizontalScrollBar()->setStyle(plain.get());
        list->setGeometry(10, 190, 130, 100);
        list->show();
        auto *tiny = new QLabel(u"Minuscolo"_s, &window);
        tiny->setObjectName(u"lblMinuscolo"_s);
        tiny->setFont(look::pixelFont(5));
        tiny->setGeometry(150, 130, 100, 20);
        tiny->show();
        auto *table = new QTableWidget(1, 1, &window);
        table->setObjectName(u"tblStretta"_s);
        table->setHorizontalHeaderLabels({u"Dimensione"_s});
        table->horizontalHeader()->resizeSection(0, 30);
        table->setGeometry(150, 160, 140, 130);
        table->show();
        window.setMinimumSize(300, 700);
        const QStringList problems = layoutProblems(&window);
        const QString all = problems.join(u'\n');
        QVERIFY2(problems.filter(u"chkTutti"_s).filter(u"takes a tap only"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"lstCorta"_s).filter(u"finger"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"lstCorta"_s).filter(u"nothing to scroll"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"lblMinuscolo"_s).filter(u"words 5.0 px high"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"tblStretta"_s).filter(u"\"Dimensione\""_s).size() == 1, qPrintable(all));
        QCOMPARE(problems.size(), 11);
        QVERIFY2(problems.at(0).startsWith(u"frmProva needs at least 300x700"_s), qPrintable(all));
        QVERIFY2(problems.filter(u"cmdFuori"_s).filter(u"cut off"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"txtSopra"_s).filter(u"overlaps"_s).size() == 2, qPrintable(all));
        QVERIFY2(problems.filter(u"cmdNudo"_s).filter(u"finger"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"lblStretto"_s).filter(u"cuts its words off"_s).size() == 1, qPrintable(all));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
