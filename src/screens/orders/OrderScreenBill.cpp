#include "screens/orders/OrderScreen.h"

#include "screens/bill/BillScreen.h"
#include "screens/orders/OrderLinesModel.h"

// The order screen's way to the bill: the bill screen works on a copy of the order and hands
// back its lines with the discount and the service it applied.
namespace brisella {

void OrderScreen::cmdContoClick()
{
    const std::optional<Order> settled = BillScreen::settle(m_context, order(), this);
    if (!settled)
        return;
    replaceOrderLines(settled->lines);
    // The total field shows what the bill said.
    btnTotaleClick();
}

void OrderScreen::replaceOrderLines(const OrderLines &lines)
{
    // The bill changes only its own lines at the end: the rows before them, and what the
    // kitchen knows of them, stay as they are.
    int same = 0;
    while (same < m_lines->rowCount() && same < lines.size() && m_lines->line(same) == lines.at(same))
        ++same;
    for (int row = m_lines->rowCount() - 1; row >= same; --row)
        removeOrderLine(row);
    for (qsizetype row = same; row < lines.size(); ++row)
        insertOrderLine(static_cast<int>(row), lines.at(row));
}

} // namespace brisella
