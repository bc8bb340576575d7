#pragma once

#include "core/Order.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Whether the order on the screen holds something its last save did not write, so that
// closing the screen or starting the next order can ask before a composed order is lost.
namespace brisella {

inline constexpr QStringView kUnsavedOrderQuestion =
    QStringView(u"La comanda non è stata salvata. Salvarla prima di chiudere?");
// The same question when the cashier starts the next order on the same screen.
inline constexpr QStringView kUnsavedOrderBeforeNewQuestion =
    QStringView(u"La comanda non è stata salvata. Salvarla prima di iniziare una nuova comanda?");

class SavedOrderState
{
public:
    // A new order on the screen: nothing saved yet.
    void reset() { m_saved.reset(); }
    // The order was saved as it stands.
    void recordSave(const Order &order) { recordSave(order.table, order.lineTexts()); }
    // The order was saved with this table and these lines.
    void recordSave(QStringView table, const QStringList &lines);

    // True when the order has lines and either was never saved or its trimmed table or its
    // lines differ from the last save. An order without lines has nothing to lose (and
    // cannot be saved); lines deleted and added back as they were are no change.
    bool hasUnsavedChanges(QStringView table, const QStringList &lines) const;
    bool hasUnsavedChanges(const Order &order) const { return hasUnsavedChanges(order.table, order.lineTexts()); }

private:
    struct Saved
    {
        QString table;
        QStringList lines;
    };
    std::optional<Saved> m_saved;
};

} // namespace brisella
