#include "screens/orders/OrderScreen.h"

#include "core/AllergyCheck.h"
#include "screens/orders/OrderLinesModel.h"
#include "services/AppContext.h"

// The order screen's check of the customers' allergies before the order leaves the till.
namespace brisella {

bool OrderScreen::allergiesAllowOrder()
{
    const OrderLines &lines = m_lines->lines();
    const KitchenSendTracker &kitchen = m_lines->kitchen();
    // An imported dish knows its list; one read back or typed finds it by its name.
    OrderAllergens allergens(m_context.programFolder);
    const QList<AllergyConflict> conflicts = findAllergyConflicts(lines, [&](qsizetype row) {
        return allergens.of(kitchen.courseAt(row), lines.at(row).name().trimmed().toString());
    });
    const QString warning = allergyWarningMessage(conflicts);
    if (warning.isEmpty())
        return true;
    // "Salva" then "Invia" on the same order: the cashier has already answered for it.
    const QString asked = warning + u'\n' + orderLineTexts(lines).join(u'\n');
    if (asked == m_allergiesAccepted)
        return true;
    // No is the default, and only Yes goes on: an absent-minded Enter or Escape must not let
    // an allergen through.
    if (m_context.messages.show(MessageKind::DestructiveConfirmation, warning) != MessageAnswer::Yes)
        return false;
    m_allergiesAccepted = asked;
    return true;
}

} // namespace brisella
