#pragma once

#include "core/KitchenTicket.h"
#include "core/PrinterSettings.h"

#include <QString>

#include <array>
#include <optional>

// The last ticket each department's printer got from this till, kept so that "Ristampa" can
// print it again when the paper ran out or jammed. It belongs to the till: it is kept in the
// user's own settings folder, never in the shared program folder.
namespace brisella {

inline constexpr QStringView kKitchenTicketHistoryFile = QStringView(u"Ultimi_scontrini.txt");

using KitchenTicketHistory = std::array<std::optional<KitchenTicketContent>, kDepartmentCount>;

// What the file holds; nothing for a department it does not name or a file that is missing
// or damaged (a reprint is a convenience: a bad file only means there is nothing to reprint).
KitchenTicketHistory readKitchenTicketHistory(const QString &userConfigFolder);
// Keeps the ticket as the department's last. False when it could not be kept.
bool keepKitchenTicket(const QString &userConfigFolder, int department, const KitchenTicketContent &content);

} // namespace brisella
