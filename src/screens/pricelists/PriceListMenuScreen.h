#pragma once

#include "screens/frame/MenuScreen.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace brisella {

struct AppContext;
struct MenuContent;
class CategoryTile;
class TextLink;

// frmMenuListini, "Menu Portate": one tile per course category, the table-list link, the
// link to the quick notes for the kitchen, the one to the bill's settings and the one to the
// roll printers, and the printouts made from the lists: the customers' menu (on paper, as a
// PDF or as a web page) and the allergen register.
class PriceListMenuScreen : public MenuScreen
{
    Q_OBJECT
public:
    PriceListMenuScreen(AppContext &context, ScreenRegistry &registry);

    // The question of "Stampa menu": the menu on paper or PDF, or as the restaurant's web page.
    static constexpr QStringView kMenuChoiceQuestion =
        QStringView(u"Il menu per i clienti si può stampare (o salvare in PDF) oppure salvare come pagina web "
                    u"(HTML) per il sito del ristorante.");
    static QStringList menuChoiceButtons();
    // Told instead of printing when no price list holds a dish.
    static constexpr QStringView kNoDishesMessage =
        QStringView(u"Attenzione: i listini prezzi non contengono alcun piatto da stampare.");
    // Added under the problems of the read, told before printing: OK prints what could be read.
    static constexpr QStringView kPrintAnywayWords =
        QStringView(u"Premere OK per stampare comunque, Annulla per rinunciare.");
    static constexpr QStringView kPageSavedMessage =
        QStringView(u"La pagina web del menu è stata salvata con successo:");
    static constexpr QStringView kPageNotSavedMessage =
        QStringView(u"Attenzione: non è stato possibile salvare la pagina web del menu. Verificare la cartella "
                    u"scelta.");

    // Asks where to save the menu's web page, proposing proposedPath; an empty answer saves
    // nothing. A save dialog in production; tests answer it themselves.
    using SavePathPicker = std::function<QString(QWidget *parent, const QString &proposedPath)>;
    void setSavePathPicker(SavePathPicker picker) { m_picker = std::move(picker); }

public Q_SLOTS:
    void lnkTavoliClick();
    void lnkVariantiClick();
    void lnkContoClick();
    void lnkStampantiClick();
    void lnkStampaMenuClick();
    void lnkRegistroAllergeniClick();
    void imgGuidaClick();

private:
    void openPriceList(const CategoryTile *tile);
    // Whether the printout may go on: something to print, and the owner told of what could
    // not be read, and still willing.
    bool readyToPrint(const MenuContent &content, bool withRegisterOnlyDishes);
    void saveMenuPage(const MenuContent &content);

    AppContext &m_context;
    TextLink *m_lnkTavoli;
    TextLink *m_lnkVarianti;
    TextLink *m_lnkConto;
    TextLink *m_lnkStampanti;
    TextLink *m_lnkStampaMenu;
    TextLink *m_lnkRegistroAllergeni;
    SavePathPicker m_picker;
};

} // namespace brisella
