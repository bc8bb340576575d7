/*
 * Pins the table that courseCategories() returns: twelve records in a fixed order, each holding
 * twelve user-facing texts. It also covers the lookup of a record by key and the joining of a
 * folder with a record's price-list file. The data slot gives one row per category, with its
 * expected index and all twelve strings in the order the test slot rebuilds them from the record's
 * fields. A changed text, a reordered table or a wrong size therefore fails a named row.
 * lookupAndPaths shows that findCourseCategory matches keys exactly. It also shows that
 * priceListPath puts one separator between folder and file, whether or not the folder already ends
 * in one.
 */
#include "core/CourseCategory.h"

#include <QTest>

using namespace brisella;

// QTest runs each slot ending in _data first and then calls the slot of the same name once per row
// it added.
class TestCategories : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRecordInTableOrder_data();
    void everyRecordInTableOrder();
    void lookupAndPaths();
};

// Each row ties a category to its position in the table, so moving a record changes which row
// fails even if every text is still present.
void TestCategories::everyRecordInTableOrder_data()
{
    // Index into courseCategories(), from 0 to 11; the test slot casts it to std::size_t before
    // indexing.
    QTest::addColumn<int>("index");
    // key, button label, header, file, list caption, import caption, print title,
    // order hint, name label, removal hint, no-name warning, no-price warning
    QTest::addColumn<QStringList>("fields");

    // One row a category, one text a line, as the table they pin.
    // clang-format off
    QTest::newRow("Aperitivi") << 0
        << QStringList{u"Aperitivi"_qs,
                       u"APERITIVI"_qs,
                       u"LISTINO PREZZI APERITIVI"_qs,
                       u"Listino_Aperitivi.lst"_qs,
                       u" Gestione listino prezzi aperitivi"_qs,
                       u" Importazione dati aperitivi"_qs,
                       u"Listino prezzi aperitivi"_qs,
                       u"Importa i dati dal listino prezzi degli aperitivi."_qs,
                       u"Nome aperitivo:"_qs,
                       u"Per rimuovere un aperitivo dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun aperitivo da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo dell'aperitivo da aggiungere al listino prezzi."_qs};
    QTest::newRow("Antipasti") << 1
        << QStringList{u"Antipasti"_qs,
                       u"ANTIPASTI"_qs,
                       u"LISTINO PREZZI ANTIPASTI"_qs,
                       u"Listino_Antipasti.lst"_qs,
                       u" Gestione listino prezzi antipasti"_qs,
                       u" Importazione dati antipasti"_qs,
                       u"Listino prezzi antipasti"_qs,
                       u"Importa i dati dal listino prezzi degli antipasti."_qs,
                       u"Nome antipasto:"_qs,
                       u"Per rimuovere un antipasto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun antipasto da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo dell'antipasto da aggiungere al listino prezzi."_qs};
    // The button label is "PRIMI PIATTI" while the key is "Primi", so the label is its own stored
    // text and not the key in capitals.
    QTest::newRow("Primi") << 2
        << QStringList{u"Primi"_qs,
                       u"PRIMI PIATTI"_qs,
                       u"LISTINO PREZZI PRIMI PIATTI"_qs,
                       u"Listino_Primi.lst"_qs,
                       u" Gestione listino prezzi primi piatti"_qs,
                       u" Importazione dati primi piatti"_qs,
                       u"Listino prezzi primi piatti"_qs,
                       u"Importa i dati dal listino prezzi dei primi piatti."_qs,
                       u"Nome primo piatto:"_qs,
                       u"Per rimuovere un primo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun primo piatto da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del primo piatto da aggiungere al listino prezzi."_qs};
    // Key "Carne" and file "Listino_Secondi_Carne.lst" differ, which is why lookupAndPaths checks
    // the lookup by key and the path by file name separately.
    QTest::newRow("Carne") << 3
        << QStringList{u"Carne"_qs,
                       u"CARNE"_qs,
                       u"LISTINO PREZZI SECONDI-CARNE"_qs,
                       u"Listino_Secondi_Carne.lst"_qs,
                       u" Gestione listino prezzi secondi piatti (carne)"_qs,
                       u" Importazione dati secondi piatti (carne)"_qs,
                       u"Listino prezzi secondi piatti (carne)"_qs,
                       u"Importa i dati dal listino prezzi dei secondi piatti (carne)."_qs,
                       u"Nome secondo piatto:"_qs,
                       u"Per rimuovere un secondo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun secondo piatto da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del secondo piatto da aggiungere al listino prezzi."_qs};
    // Name label, removal hint and both warnings are word for word those of Carne; only key,
    // labels, header, file and captions tell the two apart.
    QTest::newRow("Pesce") << 4
        << QStringList{u"Pesce"_qs,
                       u"PESCE"_qs,
                       u"LISTINO PREZZI SECONDI-PESCE"_qs,
                       u"Listino_Secondi_Pesce.lst"_qs,
                       u" Gestione listino prezzi secondi piatti (pesce)"_qs,
                       u" Importazione dati secondi piatti (pesce)"_qs,
                       u"Listino prezzi secondi piatti (pesce)"_qs,
                       u"Importa i dati dal listino prezzi dei secondi piatti (pesce)."_qs,
                       u"Nome secondo piatto:"_qs,
                       u"Per rimuovere un secondo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun secondo piatto da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del secondo piatto da aggiungere al listino prezzi."_qs};
    QTest::newRow("Contorni") << 5
        << QStringList{u"Contorni"_qs,
                       u"CONTORNI"_qs,
                       u"LISTINO PREZZI CONTORNI"_qs,
                       u"Listino_Contorni.lst"_qs,
                       u" Gestione listino prezzi contorni"_qs,
                       u" Importazione dati contorni"_qs,
                       u"Listino prezzi contorni"_qs,
                       u"Importa i dati dal listino prezzi dei contorni."_qs,
                       u"Nome contorno:"_qs,
                       u"Per rimuovere un contorno dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun contorno da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del contorno da aggiungere al listino prezzi."_qs};
    // Feminine wording ("una pizza", "selezionarla", "non è stata indicata alcuna") shows each
    // sentence is stored whole per category, not filled into one shared template.
    QTest::newRow("Pizze") << 6
        << QStringList{u"Pizze"_qs,
                       u"PIZZE"_qs,
                       u"LISTINO PREZZI PIZZE"_qs,
                       u"Listino_Pizze.lst"_qs,
                       u" Gestione listino prezzi pizze"_qs,
                       u" Importazione dati pizze"_qs,
                       u"Listino prezzi pizze"_qs,
                       u"Importa i dati dal listino prezzi delle pizze."_qs,
                       u"Nome pizza:"_qs,
                       u"Per rimuovere una pizza dall'elenco, selezionarla con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stata indicata alcuna pizza da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo della pizza da aggiungere al listino prezzi."_qs};
    // Singular and plural are the same word here, so every text simply repeats "dessert".
    QTest::newRow("Dessert") << 7
        << QStringList{u"Dessert"_qs,
                       u"DESSERT"_qs,
                       u"LISTINO PREZZI DESSERT"_qs,
                       u"Listino_Dessert.lst"_qs,
                       u" Gestione listino prezzi dessert"_qs,
                       u" Importazione dati dessert"_qs,
                       u"Listino prezzi dessert"_qs,
                       u"Importa i dati dal listino prezzi dei dessert."_qs,
                       u"Nome dessert:"_qs,
                       u"Per rimuovere un dessert dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun dessert da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del dessert da aggiungere al listino prezzi."_qs};
    QTest::newRow("Bevande") << 8
        << QStringList{u"Bevande"_qs,
                       u"BEVANDE"_qs,
                       u"LISTINO PREZZI BEVANDE"_qs,
                       u"Listino_Bevande.lst"_qs,
                       u" Gestione listino prezzi bevande"_qs,
                       u" Importazione dati bevande"_qs,
                       u"Listino prezzi bevande"_qs,
                       u"Importa i dati dal listino prezzi delle bevande."_qs,
                       u"Nome bevanda:"_qs,
                       u"Per rimuovere una bevanda dall'elenco, selezionarla con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stata indicata alcuna bevanda da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo della bevanda da aggiungere al listino prezzi."_qs};
    QTest::newRow("Vini") << 9
        << QStringList{u"Vini"_qs,
                       u"VINI"_qs,
                       u"LISTINO PREZZI VINI"_qs,
                       u"Listino_Vini.lst"_qs,
                       u" Gestione listino prezzi vini"_qs,
                       u" Importazione dati vini"_qs,
                       u"Listino prezzi vini"_qs,
                       u"Importa i dati dal listino prezzi dei vini."_qs,
                       u"Nome vino:"_qs,
                       u"Per rimuovere un vino dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun vino da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del vino da aggiungere al listino prezzi."_qs};
    QTest::newRow("Liquori") << 10
        << QStringList{u"Liquori"_qs,
                       u"LIQUORI"_qs,
                       u"LISTINO PREZZI LIQUORI"_qs,
                       u"Listino_Liquori.lst"_qs,
                       u" Gestione listino prezzi liquori"_qs,
                       u" Importazione dati liquori"_qs,
                       u"Listino prezzi liquori"_qs,
                       u"Importa i dati dal listino prezzi dei liquori."_qs,
                       u"Nome liquore:"_qs,
                       u"Per rimuovere un liquore dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun liquore da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del liquore da aggiungere al listino prezzi."_qs};
    // Last row, index 11, which must match the size of twelve asserted in the test slot; the name
    // label says "prodotto caffetteria" while the other texts say "prodotto di caffetteria".
    QTest::newRow("Caffetteria") << 11
        << QStringList{u"Caffetteria"_qs,
                       u"CAFFETTERIA"_qs,
                       u"LISTINO PREZZI CAFFETTERIA"_qs,
                       u"Listino_Caffetteria.lst"_qs,
                       u" Gestione listino prezzi caffetteria"_qs,
                       u" Importazione dati caffetteria"_qs,
                       u"Listino prezzi caffetteria"_qs,
                       u"Importa i dati dal listino prezzi della caffetteria."_qs,
                       u"Nome prodotto caffetteria:"_qs,
                       u"Per rimuovere un prodotto di caffetteria dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."_qs,
                       u"Attenzione: non è stato indicato alcun prodotto di caffetteria da aggiungere al listino prezzi."_qs,
                       u"Attenzione: non è stato indicato il prezzo del prodotto di caffetteria da aggiungere al listino prezzi."_qs};
    // clang-format on
}

// Rebuilds the record's fields as a list in the column order named in the data slot and compares
// them one by one.
void TestCategories::everyRecordInTableOrder()
{
    QFETCH(int, index);
    QFETCH(QStringList, fields);
    // The size is checked in every row, which also keeps the index below inside the table for all
    // twelve rows.
    const auto categories = courseCategories();
    QCOMPARE(categories.size(), std::size_t{12});
    // The column holds an int, while the table is indexed by std::size_t.
    const CourseCategory &c = categories[static_cast<std::size_t>(index)];
    // This order must match both the field comment in the data slot and the order of the strings
    // in each row; swapping two names here fails every row.
    const QStringList actual{c.key,         c.buttonLabel,   c.headerText,    c.priceListFile,
                             c.listCaption, c.importCaption, c.printTitle,    c.orderHint,
                             c.nameLabel,   c.removeHint,    c.noItemMessage, c.noPriceMessage};
    // Compares text by text, so a failure shows just the one differing string rather than two
    // whole lists of twelve.
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(actual[i], fields[i]);
    // States the leading-space rule on its own: " Gestione listino..." passes, while "Gestione..."
    // or "  Gestione..." fails, even if a row's expected text were changed to match.
    QVERIFY(c.listCaption.startsWith(u' ') && !c.listCaption.startsWith(u"  "));
    QVERIFY(c.importCaption.startsWith(u' ') && !c.importCaption.startsWith(u"  "));
}

// Checks the lookup by key and the building of a full price-list path from a folder and a record.
void TestCategories::lookupAndPaths()
{
    // Checked for null before the dereference on the next line, so a missing key fails cleanly
    // instead of crashing.
    const CourseCategory *carne = findCourseCategory(u"Carne");
    QVERIFY(carne);
    // The folder already ends in '/', and the result has one slash before
    // "Listino_Secondi_Carne.lst", not two.
    QCOMPARE(priceListPath(u"/srv/cassa/"_qs, *carne), u"/srv/cassa/Listino_Secondi_Carne.lst"_qs);
    // The same join without a trailing slash: one is inserted, giving
    // "/srv/cassa/Listino_Secondi_Pesce.lst".
    QCOMPARE(priceListPath(u"/srv/cassa"_qs, *findCourseCategory(u"Pesce")),
             u"/srv/cassa/Listino_Secondi_Pesce.lst"_qs);
    // Lowercase "carne" finds nothing, so the key comparison is case-sensitive.
    QCOMPARE(findCourseCategory(u"carne"), nullptr);
    // "Secondi" appears in file names and headers but is no key, so only the key field is
    // searched.
    QCOMPARE(findCourseCategory(u"Secondi"), nullptr);
}

// Builds main() around a QCoreApplication, so the test runs without a display; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCategories)
#include "tst_categories.moc"
