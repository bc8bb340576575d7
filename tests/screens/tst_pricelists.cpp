#include "support/ProgramDriver.h"

#include "screens/widgets/EntryField.h"

#include "support/PdfText.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "core/CourseCategory.h"
#include "core/Windows1252.h"
#include "look/Scale.h"
#include "screens/pricelists/KitchenNotesListScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "screens/widgets/SortedListView.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace brisella;

namespace {

const QString kPriceListSaveFailed =
    u"Attenzione: il sistema non permette di aggiornare i dati.\n\r\n\rAccertarsi che il database non sia già aperto."_s;
const QString kTableListSaveFailed =
    u"Attenzione: il sistema non permette di salvare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto."_s;
const QString kNothingSelected = u"Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di "
                                 u"premere il pulsante di cancellazione."_s;
const QString kNoTable = u"Attenzione: non è stata indicata alcuna voce da aggiungere all'elenco."_s;

// One price-list line as the file holds it: the Windows-1252 name padded to 50, "  € " with
// the euro as the byte 0x80, the price padded to 12, CR LF.
QByteArray priceLine(const QByteArray &name1252, const QByteArray &price)
{
    return name1252.leftJustified(50, ' ') + "  \x80 " + price.leftJustified(12, ' ') + "\r\n";
}

SortedListView *listOf(QWidget *screen)
{
    return child<SortedListView>(screen, u"lstRecords"_s);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void selectRow(SortedListView *list, int row)
{
    list->scrollToRow(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRowRect(row).center());
}

// Types text key by key; QTest's own typing takes ASCII only, the till's keyboard more.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void emptyField(QLineEdit *edit)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// A price-list line as the screen writes back a line it read: without trailing blanks.
QByteArray storedLine(const QByteArray &name1252, const QByteArray &price)
{
    return (name1252.leftJustified(50, ' ') + "  \x80 " + price).trimmed() + "\r\n";
}

const QString kNotes = u"Varianti"_s;

std::unique_ptr<ListEditorScreen> openAnyListScreen(Program &program, const QString &which)
{
    if (which != kNotes)
        return openListScreen(program, which);
    auto screen = std::make_unique<KitchenNotesListScreen>(*program.context, nullptr);
    screen->show();
    if (!activate(screen.get()))
        qWarning("the screen did not become active");
    return screen;
}

QString listFileOf(const QString &which)
{
    return which == kNotes ? u"Elenco_Varianti.lst"_s : fileOf(which);
}

// One allergen line as the file holds it: the Windows-1252 name padded to 50, the rest, CR LF.
QByteArray allergenLine(const QByteArray &name1252, const QByteArray &rest)
{
    return name1252.leftJustified(50, ' ') + ' ' + rest + "\r\n";
}

QPushButton *key(QWidget *screen, const QString &name)
{
    return child<QPushButton>(screen, name);
}

QString allergenKey(int number)
{
    return u"btnAllergene%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// The price-list and table-list screens: their fields at the keyboard, adding, removing,
// printing and saving, every message, and how the price-list menu opens them.
class TestPriceLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole keyboard road and the mouse: the list sorts by name and the file holds
    // exactly the documented bytes.
    void twoCoursesAreSavedSortedByNameInTheFileFormat()
    {
        Program program;
        auto screen = openListScreen(program, u"Dessert"_s);
        QLineEdit *name = field(screen.get(), u"txtProdotto"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        auto *add = child<QPushButton>(screen.get(), u"btnTrova"_s);
        QCOMPARE(focused(), name);
        QCOMPARE(price->text(), u"0,00"_s);
        QCOMPARE(price->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        typeText(name, u"Tiramisù"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(focused(), price);
        typeText(price, u"4"_s);                // the start text was selected on the way in
        QTest::keyClick(price, Qt::Key_Return); // Enter in the price adds, as the button does
        QCOMPARE(listOf(screen.get())->count(), 1);
        QCOMPARE(name->text(), QString());
        QCOMPARE(price->text(), u"0,00"_s);
        QCOMPARE(focused(), name);

        typeText(name, u"  Affogato "_s);
        QTest::mouseClick(price, Qt::LeftButton);
        emptyField(price);
        typeText(price, u"3,5"_s);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(listOf(screen.get())->entries(),
                 (QStringList{u"Affogato"_s.leftJustified(50) + u"  € 3,50        "_s,
                              u"Tiramisù"_s.leftJustified(50) + u"  € 4,00        "_s}));

        click(screen.get(), u"btnChiudi"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Accepted));
        QCOMPARE(readBytes(program.path(u"Listino_Dessert.lst"_s)),
                 priceLine("Affogato", "3,50") + priceLine("Tiramis\xF9", "4,00"));
        QVERIFY(program.messages.problems().isEmpty());
    }

    void reservedDishNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Coperto") << u"Coperto"_s << true;
        QTest::newRow("sconto in lower case") << u"sconto"_s << true;
        QTest::newRow("SERVIZIO with blanks") << u"  SERVIZIO "_s << true;
        QTest::newRow("a longer name is a dish") << u"Coperto bambini"_s << false;
    }
    // The bill's own lines are never dishes: the name is refused with a word, and stays in
    // the field to be put right.
    void reservedDishNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        Program program;
        auto screen = openListScreen(program, u"Antipasti"_s);
        typeText(field(screen.get(), u"txtProdotto"_s), name);
        QTest::mouseClick(field(screen.get(), u"txtPrezzo"_s), Qt::LeftButton);
        typeText(field(screen.get(), u"txtPrezzo"_s), u"2"_s);
        if (refused)
            program.messages.expect(MessageKind::Warning, PriceListScreen::kReservedNameMessage, MessageAnswer::Ok);
        click(screen.get(), u"btnTrova"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(listOf(screen.get())->count(), refused ? 0 : 1);
        if (refused) {
            QCOMPARE(focused(), field(screen.get(), u"txtProdotto"_s));
            QCOMPARE(field(screen.get(), u"txtProdotto"_s)->text(), name);
        }
    }

    // A list edited by hand that holds such dishes is told on opening; its lines are kept.
    void reservedDishesOfAListEditedByHandAreTold()
    {
        Program program;
        const QByteArray list =
            priceLine("Bruschetta", "3,50") + priceLine("coperto", "2,00") + priceLine("Servizio", "1,00");
        QVERIFY(writeBytes(program.path(u"Listino_Antipasti.lst"_s), list));
        program.messages.expect(MessageKind::Warning,
                                PriceListScreen::reservedEntriesMessage({u"coperto"_s, u"Servizio"_s}),
                                MessageAnswer::Ok);
        auto screen = openListScreen(program, u"Antipasti"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(PriceListScreen::reservedEntriesMessage({u"coperto"_s, u"Servizio"_s}),
                 u"Attenzione: il listino contiene le voci \"coperto\", \"Servizio\", riservate al conto: alla "
                 u"cassa non vengono proposte. Eliminarle dal listino; il coperto si imposta in Impostazioni del "
                 u"conto."_s);
        QCOMPARE(listOf(screen.get())->count(), 3);
    }

    // However the add button is activated while the price is still being typed, the entry
    // gets the price as leaving the field makes it.
    void addingTakesThePriceAsLeavingTheFieldMakesIt_data()
    {
        QTest::addColumn<QString>("activation");
        QTest::newRow("mouse") << u"mouse"_s;
        QTest::newRow("Tab, then space bar") << u"tab space"_s;
        QTest::newRow("Enter in the price") << u"enter"_s;
        QTest::newRow("click without the mouse") << u"click"_s;
    }
    void addingTakesThePriceAsLeavingTheFieldMakesIt()
    {
        QFETCH(QString, activation);
        Program program;
        auto screen = openListScreen(program, u"Bevande"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        auto *add = child<QPushButton>(screen.get(), u"btnTrova"_s);
        typeText(field(screen.get(), u"txtProdotto"_s), u"Acqua"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        typeText(price, u"1,5"_s);
        QCOMPARE(focused(), price);
        if (activation == u"mouse") {
            QTest::mouseClick(add, Qt::LeftButton);
        } else if (activation == u"tab space") {
            QTest::keyClick(price, Qt::Key_Tab);
            QCOMPARE(focused(), add);
            QTest::keyClick(add, Qt::Key_Space);
        } else if (activation == u"enter") {
            QTest::keyClick(price, Qt::Key_Return);
        } else {
            add->click();
        }
        QCOMPARE(listOf(screen.get())->entries(), QStringList{u"Acqua"_s.leftJustified(50) + u"  € 1,50        "_s});
    }

    // The price table, typed key by key and pasted through the context menu.
    void priceFieldLeftWithText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("expected");
        const struct
        {
            QString input;
            QString expected;
            bool typeable;
        } rows[] = {
            {QString(), u"0,00"_s, true},
            {u"   "_s, u"0,00"_s, true}, // the blanks are not even typed
            {u"5"_s, u"5,00"_s, true},
            {u"05"_s, u"5,00"_s, true},
            {u"5,"_s, u"5,00"_s, true},
            {u"5,5"_s, u"5,50"_s, true},
            {u"5,50"_s, u"5,50"_s, true},
            {u"5,05"_s, u"5,05"_s, true},
            {u"5,005"_s, u"5,005"_s, true},
            {u",5"_s, u"0,50"_s, true},
            {u","_s, u"0,00"_s, true},
            {u"0"_s, u"0,00"_s, true},
            {u"12,10"_s, u"12,10"_s, true},
            {u"1,23456"_s, u"1,2346"_s, true},
            {u"3,14159"_s, u"3,1416"_s, true},
            {u"10,999999"_s, u"11,00"_s, true},
            {u"12345678,125"_s, u"12345678,125"_s, true},
            {u"123456789012"_s, u"123456789012,00"_s, true},
            {u"1,2,3"_s, u"0,00"_s, true},
            {u"1.50"_s, u"0,00"_s, false},
            {u" 7 "_s, u"7,00"_s, false},
        };
        for (const auto &row : rows) {
            if (row.typeable)
                QTest::addRow("typed \"%s\"", qPrintable(row.input)) << row.input << false << row.expected;
            QTest::addRow("pasted \"%s\"", qPrintable(row.input)) << row.input << true << row.expected;
        }
    }
    void priceFieldLeftWithText()
    {
        QFETCH(QString, input);
        QFETCH(bool, pasted);
        QFETCH(QString, expected);
        Program program;
        auto screen = openListScreen(program, u"Antipasti"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        price->setFocus();
        emptyField(price);
        if (pasted) {
            // The context menu that offers the paste takes the focus for a moment.
            QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(price, &toMenu);
            QGuiApplication::clipboard()->setText(input);
            price->paste();
        } else {
            typeText(price, input);
        }
        QTest::keyClick(price, Qt::Key_Tab);
        QVERIFY(focused() != price);
        QCOMPARE(price->text(), expected);
    }

    // Only digits and the comma type, four keys edit; everything else, shortcuts included,
    // leaves text, cursor and selection as they were.
    void priceFieldKeyFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        // The field holds 12,5 with the cursor after "12".
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << u"127,5"_s << 3;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << u"12,,5"_s << 3;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << u"1,5"_s << 1;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << u"125"_s << 2;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 0 << u"12,5"_s << 1;
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 0 << u"12,5"_s << 3;
        // The keypad's decimal key, a point or a comma by keyboard layout, is the comma.
        QTest::newRow("keypad decimal point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << u"12,,5"_s << 3;
        QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << u"12,,5"_s << 3;
        QTest::newRow("keypad digit") << int(Qt::Key_4) << int(Qt::KeypadModifier) << u"124,5"_s << 3;
        for (const auto &[name, key, modifiers] : std::initializer_list<std::tuple<const char *, Qt::Key, int>>{
                 {"letter", Qt::Key_A, 0},
                 {"point", Qt::Key_Period, 0},
                 {"minus", Qt::Key_Minus, 0},
                 {"space", Qt::Key_Space, 0},
                 {"Home", Qt::Key_Home, 0},
                 {"End", Qt::Key_End, 0},
                 {"up arrow", Qt::Key_Up, 0},
                 {"down arrow", Qt::Key_Down, 0},
                 {"paste shortcut", Qt::Key_V, int(Qt::ControlModifier)},
                 {"paste with Shift+Insert", Qt::Key_Insert, int(Qt::ShiftModifier)},
                 {"cut shortcut", Qt::Key_X, int(Qt::ControlModifier)},
                 {"select all", Qt::Key_A, int(Qt::ControlModifier)},
                 {"undo", Qt::Key_Z, int(Qt::ControlModifier)},
                 {"Escape", Qt::Key_Escape, 0},
             })
            QTest::newRow(name) << int(key) << modifiers << u"12,5"_s << 2;
    }
    void priceFieldKeyFilter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Program program;
        auto screen = openListScreen(program, u"Vini"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        price->setFocus();
        emptyField(price);
        typeText(price, u"12,5"_s);
        QCOMPARE(price->text(), u"12,5"_s);
        // What a paste that got through would put in.
        QGuiApplication::clipboard()->setText(u"9"_s);
        price->setCursorPosition(2);
        QTest::keyClick(price, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(price->text(), text);
        QCOMPARE(price->cursorPosition(), cursor);
        QCOMPARE(price->selectedText(), QString());
        QVERIFY(screen->isVisible());
        QCOMPARE(focused(), price);
    }

    // A cashier clicks into the price field wherever it is and types the price: it replaces
    // "0,00", never stands in front of it (which would read as no number and add a free dish).
    void aClickIntoThePriceSelectsIt()
    {
        Program program;
        auto screen = openListScreen(program, u"Pizze"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(4, price->height() / 2));
        QCOMPARE(focused(), price);
        QCOMPARE(price->selectedText(), u"0,00"_s);
        QTest::keyClick(price, Qt::Key_1);
        QTest::keyClick(price, Qt::Key_2);
        QTest::keyClick(price, Qt::Key_Comma);
        QTest::keyClick(price, Qt::Key_5);
        QCOMPARE(price->text(), u"12,5"_s);
        // A second click, with the focus already there, places the cursor as usual.
        QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(4, price->height() / 2));
        QCOMPARE(price->selectedText(), QString());
    }

    // Each field holds its number of characters however they arrive. A name pasted too long
    // keeps its first characters that fit, with a word about the rest; a price, whose first
    // digits would be another number, is refused whole.
    void fieldsRefuseWhatWouldMakeThemTooLong_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("cuts");
        QTest::newRow("course name") << u"Primi"_s << u"txtProdotto"_s << 50 << true;
        QTest::newRow("price") << u"Primi"_s << u"txtPrezzo"_s << 12 << false;
        QTest::newRow("table") << kTables << u"txtTrova"_s << 50 << true;
    }
    void fieldsRefuseWhatWouldMakeThemTooLong()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, fieldName);
        QFETCH(int, limit);
        QFETCH(bool, cuts);
        Program program;
        auto screen = openListScreen(program, screenName);
        QLineEdit *edit = field(screen.get(), fieldName);
        edit->setFocus();
        emptyField(edit);

        typeText(edit, QString(limit + 1, u'1'));
        QCOMPARE(edit->text(), QString(limit, u'1'));

        emptyField(edit);
        if (cuts)
            program.messages.expect(MessageKind::Warning, EntryField::cutMessage(limit, limit, 10000 - limit),
                                    MessageAnswer::Ok);
        QGuiApplication::clipboard()->setText(QString(10000, u'2'));
        edit->paste();
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), cuts ? QString(limit, u'2') : QString());
        emptyField(edit);
        typeText(edit, u"34"_s);
        if (cuts)
            program.messages.expect(MessageKind::Warning, EntryField::cutMessage(limit, limit - 2, 1),
                                    MessageAnswer::Ok);
        QGuiApplication::clipboard()->setText(QString(limit - 1, u'5'));
        edit->paste();
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), cuts ? u"34"_s + QString(limit - 2, u'5') : u"34"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        if (cuts)
            return;
        QGuiApplication::clipboard()->setText(QString(limit - 2, u'5'));
        edit->paste();
        QCOMPARE(edit->text(), u"34"_s + QString(limit - 2, u'5'));
    }

    // A 12-digit price grows to 15 characters on leaving the field; it can then be
    // shortened but takes no more digits while it is over 12, and the list keeps its first
    // 12 characters.
    void twelveDigitPriceIsCutToTwelveCharactersInTheList()
    {
        Program program;
        auto screen = openListScreen(program, u"Vini"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        typeText(field(screen.get(), u"txtProdotto"_s), u"Barolo"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        typeText(price, u"123456789012"_s);
        QTest::keyClick(price, Qt::Key_Tab);
        QCOMPARE(price->text(), u"123456789012,00"_s);
        price->setFocus();
        price->end(false);
        typeText(price, u"1"_s);
        QCOMPARE(price->text(), u"123456789012,00"_s);
        QTest::keyClick(price, Qt::Key_Backspace);
        QCOMPARE(price->text(), u"123456789012,0"_s);
        typeText(price, u"0"_s);
        QCOMPARE(price->text(), u"123456789012,0"_s);
        click(screen.get(), u"btnTrova"_s);
        QCOMPARE(listOf(screen.get())->entries(), QStringList{u"Barolo"_s.leftJustified(50) + u"  € 123456789012"_s});
    }

    // A price that the list's 12 characters cannot hold whole would be stored cut, as another
    // price: it is refused when added. It is shown in plain digits, never with an exponent.
    // A discount is a price like any other.
    void pricesTheListCannotHold_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");  // after leaving the field
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("exponent of a huge price") << u"1E20"_s << u"100000000000000000000,00"_s << QString();
        QTest::newRow("thirteen digits") << u"1234567E6"_s << u"1234567000000,00"_s << QString();
        QTest::newRow("twelve digits") << u"1234567E5"_s << u"123456700000,00"_s << u"123456700000"_s;
        QTest::newRow("a discount") << u"-5"_s << u"-5,00"_s << u"-5,00"_s;
        QTest::newRow("a discount of four decimals") << u"-1,2345"_s << u"-1,2345"_s << u"-1,2345"_s;
    }
    void pricesTheListCannotHold()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        Program program;
        auto screen = openListScreen(program, u"Pizze"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        typeText(field(screen.get(), u"txtProdotto"_s), u"Margherita"_s);
        price->setFocus();
        emptyField(price);
        QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(price, &toMenu);
        QGuiApplication::clipboard()->setText(pasted);
        price->paste();
        QTest::keyClick(price, Qt::Key_Tab);
        QCOMPARE(price->text(), shown);
        if (stored.isEmpty())
            program.messages.expect(
                MessageKind::Warning,
                u"Attenzione: il prezzo indicato è troppo grande per il listino prezzi, che riserva "
                u"al prezzo 12 caratteri (virgola e decimali compresi)."_s,
                MessageAnswer::Ok);
        QTest::mouseClick(child<QPushButton>(screen.get(), u"btnTrova"_s), Qt::LeftButton);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        if (stored.isEmpty()) {
            QCOMPARE(focused(), price);
            QCOMPARE(listOf(screen.get())->count(), 0);
        } else {
            QCOMPARE(listOf(screen.get())->entries(),
                     QStringList{u"Margherita"_s.leftJustified(50) + u"  € "_s + stored.leftJustified(12)});
        }
    }

    // Line breaks and other control characters in a paste would split the entry or end
    // the file early for every reader; they arrive as blanks.
    void pastedControlCharactersBecomeBlanks()
    {
        Program program;
        auto screen = openListScreen(program, u"Primi"_s);
        QLineEdit *name = field(screen.get(), u"txtProdotto"_s);
        QGuiApplication::clipboard()->setText(u"Pasta\r\ncon le sarde\t\u0000bis"_s);
        name->paste();
        QCOMPARE(name->text(), u"Pasta  con le sarde  bis"_s);
        click(screen.get(), u"btnTrova"_s);
        click(screen.get(), u"btnChiudi"_s);
        QCOMPARE(readBytes(program.path(u"Listino_Primi.lst"_s)), priceLine("Pasta  con le sarde  bis", "0,00"));
    }

    // Adding without a name or without a price: the category's own words, the focus where
    // the missing text goes, nothing added.
    void addingWithAnEmptyFieldWarns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("emptyField");
        QTest::addColumn<QString>("message");
        QTest::newRow("Pizze, no name")
            << u"Pizze"_s << u"txtProdotto"_s
            << u"Attenzione: non è stata indicata alcuna pizza da aggiungere al listino prezzi."_s;
        QTest::newRow("Bevande, no name")
            << u"Bevande"_s << u"txtProdotto"_s
            << u"Attenzione: non è stata indicata alcuna bevanda da aggiungere al listino prezzi."_s;
        QTest::newRow("Carne, no name")
            << u"Carne"_s << u"txtProdotto"_s
            << u"Attenzione: non è stato indicato alcun secondo piatto da aggiungere al listino prezzi."_s;
        QTest::newRow("Pizze, no price")
            << u"Pizze"_s << u"txtPrezzo"_s
            << u"Attenzione: non è stato indicato il prezzo della pizza da aggiungere al listino prezzi."_s;
        QTest::newRow("Caffetteria, no price")
            << u"Caffetteria"_s << u"txtPrezzo"_s
            << u"Attenzione: non è stato indicato il prezzo del prodotto di caffetteria da aggiungere al listino "
               u"prezzi."_s;
    }
    void addingWithAnEmptyFieldWarns()
    {
        QFETCH(QString, key);
        QFETCH(QString, emptyField);
        QFETCH(QString, message);
        Program program;
        auto screen = openListScreen(program, key);
        QLineEdit *name = field(screen.get(), u"txtProdotto"_s);
        QLineEdit *price = field(screen.get(), u"txtPrezzo"_s);
        if (emptyField == u"txtProdotto") {
            typeText(name, u"   "_s);
            price->setText(u"5,00"_s);
        } else {
            // Leaving the price field never leaves it empty, so it is emptied behind its back.
            typeText(name, u"Margherita"_s);
            price->setText(QString());
        }
        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        QTest::mouseClick(child<QPushButton>(screen.get(), u"btnTrova"_s), Qt::LeftButton);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(focused(), field(screen.get(), emptyField));
        QCOMPARE(listOf(screen.get())->count(), 0);
    }

    // The list starts from the file, trimmed and sorted, in a fixed-pitch font; saved
    // unchanged, the lines lose only their trailing blanks.
    void openingReadsTheFileAndSavingUnchangedDropsTrailingBlanks()
    {
        Program program;
        QVERIFY(writeBytes(program.path(u"Listino_Antipasti.lst"_s), priceLine("Olive ascolane", "6,00")
                                                                         + priceLine("Bruschetta", "2,50") + "\r\n"
                                                                         + "  caprese  \r\n"));
        auto screen = openListScreen(program, u"Antipasti"_s);
        SortedListView *list = listOf(screen.get());
        QCOMPARE(list->entries(), (QStringList{QString(), u"Bruschetta"_s.leftJustified(50) + u"  € 2,50"_s,
                                               u"caprese"_s, u"Olive ascolane"_s.leftJustified(50) + u"  € 6,00"_s}));
        QVERIFY(!list->hasSelection());
        // The entries are drawn in the list's own font, Courier New 12 as designed, which the
        // window's scale resizes: an entry with a font of its own would keep its size.
        const QFont font = look::designFont(list);
        QCOMPARE(font.family(), u"Courier New"_s);
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(QFontInfo(font).fixedPitch());
        QVERIFY(!list->model()->index(1, 0).data(Qt::FontRole).isValid());
        const int rowHeight = list->visualRowRect(1).height();
        look::applyScale(screen.get(), 2.0);
        QCoreApplication::processEvents();
        QCOMPARE(list->font().pointSizeF(), 24.0);
        QVERIFY(list->visualRowRect(1).height() >= QFontMetrics(list->font()).height());
        QVERIFY(list->visualRowRect(1).height() > rowHeight);
        look::applyScale(screen.get(), 1.0);
        click(screen.get(), u"btnChiudi"_s);
        QCOMPARE(readBytes(program.path(u"Listino_Antipasti.lst"_s)), fixtureBytes(u"pricelist-saved.lst"_s));
    }

    // Removing needs a selection, takes only the selected entry and selects nothing in its
    // place; closing without saving then leaves the file as it was. Both screens.
    void removingAndClosingWithoutSaving_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("removed");
        QTest::newRow("price list") << u"Contorni"_s
                                    << priceLine("Cicoria", "4,00") + priceLine("Patate al forno", "4,50")
                                           + priceLine("Spinaci", "4,00")
                                    << u"Patate al forno"_s.leftJustified(50) + u"  € 4,50"_s;
        QTest::newRow("table list") << kTables << QByteArray("1\r\n2\r\nTerrazza\r\n") << u"2"_s;
    }
    void removingAndClosingWithoutSaving()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, file);
        QFETCH(QString, removed);
        Program program;
        const QString path = program.path(fileOf(which));
        QVERIFY(writeBytes(path, file));
        auto screen = openListScreen(program, which);
        SortedListView *list = listOf(screen.get());
        const QStringList before = list->entries();
        QCOMPARE(before.size(), 3);

        program.messages.expect(MessageKind::Warning, kNothingSelected, MessageAnswer::Ok);
        click(screen.get(), u"btnElimina"_s);
        QCOMPARE(list->entries(), before);

        selectRow(list, 1);
        QCOMPARE(list->selectedEntry(), removed);
        click(screen.get(), u"btnElimina"_s);
        QCOMPARE(list->entries(), (QStringList{before.at(0), before.at(2)}));
        QVERIFY(!list->hasSelection());
        program.messages.expect(MessageKind::Warning, kNothingSelected, MessageAnswer::Cancel);
        click(screen.get(), u"btnElimina"_s);
        QCOMPARE(list->count(), 2);

        click(screen.get(), u"btnAnnulla"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Rejected));
        QCOMPARE(readBytes(path), file);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A folder that refuses the write: the screen's own message, the screen stays open with
    // its list, the old file is whole; once the folder takes writes again, saving works.
    void refusedSaveKeepsTheScreenOpenAndTheFileWhole_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("price list") << u"Pesce"_s << u"Orata"_s << kPriceListSaveFailed;
        QTest::newRow("table list") << kTables << u"Veranda"_s << kTableListSaveFailed;
    }
    void refusedSaveKeepsTheScreenOpenAndTheFileWhole()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Program program;
        const QString path = program.path(fileOf(which));
        const QByteArray old = which == kTables ? QByteArray("1\r\n") : priceLine("Branzino", "18,00");
        QVERIFY(writeBytes(path, old));
        auto screen = openListScreen(program, which);
        typeText(focused(), typed);
        click(screen.get(), u"btnTrova"_s);
        const QStringList entries = listOf(screen.get())->entries();
        QCOMPARE(entries.size(), 2);
        {
            ReadOnlyFolder readOnly(program.folder.path());
            if (!readOnly.active())
                QSKIP("the folder cannot be made read-only here");
            program.messages.expect(MessageKind::Plain, message, MessageAnswer::Ok);
            click(screen.get(), u"btnChiudi"_s);
            QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
            QVERIFY(screen->isVisible());
            QCOMPARE(listOf(screen.get())->entries(), entries);
            QCOMPARE(readBytes(path), old);
        }
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(path).count('\n'), 2);
    }

    // Another till saved the list while this screen had it open (or created it, where there
    // was none): "Salva e chiudi" adds this screen's entry to the other till's list and says
    // so, naming the list; an untouched file takes the screen's list as before, in silence.
    void savingMergesWithAnotherTillsSave_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("opened"); // empty: no file
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("saved");

        const QString priceListMerged = u"Nel frattempo un'altra cassa ha modificato il listino: le tue modifiche sono "
                                        u"state aggiunte alle sue."_s;
        QTest::newRow("price list changed")
            << u"Dessert"_s << priceLine("Tiramis\xF9", "4,00")
            << priceLine("Panna cotta", "3,00") + priceLine("Tiramis\xF9", "4,00") << u"Affogato"_s << priceListMerged
            << priceLine("Affogato", "5,00") + storedLine("Panna cotta", "3,00") + storedLine("Tiramis\xF9", "4,00");
        QTest::newRow("price list opened missing, there now")
            << u"Dessert"_s << QByteArray() << priceLine("Panna cotta", "3,00") << u"Affogato"_s << priceListMerged
            << priceLine("Affogato", "5,00") + storedLine("Panna cotta", "3,00");
        QTest::newRow("price list untouched")
            << u"Dessert"_s << priceLine("Tiramis\xF9", "4,00") << QByteArray() << u"Affogato"_s << QString()
            << priceLine("Affogato", "5,00") + storedLine("Tiramis\xF9", "4,00");
        QTest::newRow("table list changed")
            << kTables << QByteArray("1\r\n") << QByteArray("1\r\n2\r\n") << u"Sala"_s
            << u"Nel frattempo un'altra cassa ha modificato l'elenco dei tavoli: le tue modifiche sono state aggiunte "
               u"alle sue."_s
            << QByteArray("1\r\n2\r\nSala\r\n");
        QTest::newRow("kitchen notes changed")
            << kNotes << QByteArray("ben cotta\r\n") << QByteArray("ben cotta\r\nsenza sale\r\n") << u"senza cipolla"_s
            << u"Nel frattempo un'altra cassa ha modificato l'elenco delle varianti: le tue modifiche sono state "
               u"aggiunte alle sue."_s
            << QByteArray("ben cotta\r\nsenza cipolla\r\nsenza sale\r\n");
    }
    void savingMergesWithAnotherTillsSave()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, meanwhile);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, saved);
        Program program;
        const QString path = program.path(listFileOf(which));
        if (!opened.isEmpty())
            QVERIFY(writeBytes(path, opened));
        auto screen = openAnyListScreen(program, which);
        if (!meanwhile.isEmpty())
            QVERIFY(writeBytes(path, meanwhile)); // the other till's save

        typeText(focused(), typed);
        QTest::keyClick(focused(), Qt::Key_Return);
        if (which == kTables) {
            QTest::keyClick(focused(), Qt::Key_Return); // on the button now
        } else if (which != kNotes) {
            typeText(focused(), u"5"_s); // the price
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QCOMPARE(listOf(screen.get())->count(), int(opened.count('\n') + 1));
        if (!message.isEmpty())
            program.messages.expect(MessageKind::Information, message, MessageAnswer::Ok);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(path), saved);
    }

    // The same dish removed here and re-priced by another till meanwhile: the cashier is
    // asked which stands, and the answer is what the file keeps.
    void dishRemovedHereAndRepricedThereIsAsked_data()
    {
        QTest::addColumn<bool>("keepHere");
        QTest::newRow("removal kept") << true;
        QTest::newRow("new price kept") << false;
    }
    void dishRemovedHereAndRepricedThereIsAsked()
    {
        QFETCH(bool, keepHere);
        Program program;
        const QString path = program.path(u"Listino_Primi.lst"_s);
        QVERIFY(writeBytes(path, priceLine("Carbonara", "9,00") + priceLine("Gricia", "10,00")));
        auto screen = openListScreen(program, u"Primi"_s);
        selectRow(listOf(screen.get()), 0);
        click(screen.get(), u"btnElimina"_s);
        QVERIFY(writeBytes(path, priceLine("Carbonara", "11,00") + priceLine("Gricia", "10,00")));

        program.messages.expect(MessageKind::DestructiveConfirmation,
                                u"Attenzione: la voce \"Carbonara\" è stata cambiata qui e, nel frattempo, da "
                                u"un'altra cassa.\n\nQui: eliminata.\nL'altra cassa: prezzo 11,00.\n\nTenere la voce "
                                u"come è qui? Con No resta come l'ha lasciata l'altra cassa."_s,
                                keepHere ? MessageAnswer::Yes : MessageAnswer::No);
        program.messages.expect(MessageKind::Information,
                                u"Nel frattempo un'altra cassa ha modificato il listino: le tue modifiche sono state "
                                u"aggiunte alle sue."_s,
                                MessageAnswer::Ok);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(readBytes(path), keepHere ? storedLine("Gricia", "10,00")
                                           : storedLine("Carbonara", "11,00") + storedLine("Gricia", "10,00"));
    }

    // The picked dish's allergens as keys beside the list: with nothing picked no key works;
    // a dish with a line shows it, one without says "Allergeni non indicati" and keeps the
    // frozen mark for a declaration. Each key is named by its words and reached with Tab,
    // pressed with the space bar.
    void allergenKeysFollowThePickedDish()
    {
        Program program;
        QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s),
                           priceLine("Margherita", "6,00") + priceLine("Marinara", "5,00")));
        QVERIFY(writeBytes(program.path(u"Allergeni_Pizze.lst"_s), allergenLine("Margherita", "| 1,7 | surgelato")));
        auto screen = openListScreen(program, u"Pizze"_s);
        SortedListView *list = listOf(screen.get());
        QWidget *notStated = child<QWidget>(screen.get(), u"lblNonIndicati"_s);
        QCOMPARE(key(screen.get(), allergenKey(7))->accessibleName(), u"7 latte"_s);
        QCOMPARE(key(screen.get(), allergenKey(12))->accessibleName(), u"12 anidride solforosa e solfiti"_s);
        QCOMPARE(key(screen.get(), u"btnNessunAllergene"_s)->accessibleName(), u"Nessun allergene"_s);
        QCOMPARE(key(screen.get(), u"btnSurgelato"_s)->accessibleName(), u"Surgelato"_s);
        for (int number = 1; number <= 14; ++number)
            QVERIFY(!key(screen.get(), allergenKey(number))->isEnabled());
        QVERIFY(!key(screen.get(), u"btnNessunAllergene"_s)->isEnabled());
        QVERIFY(!notStated->isVisible());

        selectRow(list, 0);
        for (int number = 1; number <= 14; ++number) {
            QVERIFY(key(screen.get(), allergenKey(number))->isEnabled());
            QCOMPARE(key(screen.get(), allergenKey(number))->isChecked(), number == 1 || number == 7);
        }
        QVERIFY(!key(screen.get(), u"btnNessunAllergene"_s)->isChecked());
        QVERIFY(key(screen.get(), u"btnSurgelato"_s)->isChecked());
        QVERIFY(!notStated->isVisible());

        selectRow(list, 1);
        QVERIFY(notStated->isVisible());
        QVERIFY(!key(screen.get(), allergenKey(1))->isChecked());
        QVERIFY(key(screen.get(), allergenKey(1))->isEnabled());
        QVERIFY(!key(screen.get(), u"btnSurgelato"_s)->isEnabled());

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(focused(), key(screen.get(), allergenKey(1)));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), key(screen.get(), allergenKey(2)));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(key(screen.get(), allergenKey(2))->isChecked());
        QVERIFY(!notStated->isVisible());
        QVERIFY(key(screen.get(), u"btnSurgelato"_s)->isEnabled());
        QCOMPARE(list->selectedEntry(), u"Marinara"_s.leftJustified(50) + u"  € 5,00"_s);

        // Leaving without saving keeps the file as it was.
        click(screen.get(), u"btnAnnulla"_s);
        QCOMPARE(readBytes(program.path(u"Allergeni_Pizze.lst"_s)), allergenLine("Margherita", "| 1,7 | surgelato"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The keys pressed on a dish and what "Salva e chiudi" writes beside the list: "Nessun
    // allergene" clears the fourteen and any allergen clears it; taking away the last
    // allergen, or "Nessun allergene" itself, makes the dish "non indicati" again; an
    // untouched screen creates no allergen file.
    void pressedKeysAreSavedWithTheList_data()
    {
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QByteArray>("saved"); // "<missing>": no file
        const QString none = u"btnNessunAllergene"_s;
        const QString frozen = u"btnSurgelato"_s;
        QTest::newRow("untouched") << QStringList{} << QByteArray("<missing>");
        QTest::newRow("1, 7 and Surgelato")
            << QStringList{allergenKey(1), allergenKey(7), frozen} << allergenLine("Margherita", "| 1,7 | surgelato");
        QTest::newRow("Nessun allergene") << QStringList{none} << allergenLine("Margherita", "|  |");
        QTest::newRow("Nessun allergene clears the fourteen")
            << QStringList{allergenKey(3), allergenKey(14), frozen, none}
            << allergenLine("Margherita", "|  | surgelato");
        QTest::newRow("an allergen clears Nessun allergene")
            << QStringList{none, allergenKey(3)} << allergenLine("Margherita", "| 3 |");
        QTest::newRow("last allergen taken away")
            << QStringList{allergenKey(3), allergenKey(3)} << QByteArray("<missing>");
        QTest::newRow("Nessun allergene taken back") << QStringList{none, none} << QByteArray("<missing>");
        QTest::newRow("Surgelato waits for a declaration") << QStringList{frozen} << QByteArray("<missing>");
    }
    void pressedKeysAreSavedWithTheList()
    {
        QFETCH(QStringList, pressed);
        QFETCH(QByteArray, saved);
        Program program;
        QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s), priceLine("Margherita", "6,00")));
        auto screen = openListScreen(program, u"Pizze"_s);
        selectRow(listOf(screen.get()), 0);
        for (const QString &name : pressed)
            QTest::mouseClick(key(screen.get(), name), Qt::LeftButton);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(program.path(u"Allergeni_Pizze.lst"_s)), saved);
        QCOMPARE(readBytes(program.path(u"Listino_Pizze.lst"_s)), storedLine("Margherita", "6,00"));
    }

    // The allergens stay in step with the list: a removed dish loses its line, one removed
    // and added again keeps it, a new one starts "non indicati"; the lines of dishes the list
    // does not hold (another till's, or lost by a till that knows nothing of allergens) and
    // the lines that cannot be read stay, the latter told with their number on opening.
    void allergensFollowTheListAndKeepWhatIsNotTheirs()
    {
        Program program;
        QVERIFY(
            writeBytes(program.path(u"Listino_Pizze.lst"_s),
                       priceLine("Diavola", "7,00") + priceLine("Margherita", "6,00") + priceLine("Marinara", "5,00")));
        const QByteArray capricciosa = allergenLine("Capricciosa", "| 1,7,9 |");
        QVERIFY(writeBytes(program.path(u"Allergeni_Pizze.lst"_s), capricciosa + allergenLine("Margherita", "| 1,7 |")
                                                                       + allergenLine("Marinara", "| 1 |")
                                                                       + "riga rovinata\r\n"));
        program.messages.expect(MessageKind::Plain,
                                u"Attenzione: nel file Allergeni_Pizze.lst non si può leggere la riga 4. Resta nel "
                                u"file così com'è: correggerla a mano oppure indicare di nuovo gli allergeni di quel "
                                u"piatto."_s,
                                MessageAnswer::Ok);
        auto screen = openListScreen(program, u"Pizze"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        SortedListView *list = listOf(screen.get());

        selectRow(list, 2); // Marinara
        click(screen.get(), u"btnElimina"_s);
        selectRow(list, 1); // Margherita, then again at another price
        click(screen.get(), u"btnElimina"_s);
        field(screen.get(), u"txtProdotto"_s)->setFocus();
        typeText(focused(), u"Margherita"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        typeText(focused(), u"6,5"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        typeText(field(screen.get(), u"txtProdotto"_s), u"Bufalina"_s);
        click(screen.get(), u"btnTrova"_s);
        QCOMPARE(list->count(), 3);

        selectRow(list, 2); // Margherita keeps its allergens
        QVERIFY(key(screen.get(), allergenKey(1))->isChecked());
        QVERIFY(key(screen.get(), allergenKey(7))->isChecked());
        selectRow(list, 0); // Bufalina, new
        QVERIFY(child<QWidget>(screen.get(), u"lblNonIndicati"_s)->isVisible());
        QVERIFY(!key(screen.get(), allergenKey(1))->isChecked());
        selectRow(list, 1); // Diavola
        QTest::mouseClick(key(screen.get(), allergenKey(1)), Qt::LeftButton);
        QTest::mouseClick(key(screen.get(), allergenKey(10)), Qt::LeftButton);

        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(program.path(u"Allergeni_Pizze.lst"_s)), capricciosa + allergenLine("Diavola", "| 1,10 |")
                                                                        + allergenLine("Margherita", "| 1,7 |")
                                                                        + "riga rovinata\r\n");
    }

    // Another till changed the same dish's allergens meanwhile, its own way: the cashier is
    // asked which stand, and the save is said as the list's merge is.
    void allergensChangedByAnotherTillAreAsked_data()
    {
        QTest::addColumn<bool>("keepHere");
        QTest::newRow("kept as here") << true;
        QTest::newRow("kept as the other till left them") << false;
    }
    void allergensChangedByAnotherTillAreAsked()
    {
        QFETCH(bool, keepHere);
        Program program;
        const QString allergenPath = program.path(u"Allergeni_Pizze.lst"_s);
        QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s), priceLine("Margherita", "6,00")));
        QVERIFY(writeBytes(allergenPath, allergenLine("Margherita", "| 1 |")));
        auto screen = openListScreen(program, u"Pizze"_s);
        QVERIFY(writeBytes(allergenPath, allergenLine("Margherita", "| 1,3 | surgelato")));
        selectRow(listOf(screen.get()), 0);
        QTest::mouseClick(key(screen.get(), allergenKey(7)), Qt::LeftButton);

        program.messages.expect(
            MessageKind::DestructiveConfirmation,
            u"Attenzione: gli allergeni di \"Margherita\" sono stati cambiati qui e, nel frattempo, "
            u"da un'altra cassa.\n\nQui: 1, 7.\nL'altra cassa: 1, 3, surgelato.\n\nTenere gli "
            u"allergeni come sono qui? Con No restano come li ha lasciati l'altra cassa."_s,
            keepHere ? MessageAnswer::Yes : MessageAnswer::No);
        program.messages.expect(MessageKind::Information,
                                u"Nel frattempo un'altra cassa ha modificato il listino: le tue modifiche sono state "
                                u"aggiunte alle sue."_s,
                                MessageAnswer::Ok);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(allergenPath), allergenLine("Margherita", keepHere ? "| 1,7 |" : "| 1,3 | surgelato"));
    }

    // Both or neither: a list that cannot be written leaves the allergen file as it was (or
    // absent), the screen open with its message; once the list may be written, both are.
    void unwritableListKeepsTheAllergensAsTheyWere_data()
    {
        QTest::addColumn<QByteArray>("allergens"); // empty: no file
        QTest::newRow("allergen file there") << allergenLine("Margherita", "| 1 |");
        QTest::newRow("no allergen file") << QByteArray();
    }
    void unwritableListKeepsTheAllergensAsTheyWere()
    {
        QFETCH(QByteArray, allergens);
        Program program;
        const QString listPath = program.path(u"Listino_Pizze.lst"_s);
        const QString allergenPath = program.path(u"Allergeni_Pizze.lst"_s);
        QVERIFY(writeBytes(listPath, priceLine("Margherita", "6,00")));
        if (!allergens.isEmpty())
            QVERIFY(writeBytes(allergenPath, allergens));
        auto screen = openListScreen(program, u"Pizze"_s);
        selectRow(listOf(screen.get()), 0);
        QTest::mouseClick(key(screen.get(), allergenKey(7)), Qt::LeftButton);
        {
            const QFile::Permissions permissions = QFile::permissions(listPath);
            QVERIFY(QFile::setPermissions(listPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            const auto writable = qScopeGuard([&] { QFile::setPermissions(listPath, permissions); });
            program.messages.expect(MessageKind::Plain, kPriceListSaveFailed, MessageAnswer::Ok);
            click(screen.get(), u"btnChiudi"_s);
            QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
            QVERIFY(screen->isVisible());
            QCOMPARE(readBytes(allergenPath), allergens.isEmpty() ? QByteArray("<missing>") : allergens);
            QCOMPARE(readBytes(listPath), priceLine("Margherita", "6,00"));
        }
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(allergenPath), allergenLine("Margherita", allergens.isEmpty() ? "| 7 |" : "| 1,7 |"));
    }

    // An allergen file cut short by a NUL shows what precedes the damage, said on opening; it
    // is rewritten only when the screen changed allergens and the user agrees to lose the rest.
    void allergenFileCutByANul_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("agree");
        QTest::newRow("untouched: kept") << false << false;
        QTest::newRow("changed, losing the rest refused") << true << false;
        QTest::newRow("changed, losing the rest agreed") << true << true;
    }
    void allergenFileCutByANul()
    {
        QFETCH(bool, change);
        QFETCH(bool, agree);
        Program program;
        const QString allergenPath = program.path(u"Allergeni_Pizze.lst"_s);
        const QByteArray damaged = allergenLine("Margherita", "| 1 |") + '\0' + allergenLine("Marinara", "| 3 |");
        QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s),
                           priceLine("Margherita", "6,00") + priceLine("Marinara", "5,00")));
        QVERIFY(writeBytes(allergenPath, damaged));
        program.messages.expect(MessageKind::Plain,
                                u"Attenzione: il file Allergeni_Pizze.lst è danneggiato e non può essere letto per "
                                u"intero: sono mostrati solo gli allergeni dei piatti che precedono il danno."_s,
                                MessageAnswer::Ok);
        auto screen = openListScreen(program, u"Pizze"_s);
        selectRow(listOf(screen.get()), 0);
        QVERIFY(key(screen.get(), allergenKey(1))->isChecked());
        if (change) {
            QTest::mouseClick(key(screen.get(), allergenKey(7)), Qt::LeftButton);
            program.messages.expect(MessageKind::DestructiveConfirmation,
                                    u"Il file Allergeni_Pizze.lst è danneggiato: salvando gli allergeni, le righe che "
                                    u"seguivano il danno andranno perse.\n\nSi vuole salvare comunque?"_s,
                                    agree ? MessageAnswer::Yes : MessageAnswer::No);
        }
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(screen->isVisible(), change && !agree);
        QCOMPARE(readBytes(allergenPath), change && agree ? allergenLine("Margherita", "| 1,7 |") : damaged);
    }

    // An allergen file that is there but cannot be read is never replaced: told on opening,
    // its keys stay off, and the list is still saved on its own.
    void unreadableAllergenFileIsNeverReplaced()
    {
        Program program;
        QVERIFY(writeBytes(program.path(u"Listino_Pizze.lst"_s),
                           priceLine("Margherita", "6,00") + priceLine("Marinara", "5,00")));
        QVERIFY(QDir(program.folder.path()).mkdir(u"Allergeni_Pizze.lst"_s));
        program.messages.expect(MessageKind::Plain,
                                u"Attenzione: il file Allergeni_Pizze.lst non può essere letto.\n\nGli allergeni dei "
                                u"piatti non si possono modificare e il file non sarà sovrascritto."_s,
                                MessageAnswer::Ok);
        auto screen = openListScreen(program, u"Pizze"_s);
        selectRow(listOf(screen.get()), 0);
        QVERIFY(!key(screen.get(), allergenKey(1))->isEnabled());
        QVERIFY(!key(screen.get(), u"btnNessunAllergene"_s)->isEnabled());
        click(screen.get(), u"btnElimina"_s);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(!screen->isVisible());
        QCOMPARE(readBytes(program.path(u"Listino_Pizze.lst"_s)), storedLine("Marinara", "5,00"));
        QVERIFY(QFileInfo(program.path(u"Allergeni_Pizze.lst"_s)).isDir());
    }

    // A list of thousands of entries changes in whole steps: loading it, adding one entry,
    // removing one and closing the screen are each one change of the list's model (one reset,
    // insertion or removal), which an item view passes on to a screen reader as one
    // accessibility event. Filled row by row, a 5,000-entry list took seconds for every
    // change with the accessibility bus on.
    void listChangesAreWholeSteps()
    {
        Program program;
        QStringList lines;
        for (int i = 0; i < 3000; ++i)
            lines.append(QString::number(i));
        QVERIFY(writeBytes(program.path(fileOf(kTables)), (lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1()));
        auto screen = std::make_unique<TableListScreen>(*program.context, nullptr);
        SortedListView *list = listOf(screen.get());
        QAbstractItemModel *model = list->model();
        QStringList changes;
        connect(model, &QAbstractItemModel::modelReset, this, [&] { changes.append(u"reset"_s); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            changes.append(u"insert %1-%2"_s.arg(first).arg(last));
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
            changes.append(u"remove %1-%2"_s.arg(first).arg(last));
        });
        connect(model, &QAbstractItemModel::dataChanged, this, [&] { changes.append(u"data"_s); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [&] { changes.append(u"layout"_s); });

        screen->show();
        QVERIFY(activate(screen.get()));
        QCOMPARE(list->count(), 3000);
        QCOMPARE(changes, QStringList{u"reset"_s});

        changes.clear();
        typeText(focused(), u"Sala"_s);
        click(screen.get(), u"btnTrova"_s);
        QCOMPARE(list->entries().at(3000), u"Sala"_s);
        QCOMPARE(changes, QStringList{u"insert 3000-3000"_s});

        changes.clear();
        selectRow(list, 5);
        click(screen.get(), u"btnElimina"_s);
        QCOMPARE(list->count(), 3000);
        QCOMPARE(changes, QStringList{u"remove 5-5"_s});

        changes.clear();
        click(screen.get(), u"btnAnnulla"_s);
        QCOMPARE(list->count(), 0);
        QCOMPARE(changes, QStringList{u"reset"_s});
    }

    // The editors' list, like every pick list, leaves nothing current until the user picks,
    // and then End and PageDown go where they go once a row is picked, not to the first row.
    void listKeysWithNothingPicked_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("End") << int(Qt::Key_End) << 199 << 199;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 2 << 30;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 0;
    }
    void listKeysWithNothingPicked()
    {
        QFETCH(int, key);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QStringList entries;
        for (int row = 0; row < 200; ++row)
            entries.append(u"Voce %1"_s.arg(row, 3, 10, QChar(u'0')));
        SortedListView list(u"lstRecords"_s, QFont());
        list.setEntries(entries);
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(!list.hasSelection());
        QTest::keyClick(&list, Qt::Key(key));
        QVERIFY2(list.currentRow() >= lowest && list.currentRow() <= highest,
                 qPrintable(QString::number(list.currentRow())));
        QVERIFY(list.hasSelection());
        QCOMPARE(list.selectedEntry(), entries.at(list.currentRow()));
    }

    // Tables sort as text, repeat freely, and an empty list is an empty file.
    void tablesAreSavedSortedAsText()
    {
        Program program;
        auto screen = openListScreen(program, kTables);
        QLineEdit *table = field(screen.get(), u"txtTrova"_s);
        auto *add = child<QPushButton>(screen.get(), u"btnTrova"_s);
        QCOMPARE(focused(), table);
        for (const QString &name : {u"1"_s, u" 2 "_s, u"10"_s, u"2"_s}) {
            typeText(table, name);
            QTest::keyClick(table, Qt::Key_Return);
            QCOMPARE(focused(), add);
            QCOMPARE(table->text(), name); // Enter alone adds nothing
            QTest::keyClick(add, Qt::Key_Return);
            QCOMPARE(table->text(), QString());
            QCOMPARE(focused(), table);
        }
        click(screen.get(), u"btnChiudi"_s);
        QCOMPARE(readBytes(program.path(u"Elenco_Tavoli.lst"_s)), fixtureBytes(u"tables-saved.lst"_s));

        auto again = openListScreen(program, kTables);
        QCOMPARE(listOf(again.get())->entries(), (QStringList{u"1"_s, u"10"_s, u"2"_s, u"2"_s}));
        for (int row = 0; row < 4; ++row) {
            selectRow(listOf(again.get()), 0);
            click(again.get(), u"btnElimina"_s);
        }
        click(again.get(), u"btnChiudi"_s);
        QCOMPARE(readBytes(program.path(u"Elenco_Tavoli.lst"_s)), QByteArray());
    }

    // The list files are Windows-1252: a character they cannot hold would come back as "?",
    // and a name with an emoji would once even move the price out of its column. The name
    // fields refuse such a character as it arrives, naming it, and keep what they held.
    void namesRefuseWhatTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused"); // as the message names them; empty when taken
        QTest::newRow("price list, pasted emoji")
            << u"Pizze"_s << u"txtProdotto"_s << true << u" Diavola \U0001F336 piccante"_s << u"\U0001F336"_s;
        QTest::newRow("price list, typed macron")
            << u"Primi"_s << u"txtProdotto"_s << false << u"\u014D"_s << u"\u014D"_s;
        QTest::newRow("price list, pasted Greek") << u"Pizze"_s << u"txtProdotto"_s << true
                                                  << u" \u03C0\u03AF\u03C4\u03B1"_s << u"\u03C0 \u03AF \u03C4 \u03B1"_s;
        QTest::newRow("table list, pasted emoji")
            << kTables << u"txtTrova"_s << true << u" \U0001F35C"_s << u"\U0001F35C"_s;
        QTest::newRow("table list, pasted direction override")
            << kTables << u"txtTrova"_s << true << u"\u202E12"_s << u"U+202E"_s;
        QTest::newRow("price list, what the file holds is taken")
            << u"Dessert"_s << u"txtProdotto"_s << true << u" Cr\u00E8me br\u00FBl\u00E9e \u0153 \u20AC"_s << QString();
    }
    void namesRefuseWhatTheFileCannotHold()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, fieldName);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, refused);
        Program program;
        auto screen = openListScreen(program, screenName);
        QLineEdit *name = field(screen.get(), fieldName);
        typeText(name, u"Pho"_s);
        if (!refused.isEmpty()) {
            const QString message =
                refused.contains(u' ')
                    ? u"Attenzione: i caratteri "_s + refused
                          + u" non possono essere salvati nei file del programma e non sono stati inseriti."_s
                    : u"Attenzione: il carattere "_s + refused
                          + u" non può essere salvato nei file del programma e non è stato inserito."_s;
            program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        }
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            name->paste();
        } else {
            typeText(name, text);
        }
        // The warning goes out once the field has finished with the refused edit.
        QCoreApplication::processEvents();
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        const QString kept = refused.isEmpty() ? u"Pho"_s + text : u"Pho"_s;
        QCOMPARE(name->text(), kept);

        click(screen.get(), u"btnTrova"_s);
        click(screen.get(), u"btnChiudi"_s);
        const QByteArray saved = readBytes(program.path(fileOf(screenName)));
        QVERIFY2(!saved.contains('?'), saved.constData());
        QCOMPARE(decodeWindows1252(saved).left(kept.size()), kept);
    }

    // A list written by another editor in UTF-8 shows its emoji; saving it as Windows-1252
    // would turn them into "?", so the user is asked first. No keeps the screen and the
    // file as they were; Yes saves, with every column in its place.
    void savingCharactersTheFileCannotHoldIsAsked_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void savingCharactersTheFileCannotHoldIsAsked()
    {
        QFETCH(bool, agree);
        Program program;
        const QString path = program.path(u"Listino_Pizze.lst"_s);
        const QString diavola = u"Diavola \U0001F336\U0001F336 piccante"_s;
        const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + (diavola.leftJustified(52) + u"  € 8,50"_s).toUtf8()
                                + "\r\n" + (u"Margherita"_s.leftJustified(50) + u"  € 6,00"_s).toUtf8() + "\r\n";
        QVERIFY(writeBytes(path, utf8));
        auto screen = openListScreen(program, u"Pizze"_s);
        QVERIFY(listOf(screen.get())->entries().contains(diavola.leftJustified(52) + u"  € 8,50"_s));

        program.messages.expect(
            MessageKind::DestructiveConfirmation,
            u"Attenzione: alcune voci contengono caratteri che il file non può conservare: "
            u"\U0001F336.\n\nSalvando, al loro posto sarà scritto \"?\". Si vuole salvare comunque?"_s,
            agree ? MessageAnswer::Yes : MessageAnswer::No);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(screen->isVisible(), !agree);
        if (agree)
            QCOMPARE(readBytes(path), QByteArray("Diavola ?? piccante").leftJustified(50) + "  \x80 8,50\r\n"
                                          + priceLine("Margherita", "6,00").trimmed() + "\r\n");
        else
            QCOMPARE(readBytes(path), utf8);
    }

    // A table's name becomes part of an archive file name: pasted, a name that no file name
    // can hold is not added, and the warning names what is in the way. A name of no-break
    // spaces is as blank as one of spaces.
    void tableNamesThatCannotBeAdded_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        const QString notAllowed = u"Attenzione: il nome del tavolo non può contenere "_s;
        QTest::newRow("vertical bar") << u"Sala|2"_s << notAllowed + u"il carattere |"_s;
        QTest::newRow("slash") << u"1/2"_s << notAllowed + u"il carattere /"_s;
        QTest::newRow("several, each once") << u" a:b*c?d:: "_s << notAllowed + u"i caratteri : * ?"_s;
        QTest::newRow("invisible soft hyphen") << u"Sala\u00AD2"_s << notAllowed + u"il carattere U+00AD"_s;
        QTest::newRow("no-break spaces only") << u"\u00A0\u00A0\u00A0"_s << kNoTable;
    }
    void tableNamesThatCannotBeAdded()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        Program program;
        auto screen = openListScreen(program, kTables);
        QLineEdit *table = field(screen.get(), u"txtTrova"_s);
        QGuiApplication::clipboard()->setText(pasted);
        table->paste();
        QCOMPARE(table->text(), pasted);
        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        click(screen.get(), u"btnTrova"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(listOf(screen.get())->count(), 0);
        QCOMPARE(table->text(), pasted);
        QCOMPARE(focused(), table);
    }

    void tableWithoutAName()
    {
        Program program;
        auto screen = openListScreen(program, kTables);
        QLineEdit *table = field(screen.get(), u"txtTrova"_s);
        typeText(table, u"   "_s);
        program.messages.expect(MessageKind::Warning, kNoTable, MessageAnswer::Ok);
        QTest::mouseClick(child<QPushButton>(screen.get(), u"btnTrova"_s), Qt::LeftButton);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(focused(), table);
        QCOMPARE(listOf(screen.get())->count(), 0);
    }

    // The characters refused in a table's name, and some that are not.
    void tableFieldKeyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        for (const QString &c :
             {u"\""_s, u"*"_s, u"/"_s, u":"_s, u"<"_s, u">"_s, u"?"_s, u"\\"_s, u"°"_s, u"Ç"_s, u"Ñ"_s, u"ç"_s, u"ñ"_s})
            QTest::addRow("refused %s", qPrintable(c)) << c << true;
        for (const QString &c : {u"-"_s, u"."_s, u"7"_s, u"|"_s, u" "_s, u"é"_s, u"x"_s})
            QTest::addRow("accepted %s", qPrintable(c)) << c << false;
    }
    void tableFieldKeyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Program program;
        auto screen = openListScreen(program, kTables);
        QLineEdit *table = field(screen.get(), u"txtTrova"_s);
        typeText(table, u"A"_s + typed + u"1"_s);
        QCOMPARE(table->text(), refused ? u"A1"_s : u"A"_s + typed + u"1"_s);
    }

    // Carne and Pesce keep their lists in the second-course files, never under their bare
    // names.
    void secondCoursesUseTheirOwnFiles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("Carne") << u"Carne"_s << u"Listino_Secondi_Carne.lst"_s;
        QTest::newRow("Pesce") << u"Pesce"_s << u"Listino_Secondi_Pesce.lst"_s;
    }
    void secondCoursesUseTheirOwnFiles()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        Program program;
        QVERIFY(writeBytes(program.path(file), priceLine("Grigliata", "15,00")));
        QVERIFY(writeBytes(program.path(u"Listino_"_s + key + u".lst"_s), priceLine("Decoy", "1,00")));
        auto screen = openListScreen(program, key);
        QCOMPARE(listOf(screen.get())->entries(), QStringList{u"Grigliata"_s.leftJustified(50) + u"  € 15,00"_s});
        typeText(focused(), u"Arrosto"_s);
        click(screen.get(), u"btnTrova"_s);
        click(screen.get(), u"btnChiudi"_s);
        QCOMPARE(readBytes(program.path(file)),
                 priceLine("Arrosto", "0,00") + QByteArray("Grigliata") + QByteArray(41, ' ') + "  \x80 15,00\r\n");
        QCOMPARE(readBytes(program.path(u"Listino_"_s + key + u".lst"_s)), priceLine("Decoy", "1,00"));
    }

    // The working copy is printed as it stands, saved or not, at once and without a
    // question; an empty list still prints its title.
    void printingTheList_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reportName");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("price list") << u"Aperitivi"_s << QStringList{u"Spritz [casa]"_s, u"Americano"_s}
                                    << u"Listino prezzi aperitivi"_s << u"Listino Prezzi"_s
                                    << QStringList{u"Americano € 0,00"_s, u"Spritz [casa] € 0,00"_s};
        QTest::newRow("empty price list") << u"Carne"_s << QStringList{} << u"Listino prezzi secondi piatti (carne)"_s
                                          << u"Listino Prezzi"_s << QStringList{};
        QTest::newRow("table list") << kTables << QStringList{u"2"_s, u"10"_s, u"Giardino"_s}
                                    << u"Elenco tavoli ristorante"_s << u"Elenco Tavoli"_s
                                    << QStringList{u"10"_s, u"2"_s, u"Giardino"_s};
    }
    void printingTheList()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, typed);
        QFETCH(QString, title);
        QFETCH(QString, reportName);
        QFETCH(QStringList, printed);
        Program program;
        auto screen = openListScreen(program, which);
        for (const QString &text : typed) {
            typeText(focused(), text);
            click(screen.get(), u"btnTrova"_s);
        }
        click(screen.get(), u"btnStampa"_s);
        QVERIFY2(program.messages.shown().isEmpty(), "printing a list asks nothing");
        QVERIFY(screen->isVisible());
        QVERIFY(!QFile::exists(program.path(fileOf(which))));

        const QString pdf = program.printer.filePath();
        QCOMPARE(pdfInfo(pdf, u"Title"_s), reportName);
        const QStringList lines = textLines(pdfPages(pdf).value(0));
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.first(), title);
        QCOMPARE(lines.mid(1, lines.size() - 2), printed);
        QVERIFY(lines.last().startsWith(u"Stampa eseguita in data "_s));
    }

    // Each photo and label strip of the menu opens its category's screen, the link and its
    // picture the table list: a fresh modal screen over the menu, gone once it is closed.
    void menuOpensEveryListAsAFreshModalScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("caption");
        for (const CourseCategory &category : courseCategories()) {
            for (const QString &prefix : {u"btn"_s, u"cmd"_s})
                QTest::addRow("%s%s", qPrintable(prefix), qPrintable(category.key))
                    << prefix + category.key << u"frmListino_"_s + category.key << category.listCaption;
        }
        QTest::newRow("lnkTavoli") << u"lnkTavoli"_s << u"frmElenco_Tavoli"_s << u" Gestione elenco tavoli"_s;
        QTest::newRow("imgTavoli") << u"imgTavoli"_s << u"frmElenco_Tavoli"_s << u" Gestione elenco tavoli"_s;
    }
    void menuOpensEveryListAsAFreshModalScreen()
    {
        QFETCH(QString, control);
        QFETCH(QString, screenName);
        QFETCH(QString, caption);
        Program program;
        QWidget *menu = openPriceListMenu(program);
        QVERIFY(activate(menu));

        bool seen[2] = {false, false};
        QPointer<QWidget> opened[2];
        for (int opening = 0; opening < 2; ++opening) {
            QTimer::singleShot(0, this, [&, opening] {
                QWidget *screen = QApplication::activeModalWidget();
                if (!screen)
                    return;
                seen[opening] = true;
                opened[opening] = screen;
                auto closeScreen = qScopeGuard([screen] { click(screen, u"btnAnnulla"_s); });
                QCOMPARE(screen->objectName(), screenName);
                QCOMPARE(screen->windowTitle(), caption);
                QCOMPARE(screen->parentWidget(), menu);
                QCOMPARE(screen->minimumSize(), screen->maximumSize()); // a fixed window
                QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
                QCOMPARE(listOf(screen)->count(), opening); // the file as the first opening left it
                if (opening == 0) {
                    closeScreen.dismiss();
                    typeText(field(screen, control.endsWith(u"Tavoli") ? u"txtTrova"_s : u"txtProdotto"_s),
                             u"Tavolo 1"_s);
                    click(screen, u"btnTrova"_s);
                    click(screen, u"btnChiudi"_s);
                }
            });
            if (control.endsWith(u"Tavoli"))
                QTest::mouseClick(child<QWidget>(menu, control), Qt::LeftButton);
            else
                click(menu, control);
            QVERIFY(seen[opening]);
            QVERIFY(opened[opening].isNull());
        }
        QCOMPARE(program.visibleName(), u"frmMenuListini"_s);
    }
};

QTEST_MAIN(TestPriceLists)
#include "tst_pricelists.moc"
