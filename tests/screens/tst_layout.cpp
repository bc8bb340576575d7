#include "support/LayoutChecks.h"
#include "support/ProgramDriver.h"

#include "core/CourseCategory.h"
#include "core/HelpTopics.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/help/CreditsScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/help/InfoScreen.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/DispatchScreen.h"
#include "screens/orders/TableImportScreen.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace brisella;

namespace {

enum class Kind { Persistent, CourseImport, TableImport, PriceList, TableList, Viewer, Dispatch, Help, Info, Credits };

// The screen of the row, made as the program makes it over the screen that opens it; null
// for a persistent screen, which the program owns.
std::unique_ptr<QWidget> makeScreen(Program &program, Kind kind, const QString &which)
{
    ScreenRegistry &screens = *program.registry;
    AppContext &context = *program.context;
    switch (kind) {
    case Kind::Persistent:
        return nullptr;
    case Kind::CourseImport:
        return std::make_unique<CourseImportScreen>(context, *findCourseCategory(which), screens.frmOrdinazioni());
    case Kind::TableImport:
        return std::make_unique<TableImportScreen>(context, screens.frmOrdinazioni());
    case Kind::PriceList:
        return std::make_unique<PriceListScreen>(context, *findCourseCategory(which), screens.frmMenuListini());
    case Kind::TableList:
        return std::make_unique<TableListScreen>(context, screens.frmMenuListini());
    case Kind::Viewer:
        return std::make_unique<OrderViewerScreen>(
            context, program.path(u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_s),
            u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07"_s, screens.frmApriOrdinazioni());
    case Kind::Dispatch:
        return std::make_unique<DispatchScreen>(context, u"Tavolo 7"_s, u"1   Caffè"_s, screens.frmOrdinazioni());
    case Kind::Help: {
        auto help = std::make_unique<HelpScreen>(context, screens.frmAvvio());
        help->setTopic(overviewHelpTopic());
        return help;
    }
    case Kind::Info:
        return std::make_unique<InfoScreen>(context, screens.frmAvvio());
    case Kind::Credits:
        return std::make_unique<CreditsScreen>(context, screens.frmAvvio());
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// Every screen, as shown on the desktop the screens are laid out for: no control cut off,
// no two controls under one click, and no window that needs more than a small till screen.
class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyScreen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("which");
        for (const char *name : {"frmPassword", "frmCambiaPassword", "frmAvvio", "frmMenuListini", "frmMenuOrdinazioni",
                                 "frmOrdinazioni", "frmApriOrdinazioni"})
            QTest::newRow(name) << Kind::Persistent << QString::fromLatin1(name);
        for (const CourseCategory &category : courseCategories()) {
            QTest::addRow("course import %s", qPrintable(category.key)) << Kind::CourseImport << category.key;
            QTest::addRow("price list %s", qPrintable(category.key)) << Kind::PriceList << category.key;
        }
        QTest::newRow("table import") << Kind::TableImport << QString();
        QTest::newRow("table list") << Kind::TableList << QString();
        QTest::newRow("order viewer") << Kind::Viewer << QString();
        QTest::newRow("dispatch") << Kind::Dispatch << QString();
        QTest::newRow("help") << Kind::Help << QString();
        QTest::newRow("information") << Kind::Info << QString();
        QTest::newRow("credits") << Kind::Credits << QString();
    }
    void everyScreen()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, which);
        Program program;
        std::unique_ptr<QWidget> made = makeScreen(program, kind, which);
        QWidget *screen = made ? made.get() : showPersistentScreen(program, which);
        if (made)
            screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QCOMPARE(layoutProblems(screen), QStringList());
        QCOMPARE(program.messages.problems(), QString());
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
        inside->setGeometry(10, 10, 80, 30);
        auto *label = new QLabel(u"Solo testo"_s, &window);
        label->setGeometry(220, 10, 100, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(layoutProblems(&window), QStringList());

        // A button reaching past its panel's right edge, a field under the label (which
        // takes no clicks: no problem) and over the button, and a window too tall.
        auto *cutOff = new QPushButton(u"Fuori"_s, panel);
        cutOff->setObjectName(u"cmdFuori"_s);
        cutOff->setGeometry(150, 10, 80, 30);
        cutOff->show();
        auto *field = new QLineEdit(&window);
        field->setObjectName(u"txtSopra"_s);
        field->setGeometry(15, 15, 260, 20);
        field->show();
        window.setMinimumSize(300, 700);
        const QStringList problems = layoutProblems(&window);
        QCOMPARE(problems.size(), 4);
        QVERIFY2(problems.at(0).startsWith(u"frmProva needs at least 300x700"_s), qPrintable(problems.join(u'\n')));
        QVERIFY2(problems.filter(u"cmdFuori"_s).filter(u"cut off"_s).size() == 1, qPrintable(problems.join(u'\n')));
        QVERIFY2(problems.filter(u"txtSopra"_s).filter(u"overlaps"_s).size() == 2, qPrintable(problems.join(u'\n')));
        QVERIFY2(problems.filter(u"QLabel"_s).isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
