#pragma once

#include "screens/frame/MenuScreen.h"

#include <QList>

namespace brisella {

struct AppContext;
class CategoryTile;
class TextLink;

// frmMenuListini, "Menu Portate": one tile per course category and the table-list link.
class PriceListMenuScreen : public MenuScreen
{
    Q_OBJECT
public:
    PriceListMenuScreen(AppContext &context, ScreenRegistry &registry);

    TextLink *tableLink() const { return m_lnkTavoli; }

public Q_SLOTS:
    void lnkTavoliClick();
    void imgGuidaClick();

private:
    void openPriceList(const CategoryTile *tile);

    AppContext &m_context;
    TextLink *m_lnkTavoli;
};

} // namespace brisella
