#include "core/SavedOrderState.h"

#include "core/TextHelpers.h"

namespace brisella {

void SavedOrderState::recordSave(QStringView table, const QStringList &lines)
{
    m_saved = Saved{trimBlanks(table), lines};
}

bool SavedOrderState::hasUnsavedChanges(QStringView table, const QStringList &lines) const
{
    if (lines.isEmpty())
        return false;
    // The table counts too: saved under another table, the order's file carries the old name.
    return !m_saved || m_saved->table != trimBlanks(table) || m_saved->lines != lines;
}

} // namespace brisella
