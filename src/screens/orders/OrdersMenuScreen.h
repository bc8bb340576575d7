#pragma once

#include "screens/frame/MenuScreen.h"

class QPushButton;
class QVBoxLayout;

namespace brisella {

struct AppContext;

// frmMenuOrdinazioni, "Ordinazioni alla Cassa": start a new order, open the archive or look
// at the takings.
class OrdersMenuScreen : public MenuScreen
{
    Q_OBJECT
public:
    OrdersMenuScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void btnCreaClick();
    void btnApriClick();
    void btnIncassiClick();
    void imgGuidaClick();

private:
    // One choice of the menu: a large button on a white card inside an orange frame, added
    // under the choices before it.
    QPushButton *addChoice(const QString &frameName, const QString &backName, const QString &buttonName,
                           const QString &text);

    AppContext &m_context;
    QWidget *m_choicesPanel = nullptr;
    QVBoxLayout *m_choices = nullptr;
};

} // namespace brisella
