#include "screens/orders/OrderScreen.h"

#include "screens/bill/BillScreen.h"

// The order screen's way to the bill: the bill screen works on a copy of the order and hands
// back its lines with the discount and the service it applied.
namespace brisella {

void OrderScreen::cmdContoClick()
{
    const std::optional<Order> settled = BillScreen::settle(m_context, order(), this);
    if (!settled)
        return;
    applyOrderLines(settled->lines);
    // The total field shows what the bill said.
    btnTotaleClick();
}

} // namespace brisella
