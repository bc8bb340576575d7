/*
 * Builds the menu's web page as one UTF-8 HTML document with its style sheet inside: a header with
 * the restaurant's lines and the cover charge, a section per course that has dishes, and a footer
 * with the allergen legend. It uses the same text helpers as the printed menu, so names, prices
 * and allergen wording match it. Saving hands the page's bytes to writeDataFile.
 */
#include "report/MenuHtml.h"

#include "core/Allergens.h"
#include "core/CourseCategory.h"

namespace brisella {

namespace {

// Qt escapes ampersands, angle brackets and double quotes; "Sant'Anna" also becomes
// "Sant&#39;Anna".
QString escaped(const QString &text)
{
    // Apostrophes too, so that a text is safe wherever the page may one day put it.
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// The whole style sheet is in the page, so it needs no other file. The class names match the
// markup below: the empty dotted "puntini" span grows to fill the row between name and price,
// drawing the leaders, and "non-indicati" gives the wine red italic of the printed menu.
constexpr QStringView kStyle =
    QStringView(u"body{margin:0;background:#faf7f2;color:#1a1a1a;font-family:'Liberation Serif','Times New Roman',"
                u"Georgia,serif;line-height:1.35}"
                u"main{max-width:44rem;margin:0 auto;padding:2rem 1.25rem}"
                u"header{text-align:center;margin-bottom:2rem}"
                u"h1{font-weight:normal;font-size:2.2rem;margin:0 0 .3rem}"
                u"header p{font-style:italic;margin:.1rem 0}"
                u".coperto{margin-top:.8rem}"
                u"h2{font-family:'Liberation Sans',Arial,sans-serif;font-size:1rem;letter-spacing:.08em;"
                u"text-transform:uppercase;color:#6b1f24;border-bottom:1px solid #6b1f24;padding-bottom:.2rem;"
                u"margin:2rem 0 .6rem}"
                u"ul{list-style:none;margin:0;padding:0}"
                u"li{margin:0 0 .55rem}"
                u".riga{display:flex;align-items:baseline;gap:.5rem}"
                u".nome{flex:0 1 auto}"
                u".puntini{flex:1 1 auto;border-bottom:1px dotted #888;min-width:1rem}"
                u".prezzo{flex:0 0 auto;white-space:nowrap}"
                u".allergeni{font-family:'Liberation Sans',Arial,sans-serif;font-size:.75rem;color:#555}"
                u".non-indicati{font-style:italic;color:#8b1a1a}"
                u"footer{font-family:'Liberation Sans',Arial,sans-serif;font-size:.8rem;color:#333;"
                u"border-top:1px solid #999;margin-top:2.5rem;padding-top:.8rem}"
                u"footer h2{margin-top:0;color:#333;border:0;font-size:.8rem}"
                u"footer ol{margin:.3rem 0 .6rem;padding:0;list-style:none;columns:2 14rem}"
                u"footer p{margin:.2rem 0}");

} // namespace

QByteArray menuHtml(const MenuContent &content)
{
    // The browser's title: "Menu - " and the first heading line, or just "Menu" when there are no
    // heading lines.
    const QString title = content.headingLines.isEmpty()
                              ? QStringLiteral("Menu")
                              : QStringLiteral("Menu - ") + content.headingLines.constFirst();
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
    html += escaped(title);
    html += QStringLiteral("</title>\n<style>");
    html += kStyle;
    html += QStringLiteral("</style>\n</head>\n<body>\n<main>\n<header>\n");
    if (content.headingLines.isEmpty()) {
        html += QStringLiteral("<h1>Menu</h1>\n");
    } else {
        // The first heading line is the page's main heading; the others follow it as italic
        // paragraphs.
        html += QStringLiteral("<h1>") + escaped(content.headingLines.constFirst()) + QStringLiteral("</h1>\n");
        for (qsizetype i = 1; i < content.headingLines.size(); ++i)
            html += QStringLiteral("<p>") + escaped(content.headingLines.at(i)) + QStringLiteral("</p>\n");
    }
    // Like the printed menu, no cover line for a zero charge.
    if (!content.coverCharge.isZero())
        html += QStringLiteral("<p class=\"coperto\">") + escaped(coverChargeText(content.coverCharge))
                + QStringLiteral("</p>\n");
    html += QStringLiteral("</header>\n");

    for (const MenuCourse &course : content.courses) {
        // Courses without dishes are left out, as on the printed menu.
        if (!hasMenuDishes(course))
            continue;
        html += QStringLiteral("<section>\n<h2>") + escaped(menuCourseTitle(*course.category))
                + QStringLiteral("</h2>\n<ul>\n");
        for (const MenuDish &dish : course.dishes) {
            // The blanks between the parts are no room in the row's flexible layout, yet a text browser,
            // a screen reader or a copy and paste keeps the dish apart from its price.
            html += QStringLiteral("<li><div class=\"riga\"><span class=\"nome\">") + escaped(menuDishName(dish))
                    + QStringLiteral("</span> <span class=\"puntini\"></span> <span class=\"prezzo\">")
                    + escaped(menuPriceText(dish.price)) + QStringLiteral("</span></div><div class=\"allergeni");
            // The extra class marks allergens not stated, so they cannot be read as the grey text
            // of a stated list.
            if (!dish.allergens)
                html += QStringLiteral(" non-indicati");
            html += QStringLiteral("\">") + escaped(menuAllergenText(dish)) + QStringLiteral("</div></li>\n");
        }
        html += QStringLiteral("</ul>\n</section>\n");
    }

    html += QStringLiteral("<footer>\n<h2>") + escaped(kLegendTitle.toString()) + QStringLiteral("</h2>\n<ol>\n");
    // The legend is an ordered list with its numbers hidden by the style, laid out in up to two
    // columns where at least 14rem each fit.
    for (const QString &entry : allergenLegend())
        html += QStringLiteral("<li>") + escaped(entry) + QStringLiteral("</li>\n");
    html += QStringLiteral("</ol>\n<p>") + escaped(kFrozenLegend.toString()) + QStringLiteral("</p>\n<p>")
            + escaped(kAskTheStaffText.toString()) + QStringLiteral("</p>\n</footer>\n</main>\n</body>\n</html>\n");
    // UTF-8, matching the charset the page declares in its head.
    return html.toUtf8();
}

FileWriteResult saveMenuHtml(const QString &path, const MenuContent &content)
{
    // The result of the write is returned as it comes, for the caller to report.
    return writeDataFile(path, menuHtml(content));
}

} // namespace brisella
