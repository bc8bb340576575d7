#include "look/Look.h"
#include "look/Scale.h"
#include "support/ProgramDriver.h"

#include "core/AllergenFile.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/TableImportScreen.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace brisella;

namespace {

const QString kNoCourse = u"Attenzione: non è stato selezionato alcun prodotto da aggiungere alla comanda."_s;
const QString kEmptyTables = u"Operazione di importazione dati non applicabile: la lista non contiene nessuna voce."_s;
const QString kNoTable =
    u"Attenzione: selezionare un tavolo dall'elenco prima di premere il pulsante di importazione."_s;

const CourseCategory &antipasti()
{
    return *findCourseCategory(u"Antipasti");
}

// A price-list line as the list shows it: read back from the file, so without its trailing
// blanks.
QString listed(const QString &name, const QString &price)
{
    return trimBlanks(buildPriceListLine(name, price));
}

// A price list as the price-list screen writes it: name, separator and price in columns.
void writePriceList(Program &program, const QStringList &courses)
{
    QStringList lines;
    for (const QString &course : courses) {
        const qsizetype separator = course.indexOf(u'|');
        lines.append(separator < 0 ? course : buildPriceListLine(course.left(separator), course.mid(separator + 1)));
    }
    QVERIFY(writeListFile(priceListPath(program.context->programFolder, antipasti()), lines));
}

void writeTables(Program &program, const QStringList &tables)
{
    QVERIFY(writeListFile(program.path(u"Elenco_Tavoli.lst"_s), tables));
}

OrderScreen *order(Program &program)
{
    return program.registry->frmOrdinazioni();
}

// The screens as the order screen opens them, but shown without a modal loop so that a
// test can drive them step by step.
template <typename Screen, typename... Args>
std::unique_ptr<Screen> show(Program &program, Args &&...args)
{
    auto screen = std::make_unique<Screen>(*program.context, std::forward<Args>(args)..., order(program));
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get()))
        qFatal("the screen never appeared");
    return screen;
}

std::unique_ptr<CourseImportScreen> showCourses(Program &program)
{
    return show<CourseImportScreen>(program, antipasti());
}

std::unique_ptr<TableImportScreen> showTables(Program &program)
{
    return show<TableImportScreen>(program);
}

QListWidget *list(QWidget *screen)
{
    return child<QListWidget>(screen, u"lstRecords"_s);
}

QStringList entries(QWidget *screen)
{
    return itemTexts(list(screen));
}

// A click on the list's entry with this text, as the cashier clicks it.
void clickEntry(QWidget *screen, const QString &text)
{
    clickItem(list(screen), text);
}

// A click below the last entry, where the list is blank.
void clickBlank(QWidget *screen)
{
    QListWidget *box = list(screen);
    const int below = box->count() == 0 ? 10 : box->visualItemRect(box->item(box->count() - 1)).bottom() + 20;
    QVERIFY(below < box->viewport()->height());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, below));
}

QString text(QWidget *screen, const QString &name)
{
    return field(screen, name)->text();
}

// Quantity, name, unit price and amount, as the screen shows them.
QStringList pickFields(QWidget *screen)
{
    return {text(screen, u"txtQuant"_s), text(screen, u"txtNome"_s), text(screen, u"txtPrezzoUni"_s),
            text(screen, u"txtPrezzoTot"_s)};
}

const QString kNothing = u"(nothing)"_s;

// What a pick screen hands back to the order screen: the order line or the table, or
// kNothing.
QString handedBack(QWidget *screen)
{
    if (auto *courses = qobject_cast<CourseImportScreen *>(screen))
        return courses->pickedLine().value_or(kNothing);
    return qobject_cast<TableImportScreen *>(screen)->pickedTable().value_or(kNothing);
}

// Opens a pick screen with the order screen's own control, as the cashier does, and runs
// `act` on it; true when `act` closed it.
bool pickThroughOrderScreen(Program &program, const QString &control, const std::function<void(QWidget *)> &act)
{
    bool closed = false;
    onNextModal(act, &closed);
    click(order(program), control);
    return closed;
}

// What the pick screens may change on the order screen.
struct OrderState
{
    QStringList lines;
    QString table;
    QString total;
    bool operator==(const OrderState &) const = default;
};

char *toString(const OrderState &state)
{
    return QTest::toString(QStringList{state.lines.join(u" | "_s), state.table, state.total}.join(u" / "_s));
}

OrderState orderState(Program &program)
{
    return {order(program)->orderLines(), text(order(program), u"txtTavolo"_s), text(order(program), u"txtTotale"_s)};
}

// An order already under way on the order screen: one line, a typed table and a computed
// total.
void startOrder(Program &program)
{
    openOrderScreen(program);
    order(program)->importOrderLine(buildOrderLine(u"9"_s, u"Tiramisù"_s, u"45,00"_s));
    field(order(program), u"txtTavolo"_s)->setText(u"5"_s);
    field(order(program), u"txtTotale"_s)->setText(u"45,00"_s);
}

} // namespace

// The two pick screens of order taking: the course import screen of each category and the
// table import screen, driven through their real widgets; what they hand back goes into the
// real order screen.
class TestImportScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCategoryReadsItsOwnPriceList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");
        const QList<std::pair<QString, QString>> rows{
            {u"Listino_Aperitivi.lst"_s, u"IMPORTAZIONE APERITIVI"_s},
            {u"Listino_Antipasti.lst"_s, u"IMPORTAZIONE ANTIPASTI"_s},
            {u"Listino_Primi.lst"_s, u"IMPORTAZIONE PRIMI PIATTI"_s},
            {u"Listino_Secondi_Carne.lst"_s, u"IMPORTAZIONE SECONDI-CARNE"_s},
            {u"Listino_Secondi_Pesce.lst"_s, u"IMPORTAZIONE SECONDI-PESCE"_s},
            {u"Listino_Contorni.lst"_s, u"IMPORTAZIONE CONTORNI"_s},
            {u"Listino_Pizze.lst"_s, u"IMPORTAZIONE PIZZE"_s},
            {u"Listino_Dessert.lst"_s, u"IMPORTAZIONE DESSERT"_s},
            {u"Listino_Bevande.lst"_s, u"IMPORTAZIONE BEVANDE"_s},
            {u"Listino_Vini.lst"_s, u"IMPORTAZIONE VINI"_s},
            {u"Listino_Liquori.lst"_s, u"IMPORTAZIONE LIQUORI"_s},
            {u"Listino_Caffetteria.lst"_s, u"IMPORTAZIONE CAFFETTERIA"_s},
        };
        qsizetype row = 0;
        for (const CourseCategory &category : courseCategories()) {
            const auto &[file, heading] = rows.at(row++);
            QTest::newRow(qPrintable(category.key)) << category.key << file << heading;
        }
        QCOMPARE(row, rows.size());
    }
    // Every category's screen carries its own name, caption and heading and reads its own
    // file, never another category's nor one named after the bare key.
    void eachCategoryReadsItsOwnPriceList()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QString, heading);
        Program program;
        for (const CourseCategory &category : courseCategories())
            QVERIFY(writeListFile(program.path(category.priceListFile), {buildPriceListLine(category.key, u"1,00"_s)}));
        QVERIFY(writeListFile(program.path(u"Listino_"_s + key + u".lst"_s), {u"nome della sola chiave"_s}));
        QVERIFY(writeListFile(program.path(file), {buildPriceListLine(u"Portata giusta"_s, u"2,00"_s)}));

        const CourseCategory &category = *findCourseCategory(key);
        auto screen = show<CourseImportScreen>(program, category);
        QCOMPARE(screen->objectName(), u"frmImporta"_s + key);
        QCOMPARE(screen->windowTitle(), category.importCaption);
        QVERIFY(screen->windowTitle().startsWith(u' '));
        QCOMPARE(screen->minimumSize(), screen->maximumSize()); // a fixed window
        QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(child<QWidget>(screen.get(), u"imgLogo"_s)->accessibleName(), heading);
        QCOMPARE(entries(screen.get()), QStringList{listed(u"Portata giusta"_s, u"2,00"_s)});
    }

    // A dish named as one of the bill's lines, in a list edited by hand, is never offered:
    // picked, it would be taken for the covers, the discount or the service.
    void reservedDishesAreNotOffered()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s, u"coperto|2,00"_s, u"SCONTO|-5,00"_s, u"Servizio |1,00"_s,
                                 u"Coperto bambini|1,00"_s});
        auto screen = showCourses(program);
        QCOMPARE(entries(screen.get()),
                 (QStringList{listed(u"Bruschetta"_s, u"3,50"_s), listed(u"Coperto bambini"_s, u"1,00"_s)}));
    }

    // The waiter answers a question at the table from the pick screen: every course shows its
    // allergen numbers beside it, drawn in the row, and told to a screen reader; the picked
    // course spells its allergens out. A course without a line in the allergen file is "non
    // indicati", never taken for free of allergens. The entries and the pick stay the price
    // list's.
    void coursesShowTheirAllergens_data()
    {
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("numbersDrawn");
        QTest::addColumn<QString>("described");
        QTest::newRow("allergens") << u"Bruschetta"_s << u"3,50"_s << true
                                   << u"Allergeni: 1 cereali contenenti glutine, 7 latte"_s;
        QTest::newRow("frozen") << u"Frittura di calamari e gamberi dell'Adriatico"_s << u"14,00"_s << true
                                << u"Allergeni: 1 cereali contenenti glutine, 2 crostacei, 14 molluschi; * prodotto "
                                   "surgelato"_s;
        QTest::newRow("free of all") << u"Olive ascolane"_s << u"4,00"_s << false << u"Allergeni: nessuno dei 14"_s;
        QTest::newRow("no line") << u"Carpaccio"_s << u"12,00"_s << false << u"Allergeni non indicati"_s;
    }
    void coursesShowTheirAllergens()
    {
        QFETCH(QString, course);
        QFETCH(QString, price);
        QFETCH(bool, numbersDrawn);
        QFETCH(QString, described);
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s, u"Frittura di calamari e gamberi dell'Adriatico|14,00"_s,
                                 u"Olive ascolane|4,00"_s, u"Carpaccio|12,00"_s});
        const auto allergens = [](std::initializer_list<int> numbers, bool frozen) {
            DishAllergens held;
            for (int number : numbers)
                held.set(number, true);
            held.frozen = frozen;
            return held;
        };
        QVERIFY(writeListFile(
            allergensPath(program.context->programFolder, antipasti()),
            {buildAllergenLine(u"Bruschetta", allergens({1, 7}, false)),
             buildAllergenLine(u"Frittura di calamari e gamberi dell'Adriatico", allergens({1, 2, 14}, true)),
             buildAllergenLine(u"Olive ascolane", allergens({}, false))}));
        auto screen = showCourses(program);
        QListWidget *box = list(screen.get());
        QLabel *lblAllergeni = child<QLabel>(screen.get(), u"lblAllergeni"_s);
        QCOMPARE(lblAllergeni->text(), u"Accanto a ogni prodotto i numeri dei suoi allergeni; * prodotto surgelato."_s);
        const QString entry = listed(course, price);
        const QList<QListWidgetItem *> found = box->findItems(entry, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const int row = box->row(found.first());

        // Drawn in the row, whole, in the allergens' red, after the name. The long name leaves
        // no room before the euro sign: its numbers go after the price, and every entry takes
        // the size at which that shows whole.
        const QImage shown = box->viewport()->grab().toImage();
        const QRect rowArea = box->visualItemRect(found.first());
        const QFont rowFont = found.first()->data(Qt::FontRole).isValid() ? found.first()->font() : box->font();
        const qreal nameEnd = QFontMetricsF(rowFont).horizontalAdvance(course);
        int red = 0;
        int leftmost = shown.width();
        int rightmost = 0;
        for (int y = rowArea.top(); y <= rowArea.bottom(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) == look::crimson()) {
                    ++red;
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        QCOMPARE(red > 0, numbersDrawn);
        if (numbersDrawn) {
            QVERIFY2(leftmost > nameEnd, qPrintable(u"%1 <= %2"_s.arg(leftmost).arg(nameEnd)));
            QVERIFY(rightmost < box->viewport()->width() - 1);
        }
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);

        // A screen reader reads the row's allergens with it.
        QAccessibleInterface *listReader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(listReader);
        QStringList descriptions;
        for (int i = 0; i < listReader->childCount(); ++i) {
            QAccessibleInterface *cell = listReader->child(i);
            if (cell && cell->text(QAccessible::Name) == entry)
                descriptions.append(cell->text(QAccessible::Description));
        }
        QCOMPARE(descriptions, QStringList{described});

        clickEntry(screen.get(), entry);
        QCOMPARE(lblAllergeni->text(), described);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, course, price, price}));
        QCOMPARE(box->currentRow(), row);
        click(screen.get(), u"btnImporta"_s);
        QCOMPARE(handedBack(screen.get()), buildOrderLine(u"1"_s, course, price));
    }

    void tableScreenIsTheFixedPickWindow()
    {
        Program program;
        auto screen = showTables(program);
        QCOMPARE(screen->objectName(), u"frmImportaTavoli"_s);
        QCOMPARE(screen->windowTitle(), u" Importazione dati tavolo"_s);
        QCOMPARE(screen->minimumSize(), screen->maximumSize()); // a fixed window
        QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(child<QWidget>(screen.get(), u"imgLogo"_s)->accessibleName(), u"IMPORTAZIONE DATI TAVOLO"_s);
        QCOMPARE(child<QWidget>(screen.get(), u"icoIstruzioni"_s)->accessibleName(),
                 u"Selezionare il tavolo con un clic e premere il pulsante Importa dati"_s);
    }

    // The words of every picture and button of the course screen, and its read-only fields.
    void courseScreenWordsAndFields()
    {
        Program program;
        auto screen = showCourses(program);
        const QList<std::pair<QString, QString>> pictures{
            {u"icoIstruzioni"_s,
             u"Selezionare il prodotto con un clic, regolare la quantità e premere il pulsante Importa dati"_s},
            {u"titQuant"_s, u"Quantità"_s},
            {u"titNome"_s, u"Nome"_s},
            {u"titPrezzoUni"_s, u"Prezzo unitario"_s},
            {u"titPrezzoTot"_s, u"Prezzo totale"_s},
        };
        for (const auto &[name, words] : pictures)
            QCOMPARE(child<QWidget>(screen.get(), name)->accessibleName(), words);
        QCOMPARE(child<QAbstractButton>(screen.get(), u"btnImporta"_s)->text(), u"Importa dati"_s);
        QCOMPARE(child<QAbstractButton>(screen.get(), u"btnChiudi"_s)->text(), u"Chiudi"_s);
        for (const QString &name : {u"txtQuant"_s, u"txtNome"_s, u"txtPrezzoUni"_s, u"txtPrezzoTot"_s}) {
            QVERIFY(field(screen.get(), name)->isReadOnly());
            QVERIFY(field(screen.get(), name)->font().bold());
            QCOMPARE(look::designFont(field(screen.get(), name)).pointSize(), 12);
            QVERIFY(text(screen.get(), name).isEmpty());
        }
        QCOMPARE(look::designFont(list(screen.get())).pointSize(), 16);
        QCOMPARE(list(screen.get())->currentRow(), -1);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("presses"); // '+' and '-' in order
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::newRow("picked: the price as listed") << u"3,5"_s << QString() << u"1"_s << u"3,5"_s;
        QTest::newRow("3,50 x 3") << u"3,50"_s << u"++"_s << u"3"_s << u"10,50"_s;
        QTest::newRow("3,50 x 3, back to 1") << u"3,50"_s << u"++--"_s << u"1"_s << u"3,50"_s;
        QTest::newRow("back to 1 is in money form") << u"3,5"_s << u"+-"_s << u"1"_s << u"3,50"_s;
        QTest::newRow("1,125 x 2") << u"1,125"_s << u"+"_s << u"2"_s << u"2,25"_s;
        QTest::newRow("0,99 x 3") << u"0,99"_s << u"++"_s << u"3"_s << u"2,97"_s;
        QTest::newRow("0,10 x 3: no binary noise") << u"0,10"_s << u"++"_s << u"3"_s << u"0,30"_s;
        QTest::newRow("1,2345 x 3: four decimals") << u"1,2345"_s << u"++"_s << u"3"_s << u"3,7035"_s;
        QTest::newRow("minus at 1 keeps the amount") << u"3,5"_s << u"-"_s << u"1"_s << u"3,5"_s;
        QTest::newRow("minus below 1 stops at 1") << u"3,50"_s << u"+---"_s << u"1"_s << u"3,50"_s;
        QTest::newRow("price not a number") << u"tre"_s << u"+"_s << u"1"_s << u"tre"_s;
        QTest::newRow("an exponent is no price") << u"1E3"_s << u"+"_s << u"1"_s << u"1E3"_s;
        // A discount multiplies exactly: never -5,9999.
        QTest::newRow("discount x 3") << u"-2,00"_s << u"++"_s << u"3"_s << u"-6,00"_s;
        QTest::newRow("discount of four decimals x 3") << u"-1,2345"_s << u"++"_s << u"3"_s << u"-3,7035"_s;
        QTest::newRow("discount back to 1") << u"-2,00"_s << u"++--"_s << u"1"_s << u"-2,00"_s;
    }
    void amounts()
    {
        QFETCH(QString, price);
        QFETCH(QString, presses);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        Program program;
        writePriceList(program, {u"Bruschetta|"_s + price});
        auto screen = showCourses(program);
        clickEntry(screen.get(), list(screen.get())->item(0)->text());
        for (QChar press : presses)
            click(screen.get(), press == u'+' ? u"btnPlus"_s : u"btnMinus"_s);
        QCOMPARE(pickFields(screen.get()), (QStringList{quantity, u"Bruschetta"_s, price, amount}));
    }

    void quantityButtonsBeforeAnyPick()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s});
        auto screen = showCourses(program);
        for (const QString &button : {u"btnPlus"_s, u"btnMinus"_s, u"btnPlus"_s, u"btnPlus"_s}) {
            click(screen.get(), button);
            QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, QString(), QString(), QString()}));
        }
        QVERIFY(program.messages.shown().isEmpty());
    }

    void pickingAnotherCourseStartsAgainFromOne()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s, u"Caprese di bufala|11,00"_s});
        auto screen = showCourses(program);
        clickEntry(screen.get(), listed(u"Bruschetta"_s, u"3,50"_s));
        for (int i = 0; i < 3; ++i)
            click(screen.get(), u"btnPlus"_s);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"4"_s, u"Bruschetta"_s, u"3,50"_s, u"14,00"_s}));
        clickEntry(screen.get(), listed(u"Caprese di bufala"_s, u"11,00"_s));
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, u"Caprese di bufala"_s, u"11,00"_s, u"11,00"_s}));
    }

    // A line cut short by hand still gives its name; with no price there is nothing to
    // multiply, so the quantity stays at 1.
    void lineWithoutPrice()
    {
        Program program;
        writePriceList(program, {u"Solo il nome"_s});
        auto screen = showCourses(program);
        clickEntry(screen.get(), u"Solo il nome"_s);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, u"Solo il nome"_s, QString(), QString()}));
        click(screen.get(), u"btnPlus"_s);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, u"Solo il nome"_s, QString(), QString()}));
    }

    void listsSortLettersWithoutCase_data()
    {
        QTest::addColumn<bool>("tables");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("shown");
        const auto course = [](const QString &name) { return listed(name, u"1,00"_s); };
        QTest::newRow("courses: acqua before Birra")
            << false << QStringList{course(u"Birra"_s), course(u"acqua"_s), course(u"Zuppa"_s), course(u"_pane"_s)}
            << QStringList{course(u"acqua"_s), course(u"Birra"_s), course(u"Zuppa"_s), course(u"_pane"_s)};
        QTest::newRow("tables: 1, 10, 2")
            << true << QStringList{u"2"_s, u"10"_s, u"1"_s} << QStringList{u"1"_s, u"10"_s, u"2"_s};
        QTest::newRow("tables: blanks trimmed, blank line kept")
            << true << QStringList{u"  sala 2 "_s, QString(), u"Sala 1"_s}
            << QStringList{QString(), u"Sala 1"_s, u"sala 2"_s};
    }
    void listsSortLettersWithoutCase()
    {
        QFETCH(bool, tables);
        QFETCH(QStringList, file);
        QFETCH(QStringList, shown);
        Program program;
        std::unique_ptr<QWidget> screen;
        if (tables) {
            writeTables(program, file);
            screen = showTables(program);
        } else {
            writePriceList(program, file);
            screen = showCourses(program);
        }
        QCOMPARE(entries(screen.get()), shown);
        QVERIFY(!list(screen.get())->currentItem() || !list(screen.get())->currentItem()->isSelected());
    }

    // The new line goes at the end of the order, whatever its text, and makes the total
    // stale; nothing else of the order changes.
    void importAppendsOneExactLine()
    {
        Program program;
        startOrder(program);
        writePriceList(program, {u"Bruschetta|3,50"_s, u"Caprese di bufala|11,00"_s});
        QVERIFY(pickThroughOrderScreen(program, u"btnAntipasti"_s, [](QWidget *screen) {
            clickEntry(screen, listed(u"Bruschetta"_s, u"3,50"_s));
            click(screen, u"btnPlus"_s);
            click(screen, u"btnPlus"_s);
            click(screen, u"btnImporta"_s);
        }));

        const QString line = u"3   Bruschetta"_s + QString(40, u' ') + u"  € 10,50"_s + QString(10, u' ');
        QCOMPARE(line.size(), 73);
        const OrderState after = orderState(program);
        QCOMPARE(after.lines.size(), 2);
        QCOMPARE(after.lines.first(), buildOrderLine(u"9"_s, u"Tiramisù"_s, u"45,00"_s));
        QCOMPARE(after.lines.last(), line);
        QCOMPARE(after.total, u"---"_s);
        QCOMPARE(after.table, u"5"_s);
        QVERIFY(program.messages.shown().isEmpty());
    }

    // An order line keeps four characters for the quantity: the plus button stops at 9999 so
    // that the line never shows a cut quantity beside the amount of the whole one.
    void quantityStopsWhereTheLineCanShowIt()
    {
        Program program;
        writePriceList(program, {u"Caffè|1,00"_s});
        auto screen = showCourses(program);
        clickEntry(screen.get(), listed(u"Caffè"_s, u"1,00"_s));
        field(screen.get(), u"txtQuant"_s)->setText(u"9998"_s);
        click(screen.get(), u"btnPlus"_s);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"9999"_s, u"Caffè"_s, u"1,00"_s, u"9999,00"_s}));
        QVERIFY(program.messages.shown().isEmpty());
        // The cashier is told where the quantity stops, by the hint and when pressing on.
        QCOMPARE(field(screen.get(), u"txtQuant"_s)->toolTip(), u"Quantità massima: 9999"_s);
        QCOMPARE(child<QWidget>(screen.get(), u"btnPlus"_s)->toolTip(), u"Quantità massima: 9999"_s);
        program.messages.expect(MessageKind::Warning,
                                u"Attenzione: la quantità massima per una voce della comanda è 9999."_s,
                                MessageAnswer::Ok);
        click(screen.get(), u"btnPlus"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(pickFields(screen.get()), (QStringList{u"9999"_s, u"Caffè"_s, u"1,00"_s, u"9999,00"_s}));
        click(screen.get(), u"btnImporta"_s);
        const QString line = handedBack(screen.get());
        QVERIFY(line.startsWith(u"9999Caffè "_s));
        QCOMPARE(orderLineAmount(line), Money::fromText(u"9999"));
    }

    // A course named to the full width with a price of twelve digits shows whole in the
    // list, price and all, without scrolling; a list of usual prices keeps its font.
    void longPricesShowWhole()
    {
        Program program;
        const QString longName = u"Tartufo bianco d'Alba al grammo, su tagliolini fatti"_s.left(50);
        writePriceList(program, {u"Carbonara|9,00"_s, longName + u"|999999999999"_s});
        auto screen = showCourses(program);
        QListWidget *box = list(screen.get());
        QCOMPARE(box->count(), 2);
        for (int row = 0; row < box->count(); ++row) {
            QListWidgetItem *item = box->item(row);
            QVERIFY2(QFontMetricsF(item->font()).horizontalAdvance(item->text()) <= box->viewport()->width(),
                     qPrintable(item->text()));
            QCOMPARE(item->font(), box->item(0)->font());
        }
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);

        Program usual;
        writePriceList(usual, {u"Carbonara|9,00"_s, u"Spaghetti alle vongole|12,50"_s});
        auto plain = showCourses(usual);
        QVERIFY(!list(plain.get())->item(0)->data(Qt::FontRole).isValid());

        // A line lengthened by hand past its price does not shrink the others to a size
        // nobody can read: the characters after the price are never read, so it scrolls.
        Program edited;
        writePriceList(edited, {u"Carbonara|9,00"_s, buildPriceListLine(u"Gricia", u"10,00") + QString(200, u'X')});
        auto scrolled = showCourses(edited);
        QListWidget *stretched = list(scrolled.get());
        QCOMPARE(stretched->count(), 2);
        QVERIFY(!stretched->item(0)->data(Qt::FontRole).isValid());
        QVERIFY(stretched->horizontalScrollBar()->maximum() > 0);
    }

    // The line's amount keeps to the one rule of a line amount, so that the total, the viewer
    // and the takings count the line the screen writes: a fifth decimal of a price edited by
    // hand is rounded with a word, an amount beyond a billion is refused and says why.
    void lineAmountKeepsTheRule_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("shown");   // the amount before "Importa dati"
        QTest::addColumn<QString>("amount");  // the line's amount; empty: refused
        QTest::addColumn<QString>("message"); // empty: none
        QTest::newRow("a fifth decimal, one portion")
            << u"1,00005"_s << 1 << u"1,00005"_s << u"1,0001"_s
            << u"Attenzione: il prezzo di \"Tartufo\" nel listino prezzi (1,00005) ha più di quattro decimali: "
               u"l'importo della voce è stato arrotondato a 1,0001."_s;
        QTest::newRow("a fifth decimal, three portions")
            << u"1,00005"_s << 3 << u"3,0002"_s << u"3,0002"_s << QString();
        QTest::newRow("a billion") << u"1000000000"_s << 1 << u"1000000000"_s << u"1000000000"_s << QString();
        QTest::newRow("a price beyond a billion")
            << u"999999999999"_s << 1 << u"999999999999"_s << QString()
            << u"Attenzione: il prezzo di \"Tartufo\" nel listino prezzi (999999999999) supera il massimo di una "
               u"voce della comanda (1000000000,00): il prodotto non è stato aggiunto alla comanda."_s;
        QTest::newRow("9999 portions at 99999999,99")
            << u"99999999,99"_s << 9999 << u"999899999900,01"_s << QString()
            << u"Attenzione: l'importo di \"Tartufo\" (999899999900,01) è troppo grande per una voce della comanda: "
               u"ridurre la quantità."_s;
        QTest::newRow("1001 portions of a 12-digit price")
            << u"999999999999"_s << 1001 << u"1000999999998999,00"_s << QString()
            << u"Attenzione: l'importo di \"Tartufo\" (1000999999998999,00) è troppo grande per una voce della "
               u"comanda: ridurre la quantità."_s;
    }
    void lineAmountKeepsTheRule()
    {
        QFETCH(QString, price);
        QFETCH(int, quantity);
        QFETCH(QString, shown);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        Program program;
        writePriceList(program, {u"Tartufo|"_s + price});
        auto screen = showCourses(program);
        clickEntry(screen.get(), listed(u"Tartufo"_s, price));
        if (quantity > 1) {
            field(screen.get(), u"txtQuant"_s)->setText(QString::number(quantity - 1));
            click(screen.get(), u"btnPlus"_s);
        }
        QCOMPARE(text(screen.get(), u"txtPrezzoTot"_s), shown);
        if (!message.isEmpty())
            program.messages.expect(amount.isEmpty() ? MessageKind::Warning : MessageKind::Information, message,
                                    MessageAnswer::Ok);
        click(screen.get(), u"btnImporta"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        if (amount.isEmpty()) {
            QVERIFY(screen->isVisible());
            QCOMPARE(handedBack(screen.get()), kNothing);
            return;
        }
        const QString line = handedBack(screen.get());
        QCOMPARE(line, buildOrderLine(QString::number(quantity), u"Tartufo"_s, amount));
        // Every reader counts it: the order's total, the viewer's and the takings'.
        QCOMPARE(orderTotalText({line}), Money::fromText(amount)->text());
        QCOMPARE(orderTotalText({trimBlanks(line)}, AmountColumn::FromPosition59), orderTotalText({line}));
        QVERIFY(readLineAmount(amount).isValid());
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("tables");
        QTest::addColumn<QStringList>("file"); // "-" alone: no file at all; "/": a folder in its place
        QTest::addColumn<QString>("pick"); // entry clicked before "Importa dati"; "-": none; "Enter": none, then Enter
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("course: nothing picked")
            << false << QStringList{u"Bruschetta|3,50"_s} << u"-"_s << 1 << kNoCourse << u"txtNome"_s;
        QTest::newRow("course: blank entry picked")
            << false << QStringList{u"Bruschetta|3,50"_s, QString()} << QString() << 2 << kNoCourse << u"txtNome"_s;
        QTest::newRow("course: missing file")
            << false << QStringList{u"-"_s} << u"-"_s << 0 << kNoCourse << u"txtNome"_s;
        QTest::newRow("course: empty file") << false << QStringList{} << u"-"_s << 0 << kNoCourse << u"txtNome"_s;
        // A price list edited by hand: a course whose price is no amount is refused by name.
        QTest::newRow("course: price with a point")
            << false << QStringList{u"Diavola|3.50"_s} << listed(u"Diavola"_s, u"3.50"_s) << 1
            << u"Attenzione: il prezzo di \"Diavola\" nel listino prezzi non è un importo valido (3.50): il prodotto "
               u"non è stato aggiunto alla comanda."_s
            << u"lstRecords"_s;
        QTest::newRow("course: price with an exponent")
            << false << QStringList{u"Caffè|1E3"_s} << listed(u"Caffè"_s, u"1E3"_s) << 1
            << u"Attenzione: il prezzo di \"Caffè\" nel listino prezzi non è un importo valido (1E3): il prodotto "
               u"non è stato aggiunto alla comanda."_s
            << u"lstRecords"_s;
        QTest::newRow("course: no price")
            << false << QStringList{u"Solo il nome"_s} << u"Solo il nome"_s << 1
            << u"Attenzione: nel listino prezzi manca il prezzo di \"Solo il nome\": il prodotto non è stato "
               u"aggiunto alla comanda."_s
            << u"lstRecords"_s;
        QTest::newRow("course: unreadable file")
            << false << QStringList{u"/"_s} << u"-"_s << 0 << kNoCourse << u"txtNome"_s;
        QTest::newRow("table: missing file")
            << true << QStringList{u"-"_s} << u"-"_s << 0 << kEmptyTables << u"lstRecords"_s;
        QTest::newRow("table: unreadable file")
            << true << QStringList{u"/"_s} << u"-"_s << 0 << kEmptyTables << u"lstRecords"_s;
        QTest::newRow("table: nothing selected")
            << true << QStringList{u"1"_s, u"2"_s} << u"-"_s << 2 << kNoTable << u"lstRecords"_s;
        // Enter on the list is "Importa dati" from the keyboard.
        QTest::newRow("course: nothing picked, Enter")
            << false << QStringList{u"Bruschetta|3,50"_s} << u"Enter"_s << 1 << kNoCourse << u"txtNome"_s;
        QTest::newRow("table: missing file, Enter")
            << true << QStringList{u"-"_s} << u"Enter"_s << 0 << kEmptyTables << u"lstRecords"_s;
        QTest::newRow("table: nothing selected, Enter")
            << true << QStringList{u"1"_s, u"2"_s} << u"Enter"_s << 2 << kNoTable << u"lstRecords"_s;
    }
    // Each refusal is one warning with its own words; the screen stays open with the focus
    // where the cashier goes on, and has nothing to hand back.
    void refusals()
    {
        QFETCH(bool, tables);
        QFETCH(QStringList, file);
        QFETCH(QString, pick);
        QFETCH(int, listed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Program program;
        const QString path =
            tables ? program.path(u"Elenco_Tavoli.lst"_s) : priceListPath(program.context->programFolder, antipasti());
        if (file == QStringList{u"/"_s})
            QVERIFY(QDir().mkdir(path));
        else if (file != QStringList{u"-"_s})
            tables ? writeTables(program, file) : writePriceList(program, file);

        std::unique_ptr<QWidget> screen;
        if (tables)
            screen = showTables(program);
        else
            screen = showCourses(program);
        QVERIFY(activate(screen.get()));
        QCOMPARE(list(screen.get())->count(), listed);
        if (pick != u"-"_s && pick != u"Enter"_s)
            clickEntry(screen.get(), pick);
        QVERIFY(program.messages.shown().isEmpty());

        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        if (pick == u"Enter"_s)
            QTest::keyClick(list(screen.get()), Qt::Key_Return);
        else
            click(screen.get(), u"btnImporta"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(screen->isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(screen.get(), focus));
        QCOMPARE(handedBack(screen.get()), kNothing);
    }

    void tableImport_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("table");
        QTest::newRow("Sala 2 replaces the typed table")
            << QStringList{u"Sala 1"_s, u"Sala 2"_s, u"Terrazza"_s} << u"Sala 2"_s << u"Sala 2"_s;
        QTest::newRow("blank entry empties the table") << QStringList{u"Sala 1"_s, QString()} << QString() << QString();
        const QString longName = u"Tavolo della terrazza sul giardino con vista sul lago"_s;
        QTest::newRow("a hand-made line is cut to the field") << QStringList{longName} << longName << longName.left(50);
    }
    void tableImport()
    {
        QFETCH(QStringList, file);
        QFETCH(QString, pick);
        QFETCH(QString, table);
        Program program;
        startOrder(program);
        const OrderState before = orderState(program);
        writeTables(program, file);
        QVERIFY(pickThroughOrderScreen(program, u"impTavolo"_s, [&](QWidget *screen) {
            clickEntry(screen, pick);
            // Selecting only selects: the order changes on "Importa dati".
            QCOMPARE(orderState(program), before);
            click(screen, u"btnImporta"_s);
        }));
        QCOMPARE(orderState(program), (OrderState{before.lines, table, before.total}));
        QVERIFY(program.messages.shown().isEmpty());
    }

    void leavingChangesNothing_data()
    {
        QTest::addColumn<bool>("tables");
        QTest::addColumn<bool>("escape");
        QTest::newRow("course screen, Chiudi") << false << false;
        QTest::newRow("course screen, Escape") << false << true;
        QTest::newRow("table screen, Chiudi") << true << false;
        QTest::newRow("table screen, Escape") << true << true;
    }
    void leavingChangesNothing()
    {
        QFETCH(bool, tables);
        QFETCH(bool, escape);
        Program program;
        writeTables(program, {u"Sala 2"_s});
        writePriceList(program, {u"Bruschetta|3,50"_s});
        std::unique_ptr<QWidget> screen;
        if (tables)
            screen = showTables(program);
        else
            screen = showCourses(program);
        QVERIFY(activate(screen.get()));
        clickEntry(screen.get(), list(screen.get())->item(0)->text());
        if (!tables)
            click(screen.get(), u"btnPlus"_s);
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            click(screen.get(), u"btnChiudi"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(qobject_cast<QDialog *>(screen.get())->result(), int(QDialog::Rejected));
        QCOMPARE(handedBack(screen.get()), kNothing);
        QVERIFY(program.messages.shown().isEmpty());
    }

    // A click that finds no entry selected ends the screen at once, adding nothing; once a
    // course is picked, a click on the blank part of the list keeps it.
    void blankClickBeforeAPickCloses()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s});

        auto picked = showCourses(program);
        clickEntry(picked.get(), list(picked.get())->item(0)->text());
        click(picked.get(), u"btnPlus"_s);
        clickBlank(picked.get());
        QVERIFY(picked->isVisible());
        QCOMPARE(pickFields(picked.get()), (QStringList{u"2"_s, u"Bruschetta"_s, u"3,50"_s, u"7,00"_s}));
        // A click on the picked entry itself picks it again, from one portion.
        clickEntry(picked.get(), list(picked.get())->item(0)->text());
        QCOMPARE(pickFields(picked.get()), (QStringList{u"1"_s, u"Bruschetta"_s, u"3,50"_s, u"3,50"_s}));

        auto fresh = showCourses(program);
        clickBlank(fresh.get());
        QVERIFY(!fresh->isVisible());
        QCOMPARE(fresh->result(), int(QDialog::Rejected));
        QCOMPARE(handedBack(fresh.get()), kNothing);
        QCOMPARE(handedBack(picked.get()), kNothing);
        QVERIFY(program.messages.shown().isEmpty());
    }

    // The arrow keys pick as clicks do, "+" and "-" set the quantity, Enter imports.
    void courseByKeyboardAndDoubleClick()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s, u"Caprese di bufala|11,00"_s, u"Fiori di zucca|8,50"_s});
        auto screen = showCourses(program);
        QVERIFY(activate(screen.get()));
        QListWidget *box = list(screen.get());
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, u"Bruschetta"_s, u"3,50"_s, u"3,50"_s}));
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Plus);
        QTest::keyClick(box, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_Minus);
        QTest::keyClick(box, Qt::Key_Plus);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"3"_s, u"Caprese di bufala"_s, u"11,00"_s, u"33,00"_s}));
        // The quantity keys work wherever the focus is, here in a read-only field.
        field(screen.get(), u"txtNome"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
        QCOMPARE(text(screen.get(), u"txtQuant"_s), u"2"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        QTest::keyClick(box, Qt::Key_F);
        QCOMPARE(pickFields(screen.get()), (QStringList{u"1"_s, u"Fiori di zucca"_s, u"8,50"_s, u"8,50"_s}));
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Plus);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!screen->isVisible());
        QCOMPARE(handedBack(screen.get()), buildOrderLine(u"2"_s, u"Caprese di bufala"_s, u"22,00"_s));

        // A double click on a course imports one portion of it.
        auto byMouse = showCourses(program);
        QListWidget *box2 = list(byMouse.get());
        const QPoint onFiori = box2->visualItemRect(box2->item(2)).center();
        QTest::mouseClick(box2->viewport(), Qt::LeftButton, {}, onFiori);
        QTest::mouseDClick(box2->viewport(), Qt::LeftButton, {}, onFiori);
        QTest::mouseRelease(box2->viewport(), Qt::LeftButton, {}, onFiori);
        QVERIFY(!byMouse->isVisible());
        QCOMPARE(byMouse->result(), int(QDialog::Accepted));
        QCOMPARE(handedBack(byMouse.get()), buildOrderLine(u"1"_s, u"Fiori di zucca"_s, u"8,50"_s));
    }

    void tableByKeyboardAndDoubleClick()
    {
        Program program;
        writeTables(program, {u"1"_s, u"2"_s, u"10"_s});
        auto byKeys = showTables(program);
        QVERIFY(activate(byKeys.get()));
        QTest::keyClick(list(byKeys.get()), Qt::Key_Down);
        QTest::keyClick(list(byKeys.get()), Qt::Key_Down);
        QTest::keyClick(list(byKeys.get()), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!byKeys->isVisible());
        QCOMPARE(handedBack(byKeys.get()), u"10"_s);

        auto byMouse = showTables(program);
        QVERIFY(activate(byMouse.get()));
        QListWidget *box = list(byMouse.get());
        // A double click reaches a widget as a click and then the double-click event.
        const QPoint onTwo = box->visualItemRect(box->item(2)).center();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, onTwo);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, onTwo);
        QVERIFY(!byMouse->isVisible());
        QCOMPARE(handedBack(byMouse.get()), u"2"_s);
    }

    // As the order screen opens them: each opening is a fresh screen that reads its file
    // again, starts with nothing picked, and is gone when it returns.
    void eachOpeningIsFresh()
    {
        Program program;
        writePriceList(program, {u"Bruschetta|3,50"_s});
        QPointer<QWidget> seen;
        QTimer::singleShot(0, this, [&] {
            auto *screen = qobject_cast<CourseImportScreen *>(QApplication::activeModalWidget());
            if (!screen)
                return;
            seen = screen;
            clickEntry(screen, list(screen)->item(0)->text());
            click(screen, u"btnPlus"_s);
            click(screen, u"btnChiudi"_s);
        });
        QCOMPARE(CourseImportScreen::pickLine(*program.context, antipasti(), order(program)).value_or(kNothing),
                 kNothing);
        QVERIFY(seen.isNull());

        writePriceList(program, {u"Bruschetta|3,50"_s, u"Olive ascolane|6,00"_s});
        QStringList shown;
        QStringList fields;
        QTimer::singleShot(0, this, [&] {
            auto *screen = qobject_cast<CourseImportScreen *>(QApplication::activeModalWidget());
            if (!screen)
                return;
            shown = entries(screen);
            fields = pickFields(screen);
            clickEntry(screen, shown.value(1));
            click(screen, u"btnImporta"_s);
        });
        const std::optional<QString> line = CourseImportScreen::pickLine(*program.context, antipasti(), order(program));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(fields, (QStringList{QString(), QString(), QString(), QString()}));
        QCOMPARE(line.value_or(kNothing), buildOrderLine(u"1"_s, u"Olive ascolane"_s, u"6,00"_s));
    }
};

QTEST_MAIN(TestImportScreens)
#include "tst_importscreens.moc"
