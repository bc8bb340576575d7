#pragma once

#include "report/MenuContent.h"
#include "report/PrintDocument.h"

namespace brisella {

// The menu put on the customers' tables, A4 portrait: the restaurant's heading and the cover
// charge on the first page, then every course that has dishes, each dish with its price and
// its allergens, and at the foot of every page the legend of the fourteen allergens and of
// the frozen mark, and the page's number.
//
// A course's heading never ends a page: it goes over with its first dishes. A dish is never
// split between two pages; a page that goes on with a course repeats its heading, marked
// "(segue)", and does not hold the course's last dish alone. Names wrap within their column;
// prices stand right-aligned in a column of their own, joined to the name's last line by
// dotted leaders.
class MenuDocument final : public PrintDocument
{
public:
    explicit MenuDocument(MenuContent content);

    QString documentName() const override;
    QString fileName() const override;
    QPageLayout pageLayout() const override;
    bool render(QPagedPaintDevice &device) const override;

private:
    MenuContent m_content;
};

// "(segue)": the mark of a course's heading repeated at the top of the page it goes on to.
inline constexpr QStringView kContinuedWords = QStringView(u"(segue)");

} // namespace brisella
