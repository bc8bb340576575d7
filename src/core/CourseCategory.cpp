/*
 * Keeps the twelve course categories in one function-local static array, built on the first call
 * and shared by every later one. courseCategories exposes the array as a span in row order.
 * findCourseCategory searches it by key. priceListPath joins a category's bare file name to a
 * folder. The returned span and pointers all point into that one array, which lives for the rest
 * of the run.
 */
#include "core/CourseCategory.h"

#include <QDir>

#include <array>

namespace brisella {

namespace {

// Each row lists its twelve texts in the order of CourseCategory's fields, from key to
// noPriceMessage. Every field is a QString, so a text moved within a row lands in another field
// with no compile error. Carne and Pesce share the same name label, remove hint and warnings and
// differ in key, labels and file. Being function-local, the array is built on first use, so no
// other file's static initialiser can read it unbuilt.
const std::array<CourseCategory, 12> &table()
{
    // One category a row, one text a line: the documented texts read as a table.
    // clang-format off
    static const std::array<CourseCategory, 12> categories = {{
        {QStringLiteral("Aperitivi"),
         QStringLiteral("APERITIVI"),
         QStringLiteral("LISTINO PREZZI APERITIVI"),
         QStringLiteral("Listino_Aperitivi.lst"),
         QStringLiteral(" Gestione listino prezzi aperitivi"),
         QStringLiteral(" Importazione dati aperitivi"),
         QStringLiteral("Listino prezzi aperitivi"),
         QStringLiteral("Importa i dati dal listino prezzi degli aperitivi."),
         QStringLiteral("Nome aperitivo:"),
         QStringLiteral("Per rimuovere un aperitivo dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun aperitivo da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo dell'aperitivo da aggiungere al listino prezzi.")},
        {QStringLiteral("Antipasti"),
         QStringLiteral("ANTIPASTI"),
         QStringLiteral("LISTINO PREZZI ANTIPASTI"),
         QStringLiteral("Listino_Antipasti.lst"),
         QStringLiteral(" Gestione listino prezzi antipasti"),
         QStringLiteral(" Importazione dati antipasti"),
         QStringLiteral("Listino prezzi antipasti"),
         QStringLiteral("Importa i dati dal listino prezzi degli antipasti."),
         QStringLiteral("Nome antipasto:"),
         QStringLiteral("Per rimuovere un antipasto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun antipasto da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo dell'antipasto da aggiungere al listino prezzi.")},
        {QStringLiteral("Primi"),
         QStringLiteral("PRIMI PIATTI"),
         QStringLiteral("LISTINO PREZZI PRIMI PIATTI"),
         QStringLiteral("Listino_Primi.lst"),
         QStringLiteral(" Gestione listino prezzi primi piatti"),
         QStringLiteral(" Importazione dati primi piatti"),
         QStringLiteral("Listino prezzi primi piatti"),
         QStringLiteral("Importa i dati dal listino prezzi dei primi piatti."),
         QStringLiteral("Nome primo piatto:"),
         QStringLiteral("Per rimuovere un primo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun primo piatto da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del primo piatto da aggiungere al listino prezzi.")},
        {QStringLiteral("Carne"),
         QStringLiteral("CARNE"),
         QStringLiteral("LISTINO PREZZI SECONDI-CARNE"),
         QStringLiteral("Listino_Secondi_Carne.lst"),
         QStringLiteral(" Gestione listino prezzi secondi piatti (carne)"),
         QStringLiteral(" Importazione dati secondi piatti (carne)"),
         QStringLiteral("Listino prezzi secondi piatti (carne)"),
         QStringLiteral("Importa i dati dal listino prezzi dei secondi piatti (carne)."),
         QStringLiteral("Nome secondo piatto:"),
         QStringLiteral("Per rimuovere un secondo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun secondo piatto da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del secondo piatto da aggiungere al listino prezzi.")},
        {QStringLiteral("Pesce"),
         QStringLiteral("PESCE"),
         QStringLiteral("LISTINO PREZZI SECONDI-PESCE"),
         QStringLiteral("Listino_Secondi_Pesce.lst"),
         QStringLiteral(" Gestione listino prezzi secondi piatti (pesce)"),
         QStringLiteral(" Importazione dati secondi piatti (pesce)"),
         QStringLiteral("Listino prezzi secondi piatti (pesce)"),
         QStringLiteral("Importa i dati dal listino prezzi dei secondi piatti (pesce)."),
         QStringLiteral("Nome secondo piatto:"),
         QStringLiteral("Per rimuovere un secondo piatto dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun secondo piatto da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del secondo piatto da aggiungere al listino prezzi.")},
        {QStringLiteral("Contorni"),
         QStringLiteral("CONTORNI"),
         QStringLiteral("LISTINO PREZZI CONTORNI"),
         QStringLiteral("Listino_Contorni.lst"),
         QStringLiteral(" Gestione listino prezzi contorni"),
         QStringLiteral(" Importazione dati contorni"),
         QStringLiteral("Listino prezzi contorni"),
         QStringLiteral("Importa i dati dal listino prezzi dei contorni."),
         QStringLiteral("Nome contorno:"),
         QStringLiteral("Per rimuovere un contorno dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun contorno da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del contorno da aggiungere al listino prezzi.")},
        {QStringLiteral("Pizze"),
         QStringLiteral("PIZZE"),
         QStringLiteral("LISTINO PREZZI PIZZE"),
         QStringLiteral("Listino_Pizze.lst"),
         QStringLiteral(" Gestione listino prezzi pizze"),
         QStringLiteral(" Importazione dati pizze"),
         QStringLiteral("Listino prezzi pizze"),
         QStringLiteral("Importa i dati dal listino prezzi delle pizze."),
         QStringLiteral("Nome pizza:"),
         QStringLiteral("Per rimuovere una pizza dall'elenco, selezionarla con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stata indicata alcuna pizza da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo della pizza da aggiungere al listino prezzi.")},
        {QStringLiteral("Dessert"),
         QStringLiteral("DESSERT"),
         QStringLiteral("LISTINO PREZZI DESSERT"),
         QStringLiteral("Listino_Dessert.lst"),
         QStringLiteral(" Gestione listino prezzi dessert"),
         QStringLiteral(" Importazione dati dessert"),
         QStringLiteral("Listino prezzi dessert"),
         QStringLiteral("Importa i dati dal listino prezzi dei dessert."),
         QStringLiteral("Nome dessert:"),
         QStringLiteral("Per rimuovere un dessert dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun dessert da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del dessert da aggiungere al listino prezzi.")},
        {QStringLiteral("Bevande"),
         QStringLiteral("BEVANDE"),
         QStringLiteral("LISTINO PREZZI BEVANDE"),
         QStringLiteral("Listino_Bevande.lst"),
         QStringLiteral(" Gestione listino prezzi bevande"),
         QStringLiteral(" Importazione dati bevande"),
         QStringLiteral("Listino prezzi bevande"),
         QStringLiteral("Importa i dati dal listino prezzi delle bevande."),
         QStringLiteral("Nome bevanda:"),
         QStringLiteral("Per rimuovere una bevanda dall'elenco, selezionarla con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stata indicata alcuna bevanda da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo della bevanda da aggiungere al listino prezzi.")},
        {QStringLiteral("Vini"),
         QStringLiteral("VINI"),
         QStringLiteral("LISTINO PREZZI VINI"),
         QStringLiteral("Listino_Vini.lst"),
         QStringLiteral(" Gestione listino prezzi vini"),
         QStringLiteral(" Importazione dati vini"),
         QStringLiteral("Listino prezzi vini"),
         QStringLiteral("Importa i dati dal listino prezzi dei vini."),
         QStringLiteral("Nome vino:"),
         QStringLiteral("Per rimuovere un vino dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun vino da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del vino da aggiungere al listino prezzi.")},
        {QStringLiteral("Liquori"),
         QStringLiteral("LIQUORI"),
         QStringLiteral("LISTINO PREZZI LIQUORI"),
         QStringLiteral("Listino_Liquori.lst"),
         QStringLiteral(" Gestione listino prezzi liquori"),
         QStringLiteral(" Importazione dati liquori"),
         QStringLiteral("Listino prezzi liquori"),
         QStringLiteral("Importa i dati dal listino prezzi dei liquori."),
         QStringLiteral("Nome liquore:"),
         QStringLiteral("Per rimuovere un liquore dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun liquore da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del liquore da aggiungere al listino prezzi.")},
        {QStringLiteral("Caffetteria"),
         QStringLiteral("CAFFETTERIA"),
         QStringLiteral("LISTINO PREZZI CAFFETTERIA"),
         QStringLiteral("Listino_Caffetteria.lst"),
         QStringLiteral(" Gestione listino prezzi caffetteria"),
         QStringLiteral(" Importazione dati caffetteria"),
         QStringLiteral("Listino prezzi caffetteria"),
         QStringLiteral("Importa i dati dal listino prezzi della caffetteria."),
         QStringLiteral("Nome prodotto caffetteria:"),
         QStringLiteral("Per rimuovere un prodotto di caffetteria dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce selezionata."),
         QStringLiteral("Attenzione: non è stato indicato alcun prodotto di caffetteria da aggiungere al listino prezzi."),
         QStringLiteral("Attenzione: non è stato indicato il prezzo del prodotto di caffetteria da aggiungere al listino prezzi.")},
    }};
    // clang-format on
    return categories;
}

} // namespace

std::span<const CourseCategory> courseCategories()
{
    // The array converts to a span of exactly twelve elements, in the table's row order.
    return table();
}

const CourseCategory *findCourseCategory(QStringView key)
{
    // A linear search over twelve rows that returns the first match; the key compare is exact and
    // case-sensitive, so "carne" finds nothing.
    for (const CourseCategory &category : table()) {
        if (category.key == key)
            return &category;
    }
    // An unknown or empty key gives nullptr, which callers must check before use.
    return nullptr;
}

QString priceListPath(const QString &programFolder, const CourseCategory &category)
{
    // QDir::filePath adds a slash between the folder and the name only when the folder lacks one,
    // so a folder from programFolderPath gives "folder/Listino_Vini.lst" with no doubled slash.
    return QDir(programFolder).filePath(category.priceListFile);
}

} // namespace brisella
