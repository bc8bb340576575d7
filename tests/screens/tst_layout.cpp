#include "support/LayoutChecks.h"
#include "support/ScreenCatalogue.h"

#include "look/Look.h"
#include "look/Scale.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <tuple>

using namespace brisella;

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
    // The screens as the program shows them: with its style sheet, which decides how buttons
    // and fields take their fonts.
    void initTestCase() { qApp->setStyleSheet(look::styleSheet()); }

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
        // BRISELLA_SCREENSHOTS=<folder> keeps a picture of every screen as tested, to look at.
        if (const QString folder = qEnvironmentVariable("BRISELLA_SCREENSHOTS"); !folder.isEmpty()) {
            const QSize display = screen->screen()->size();
            screen->grab().save(QStringLiteral("%1/%2x%3 %4.png")
                                    .arg(folder)
                                    .arg(display.width())
                                    .arg(display.height())
                                    .arg(QString::fromLatin1(QTest::currentDataTag())));
        }
        const QStringList problems = layoutProblems(screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(program.messages.problems(), QString());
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
            auto *lines = screen->findChild<QListWidget *>(u"lstRecords"_s);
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
        window.setMinimumSize(300, 700);
        const QStringList problems = layoutProblems(&window);
        const QString all = problems.join(u'\n');
        QCOMPARE(problems.size(), 6);
        QVERIFY2(problems.at(0).startsWith(u"frmProva needs at least 300x700"_s), qPrintable(all));
        QVERIFY2(problems.filter(u"cmdFuori"_s).filter(u"cut off"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"txtSopra"_s).filter(u"overlaps"_s).size() == 2, qPrintable(all));
        QVERIFY2(problems.filter(u"cmdNudo"_s).filter(u"finger"_s).size() == 1, qPrintable(all));
        QVERIFY2(problems.filter(u"lblStretto"_s).filter(u"cuts its words off"_s).size() == 1, qPrintable(all));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
