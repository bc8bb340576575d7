#pragma once

#include "screens/frame/MenuScreen.h"

namespace brisella {

struct AppContext;

// frmMenuOrdinazioni, "Ordinazioni alla Cassa": start a new order or open the archive.
class OrdersMenuScreen : public MenuScreen
{
    Q_OBJECT
public:
    OrdersMenuScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void btnCreaClick();
    void btnApriClick();
    void imgGuidaClick();

private:
    AppContext &m_context;
};

} // namespace brisella
