#pragma once

#include "report/MenuContent.h"
#include "report/PrintDocument.h"

#include <QDate>

namespace brisella {

// The allergen register the staff keep at hand, A4 landscape: every dish of every course
// against the fourteen allergens and the frozen mark, an "X" where the dish holds one. A dish
// whose allergens are not stated has its row tinted and says so across the allergens' columns;
// a dish the allergen file keeps but the list no longer holds is marked "non in listino". Each
// page repeats the title and the columns' headings and carries the day of printing and its
// number.
class AllergenRegisterDocument final : public PrintDocument
{
public:
    AllergenRegisterDocument(MenuContent content, QDate printDate);

    QString documentName() const override;
    QString fileName() const override;
    QPageLayout pageLayout() const override;
    bool render(QPagedPaintDevice &device) const override;

private:
    MenuContent m_content;
    QDate m_printDate;
};

// The allergens' names as the register's narrow columns carry them, 1 to 14.
QString shortAllergenName(int number);
// "Stampato il dd/mm/yyyy".
QString registerPrintedText(QDate printDate);

} // namespace brisella
