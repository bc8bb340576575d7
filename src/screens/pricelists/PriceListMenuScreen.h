#pragma once

#include "screens/frame/MenuScreen.h"

#include <QList>

namespace brisella {

struct AppContext;
class CategoryTile;
class TextLink;

// frmMenuListini, "Menu Portate": one tile per course category, the table-list link, the
// link to the quick notes for the kitchen, the one to the bill's settings and the one to the
// roll printers.
class PriceListMenuScreen : public MenuScreen
{
    Q_OBJECT
public:
    PriceListMenuScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void lnkTavoliClick();
    void lnkVariantiClick();
    void lnkContoClick();
    void lnkStampantiClick();
    void imgGuidaClick();

private:
    void openPriceList(const CategoryTile *tile);

    AppContext &m_context;
    TextLink *m_lnkTavoli;
    TextLink *m_lnkVarianti;
    TextLink *m_lnkConto;
    TextLink *m_lnkStampanti;
};

} // namespace brisella
