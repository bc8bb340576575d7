#include "support/ScreenCatalogue.h"

#include "core/OrderLine.h"
#include "look/Look.h"
#include "screens/takings/TakingsChart.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace brisella;

namespace {

// What a screen reader says a control is: its role, and the object names up to the screen,
// so a failure names the control to fix.
QString describe(QAccessibleInterface *iface)
{
    QStringList path;
    for (QObject *object = iface->object(); object; object = object->parent()) {
        if (!object->objectName().isEmpty())
            path.prepend(object->objectName());
        if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            break;
    }
    const QString role = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
    return role + u' ' + path.join(u'/');
}

bool acts(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && !actions->actionNames().isEmpty();
}

// Walks the accessible tree from the window down, as a screen reader reads a screen, and
// gathers every control the reader could land on or press that has no name to say. What
// is not on view (a hidden page, a closed panel) is not read, and neither are its children.
void gatherUnnamed(QAccessibleInterface *iface, QStringList &unnamed, QStringList &all, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (depth > 0 && (state.focusable || acts(iface))) {
        all.append(describe(iface));
        if (name.isEmpty())
            unnamed.append(describe(iface));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        gatherUnnamed(iface->child(i), unnamed, all, depth + 1);
}

// The accessible interfaces under `root` of this role and name.
int countNamed(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    if (!root || !root->isValid() || root->state().invisible)
        return 0;
    int count = root->role() == role && root->text(QAccessible::Name) == name ? 1 : 0;
    for (int i = 0; i < root->childCount(); ++i)
        count += countNamed(root->child(i), role, name);
    return count;
}

} // namespace

// The screens as a screen reader meets them: every control it can land on has a name, every
// command is met once, and the figures drawn in the takings chart can be read.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qApp->setStyleSheet(look::styleSheet());
        // As with a screen reader listening: the widgets report their changes as they come.
        QAccessible::setActive(true);
    }

    // Every field, list, cell, button and picture that acts carries a name a screen reader
    // can say: its caption's words (a buddy label or its own accessible name) or what it shows.
    void everyControlHasAName_data() { addScreenRows(); }
    void everyControlHasAName()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(QString, which);
        Program program;
        std::unique_ptr<QWidget> made;
        QWidget *screen = showCatalogueScreen(program, kind, which, made);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        // The order screen with a line in its list, so the list's rows are walked too.
        if (which == u"frmOrdinazioni"_s)
            static_cast<OrderScreen *>(screen)->importOrderLine(buildOrderLine(u"1", u"Pizza Margherita", u"7,50"));
        QStringList unnamed;
        QStringList all;
        gatherUnnamed(QAccessible::queryAccessibleInterface(screen), unnamed, all);
        QVERIFY2(!all.isEmpty(), "no control found: the walk reads nothing");
        QVERIFY2(unnamed.isEmpty(), qPrintable(u"unnamed: "_s + unnamed.join(u"\n  "_s)));
        QCOMPARE(program.messages.problems(), QString());
    }

    // A tile of a photo with its words under it is one command: one button for a screen
    // reader, not the photo and the strip as two buttons of the same name.
    void eachTileIsOneButton_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("launcher") << u"frmAvvio"_s << QStringList{u"MENU PORTATE"_s, u"ORDINAZIONI ALLA CASSA"_s};
        QStringList categories;
        for (const CourseCategory &category : courseCategories())
            categories.append(category.buttonLabel);
        QTest::newRow("price-list menu") << u"frmMenuListini"_s << categories;
        QTest::newRow("order screen") << u"frmOrdinazioni"_s << categories;
    }
    void eachTileIsOneButton()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, tiles);
        Program program;
        QWidget *shown = showPersistentScreen(program, screen);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(shown);
        for (const QString &words : tiles)
            QVERIFY2(countNamed(root, QAccessible::Button, words) == 1, qPrintable(words));
    }

    // The chart's bars are drawn; their figures are there as words too, for who cannot see them.
    void takingsChartReadsItsFigures()
    {
        Program program;
        std::unique_ptr<QWidget> screen = makeTakingsScreen(program, u"optQuestoMese"_s);
        auto *chart = child<TakingsChart>(screen.get(), u"grfIncassi"_s);
        QVERIFY(chart->barCount() > 0);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(chart);
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(description.startsWith(chart->title()), qPrintable(description));
        for (qsizetype i = 0; i < chart->barCount(); ++i)
            QVERIFY2(description.contains(chart->barTip(i)), qPrintable(chart->barTip(i) + u" in "_s + description));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
