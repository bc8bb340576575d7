/*
 * Typesets the customers' menu on any paged device in two passes: a layout pass measures every
 * dish and assigns page items with their top positions, then a paint pass draws each page's items
 * and its footer. The typesetter keeps a vertical cursor and the content's lower limit while
 * laying out, and keeps the wrapped name layouts so painting draws exactly what was measured. All
 * sizes are device pixels converted from millimetres through the device's vertical resolution. The
 * document class only builds a fresh typesetter for each render.
 */
#include "report/MenuDocument.h"

#include "core/Allergens.h"
#include "core/CourseCategory.h"
#include "report/MenuTypesetting.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace brisella {

namespace {

// Margins in millimetres handed to the page layout; every position below is measured from the
// paint rectangle's top left corner.
constexpr double kSideMarginMm = 18.0;
constexpr double kTopMarginMm = 14.0;
constexpr double kBottomMarginMm = 10.0;

// The price column at the right edge; the leaders keep this gap on either side.
constexpr double kPriceColumnMm = 24.0;
// The leaders' gap to the text, the pitch of their dot grid, and the dot's diameter.
constexpr double kLeaderGapMm = 2.0;
constexpr double kLeaderPitchMm = 1.6;
constexpr double kLeaderDotMm = 0.35;

// Vertical spaces used both when laying out and when painting; changing one side alone would let
// painted items overlap or drift from the measured heights.
constexpr double kAfterHeadingMm = 4.0;
constexpr double kBeforeCourseMm = 6.0;
constexpr double kAfterCourseRuleMm = 2.8;
constexpr double kBetweenDishesMm = 2.2;
// A course's heading goes on to the next page unless this many of its first dishes fit under it.
constexpr std::size_t kDishesKeptWithHeading = 2;

// A double, so that the legend's rows divide in floating point before rounding up: fourteen
// entries give ceil(14 / 3) = ceil(4.67) = 5 rows.
constexpr double kLegendColumns = 3;

const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kQuiet(0x55, 0x55, 0x55);
const QColor kRule(0x99, 0x99, 0x99);
// Not stated is never to be read as none: it stands out in the wine red of the headings.
const QColor kNotStated(0x8B, 0x1A, 0x1A);
const QColor kCourseInk(0x6B, 0x1F, 0x24);

// Heading appears only on the first page; Course is a course's first heading, painted with the gap
// before it unless it opens a page; ContinuedCourse is the heading repeated on a following page,
// with "(segue)".
enum class ItemKind { Heading, Course, ContinuedCourse, Dish };

// A placed element: course and dish index into the content's courses, top is in pixels from the
// paint rectangle's top.
struct Item
{
    ItemKind kind;
    qsizetype course = 0;
    qsizetype dish = 0;
    double top = 0;
};

// The wrapped name is kept from layout to paint; height adds one allergen line and the gap after
// the dish.
struct DishBox
{
    std::unique_ptr<QTextLayout> name;
    double height = 0;
};

class MenuTypesetter
{
public:
    // Pixels per millimetre come from the vertical resolution; only the paint rectangle's width
    // and height are used later.
    MenuTypesetter(const MenuContent &content, QPagedPaintDevice &device)
        : m_content(content), m_device(device), m_pixelsPerMm(device.logicalDpiY() / 25.4),
          m_page(device.pageLayout().paintRectPixels(device.logicalDpiX()))
    {
        m_width = m_page.width();
        // Names wrap in what is left after the price column and the two leader gaps: on A4
        // portrait 210 − 36 = 174 mm wide, 174 − 24 − 4 = 146 mm.
        m_nameWidth = m_width - mm(kPriceColumnMm) - 2 * mm(kLeaderGapMm);
    }

    // Layout must run first: page count and item positions are needed before painting starts.
    bool render()
    {
        layOut();
        QPainter painter;
        if (!painter.begin(&m_device))
            return false;
        bool ok = true;
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            // The first page comes with the painter; each later one is asked for, and a refused
            // page stops the printout and makes the result false.
            if (p > 0 && !m_device.newPage()) {
                ok = false;
                break;
            }
            for (const Item &item : m_pages[p])
                paintItem(painter, item);
            // The count is known from the layout, so every footer can say "Pagina 1 di 3".
            paintFooter(painter, static_cast<int>(p) + 1, static_cast<int>(m_pages.size()));
        }
        return painter.end() && ok;
    }

private:
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }

    // Fonts are sized in points against the device's resolution, so they are made once here.
    QFont headingFont() const { return menuSerifFont(22, QFont::Normal); }
    QFont headingLineFont() const { return menuSerifFont(10.5, QFont::Normal, true); }
    QFont coverFont() const { return menuSerifFont(10.5, QFont::Normal, true); }
    QFont courseFont() const { return menuSansFont(11, QFont::Bold); }
    QFont continuedFont() const { return menuSansFont(8, QFont::Normal, true); }
    QFont dishFont() const { return menuSerifFont(11.5); }
    QFont allergenFont() const { return menuSansFont(7.5); }
    QFont notStatedFont() const { return menuSansFont(7.5, QFont::Normal, true); }
    QFont legendFont() const { return menuSansFont(7); }
    QFont legendTitleFont() const { return menuSansFont(7, QFont::Bold); }
    QFont pageFont() const { return menuSansFont(7.5); }

    // Measured on the device itself, so heights agree with the resolution the pages are painted
    // at.
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).height(); }

    // The first page's heading: the restaurant's lines, the cover charge, a short rule.
    double headingHeight() const
    {
        // Mirrors the painting of the heading step for step: the first line in the large font, the
        // rest smaller, 2 mm and the cover line only for a non-zero charge, then 3 mm for the rule
        // and the gap before the first course.
        double height = 0;
        const QStringList lines = headingLines();
        for (qsizetype i = 0; i < lines.size(); ++i)
            height += lineHeight(i == 0 ? headingFont() : headingLineFont());
        if (!m_content.coverCharge.isZero())
            height += mm(2.0) + lineHeight(coverFont());
        return height + mm(3.0) + mm(kAfterHeadingMm);
    }

    QStringList headingLines() const
    {
        // With no heading lines the heading is the single word "Menu", the same in measuring and
        // in painting.
        return m_content.headingLines.isEmpty() ? QStringList{QStringLiteral("Menu")} : m_content.headingLines;
    }

    double courseHeight(bool atTop) const
    {
        // A course opening a page has no gap above it; its painting drops the same gap.
        return (atTop ? 0 : mm(kBeforeCourseMm)) + lineHeight(courseFont()) + mm(kAfterCourseRuleMm);
    }

    double footerHeight() const
    {
        // Mirrors the footer's painting: 2.5 + 1.5 mm to the legend's title, 0.8 mm, the legend's
        // rows, 0.8 mm, the frozen and ask-the-staff lines, 2 mm, and the page number.
        const int rows = static_cast<int>(std::ceil(kAllergenCount / kLegendColumns));
        return mm(4.0) + lineHeight(legendTitleFont()) + mm(0.8) + rows * lineHeight(legendFont()) + mm(0.8)
               + 2 * lineHeight(legendFont()) + mm(2.0) + lineHeight(pageFont());
    }

    void layOut()
    {
        // Content must end here: the footer is painted below this limit on every page.
        m_bottom = m_page.height() - footerHeight();
        // First pass: every dish's name is wrapped once, indexed like the courses, before any page
        // is decided.
        m_dishes.resize(static_cast<std::size_t>(m_content.courses.size()));
        const QFont nameFont = dishFont();
        const double allergenLine = lineHeight(allergenFont());
        for (qsizetype c = 0; c < m_content.courses.size(); ++c) {
            const MenuCourse &course = m_content.courses.at(c);
            auto &boxes = m_dishes[static_cast<std::size_t>(c)];
            boxes.reserve(static_cast<std::size_t>(course.dishes.size()));
            for (const MenuDish &dish : course.dishes) {
                DishBox box;
                box.name = wrapText(menuDishName(dish), nameFont, m_nameWidth, m_device);
                box.height = wrappedHeight(*box.name) + allergenLine + mm(kBetweenDishesMm);
                boxes.push_back(std::move(box));
            }
        }

        // The heading goes on the first page without a fit check.
        newPage();
        place({ItemKind::Heading}, headingHeight());
        for (qsizetype c = 0; c < m_content.courses.size(); ++c) {
            const auto &boxes = m_dishes[static_cast<std::size_t>(c)];
            // A course without dishes gets no heading at all.
            if (boxes.empty())
                continue;
            double needed = courseHeight(atTop());
            // A course of one more dish than that is kept whole: split, it would leave its last
            // dish alone on the next page.
            const std::size_t kept =
                boxes.size() <= kDishesKeptWithHeading + 1 ? boxes.size() : std::size_t{kDishesKeptWithHeading};
            // A course of three dishes or fewer needs all of them under its heading; a course of
            // five needs only its first two.
            for (std::size_t d = 0; d < kept; ++d)
                needed += boxes[d].height;
            // At the top of a page the course is placed anyway, since a new page would give no
            // more room.
            if (!fits(needed) && !atTop())
                newPage();
            // The height is asked again after a possible new page, so a course that opens a page
            // loses its 6 mm gap.
            place({ItemKind::Course, c}, courseHeight(atTop()));
            for (std::size_t d = 0; d < boxes.size(); ++d) {
                // A dish that does not fit starts a new page headed by the repeated course
                // heading; at the top of a page even a dish taller than the page is placed.
                if (!fits(boxes[d].height) && !atTop()) {
                    // The course's last dish does not go over alone when the one before it
                    // can go with it and leave at least two dishes under the heading.
                    const bool takeOneMore = d + 1 == boxes.size() && endsWithDishesOf(c, 3);
                    // Five dishes with four fitting: the page ends with three dishes of the
                    // course, so the fourth is taken back and the next page holds the fourth and
                    // fifth under "(segue)" while three stay under the heading. The cursor needs
                    // no rewinding, as the new page resets it.
                    if (takeOneMore)
                        m_pages.back().pop_back();
                    newPage();
                    place({ItemKind::ContinuedCourse, c}, courseHeight(true));
                    if (takeOneMore)
                        place({ItemKind::Dish, c, static_cast<qsizetype>(d - 1)}, boxes[d - 1].height);
                }
                place({ItemKind::Dish, c, static_cast<qsizetype>(d)}, boxes[d].height);
            }
        }
    }

    // The cursor is zero only right after a new page.
    bool atTop() const { return m_y <= 0; }
    // Whether the page ends with at least count dishes of the course.
    bool endsWithDishesOf(qsizetype course, std::size_t count) const
    {
        const std::vector<Item> &items = m_pages.back();
        if (items.size() < count)
            return false;
        return std::all_of(items.end() - static_cast<std::ptrdiff_t>(count), items.end(),
                           [course](const Item &item) { return item.kind == ItemKind::Dish && item.course == course; });
    }
    // Compared with the footer's top, not with the page's bottom.
    bool fits(double height) const { return m_y + height <= m_bottom; }
    void newPage()
    {
        m_pages.emplace_back();
        m_y = 0;
    }
    void place(Item item, double height)
    {
        // The item keeps the cursor as it was before its own height is added.
        item.top = m_y;
        m_pages.back().push_back(item);
        m_y += height;
    }

    void paintItem(QPainter &painter, const Item &item) const
    {
        switch (item.kind) {
        case ItemKind::Heading:
            paintHeading(painter, item.top);
            break;
        case ItemKind::Course:
        case ItemKind::ContinuedCourse:
            paintCourse(painter, item);
            break;
        case ItemKind::Dish:
            paintDish(painter, item);
            break;
        }
    }

    void paintHeading(QPainter &painter, double top) const
    {
        // Painting follows the heading's measured height item by item.
        double y = top;
        const QStringList lines = headingLines();
        painter.setPen(kInk);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QFont font = i == 0 ? headingFont() : headingLineFont();
            const double height = lineHeight(font);
            painter.setFont(font);
            painter.drawText(QRectF(0, y, m_width, height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             lines.at(i));
            y += height;
        }
        if (!m_content.coverCharge.isZero()) {
            y += mm(2.0);
            const double height = lineHeight(coverFont());
            painter.setFont(coverFont());
            painter.drawText(QRectF(0, y, m_width, height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             coverChargeText(m_content.coverCharge));
            y += height;
        }
        // The rule sits halfway into the 3 mm reserved for it, centred and 40 mm long.
        y += mm(3.0) / 2;
        painter.setPen(QPen(kRule, mm(0.25)));
        painter.drawLine(QPointF(m_width / 2 - mm(20), y), QPointF(m_width / 2 + mm(20), y));
    }

    void paintCourse(QPainter &painter, const Item &item) const
    {
        const MenuCourse &course = m_content.courses.at(item.course);
        // Only a first heading below the page's top gets the gap; a repeated heading always opens
        // its page.
        const double top = item.top + (item.kind == ItemKind::Course && item.top > 0 ? mm(kBeforeCourseMm) : 0);
        const QFont font = courseFont();
        const QFontMetricsF metrics(font, &m_device);
        const QString title = menuCourseTitle(*course.category).toUpper();
        painter.setFont(font);
        painter.setPen(kCourseInk);
        const double baseline = top + metrics.ascent();
        painter.drawText(QPointF(0, baseline), title);
        if (item.kind == ItemKind::ContinuedCourse) {
            painter.setFont(continuedFont());
            painter.setPen(kQuiet);
            // "(segue)" follows the title 2 mm after its width, on the same baseline, in the
            // smaller italic font.
            painter.drawText(QPointF(metrics.horizontalAdvance(title) + mm(2.0), baseline), kContinuedWords.toString());
        }
        // The rule lies 0.8 mm under the heading's line, inside the 2.8 mm reserved after it.
        const double rule = top + metrics.height() + mm(0.8);
        painter.setPen(QPen(kCourseInk, mm(0.3)));
        painter.drawLine(QPointF(0, rule), QPointF(m_width, rule));
    }

    void paintDish(QPainter &painter, const Item &item) const
    {
        const MenuDish &dish = m_content.courses.at(item.course).dishes.at(item.dish);
        // The layout from the first pass is drawn as it was wrapped, so the lines fall where they
        // were measured.
        const QTextLayout &name =
            *m_dishes[static_cast<std::size_t>(item.course)][static_cast<std::size_t>(item.dish)].name;
        painter.setPen(kInk);
        name.draw(&painter, QPointF(0, item.top));

        // The price on the baseline of the name's last line, the leaders between the two.
        const QTextLine last = name.lineAt(name.lineCount() - 1);
        // The price shares the baseline of the name's last line, however many lines the name wraps
        // to.
        const double baseline = item.top + last.y() + last.ascent();
        const QFont priceFont = dishFont();
        const QFontMetricsF priceMetrics(priceFont, &m_device);
        const QString price = menuPriceText(dish.price);
        // Right-aligned by starting the price its own width before the right edge.
        const double priceLeft = m_width - priceMetrics.horizontalAdvance(price);
        painter.setFont(priceFont);
        painter.drawText(QPointF(priceLeft, baseline), price);
        // Leaders run from the end of the name's last line to the price, with the gap kept on both
        // sides.
        paintLeaders(painter, last.naturalTextWidth() + mm(kLeaderGapMm), priceLeft - mm(kLeaderGapMm), baseline);

        const bool stated = dish.allergens.has_value();
        // A dish without stated allergens gets the italic font and the wine red instead of the
        // quiet grey.
        const QFont font = stated ? allergenFont() : notStatedFont();
        painter.setFont(font);
        painter.setPen(stated ? kQuiet : kNotStated);
        // The allergen line sits directly under the wrapped name, inside the dish's measured
        // height.
        const double allergenTop = item.top + wrappedHeight(name);
        painter.drawText(QPointF(0, allergenTop + QFontMetricsF(font, &m_device).ascent()), menuAllergenText(dish));
    }

    // Dots on a grid from the left edge, so that the leaders of all dishes line up.
    void paintLeaders(QPainter &painter, double from, double to, double baseline) const
    {
        const double pitch = mm(kLeaderPitchMm);
        // Rounding both ends to the grid: in millimetres, with a 1.6 pitch, from 50.3 and to 119.5
        // give start 32 × 1.6 = 51.2 and end 51.2 + floor(68.3 / 1.6) × 1.6 = 51.2 + 42 × 1.6 =
        // 118.4.
        const double start = std::ceil(from / pitch) * pitch;
        // Less than one pitch of room leaves no dots at all.
        if (to - start < pitch)
            return;
        const double end = start + std::floor((to - start) / pitch) * pitch;
        QPen pen(kQuiet, mm(kLeaderDotMm));
        pen.setCapStyle(Qt::RoundCap);
        // A dash of no length with a round cap is a dot; the pattern is in pen widths.
        pen.setDashPattern({0.001, pitch / pen.widthF() - 0.001});
        painter.setPen(pen);
        // Raised by half a dot so that the round dots sit on the baseline.
        const double y = baseline - mm(kLeaderDotMm) / 2;
        // The extra length lets the dash at the end point be drawn.
        painter.drawLine(QPointF(start, y), QPointF(end + 0.001, y));
    }

    void paintFooter(QPainter &painter, int number, int count) const
    {
        // The footer's rule lies 2.5 mm under the content's limit, inside the space the footer
        // reserved.
        double y = m_bottom + mm(2.5);
        painter.setPen(QPen(kRule, mm(0.2)));
        painter.drawLine(QPointF(0, y), QPointF(m_width, y));
        y += mm(1.5);

        painter.setPen(kInk);
        painter.setFont(legendTitleFont());
        const double titleHeight = lineHeight(legendTitleFont());
        painter.drawText(QRectF(0, y, m_width, titleHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         kLegendTitle.toString());
        y += titleHeight + mm(0.8);

        const QFont font = legendFont();
        const double rowHeight = lineHeight(font);
        painter.setFont(font);
        const QStringList legend = allergenLegend();
        const int rows = static_cast<int>(std::ceil(static_cast<double>(legend.size()) / kLegendColumns));
        const double columnWidth = m_width / kLegendColumns;
        for (qsizetype i = 0; i < legend.size(); ++i) {
            // Entries fill column by column: with five rows, entries 0 to 4 go in the first
            // column, 5 to 9 in the second, 10 to 13 in the third.
            const int column = static_cast<int>(i) / rows;
            const int row = static_cast<int>(i) % rows;
            // Each cell leaves 2 mm before the next column, so a long entry is clipped rather than
            // running into its neighbour.
            painter.drawText(QRectF(column * columnWidth, y + row * rowHeight, columnWidth - mm(2), rowHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, legend.at(i));
        }
        y += rows * rowHeight + mm(0.8);
        painter.drawText(QRectF(0, y, m_width, rowHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         kFrozenLegend.toString());
        y += rowHeight;
        painter.setPen(kQuiet);
        painter.drawText(QRectF(0, y, m_width, rowHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         kAskTheStaffText.toString());
        y += rowHeight + mm(2.0);

        painter.setFont(pageFont());
        painter.drawText(QRectF(0, y, m_width, lineHeight(pageFont())),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, menuPageText(number, count));
    }

    // Held by reference: the typesetter lives only within one render, while the document keeps the
    // content.
    const MenuContent &m_content;
    QPagedPaintDevice &m_device;
    double m_pixelsPerMm;
    QRect m_page;
    double m_width = 0;
    double m_nameWidth = 0;
    double m_bottom = 0;
    double m_y = 0;
    // One list of wrapped names per course, in the content's course order, filled by layout and
    // read by painting.
    std::vector<std::vector<DishBox>> m_dishes;
    // The items of each page in placing order; its size is the page count.
    std::vector<std::vector<Item>> m_pages;
};

} // namespace

// The content is taken by value and moved in, so the document keeps its own copy of what it
// prints.
MenuDocument::MenuDocument(MenuContent content) : m_content(std::move(content))
{}

QString MenuDocument::documentName() const
{
    return QStringLiteral("Menu");
}

QString MenuDocument::fileName() const
{
    // Used as the PDF's proposed name, so the file is offered as "Menu.pdf".
    return QStringLiteral("Menu");
}

QPageLayout MenuDocument::pageLayout() const
{
    // 18 mm at each side, 14 mm at the top, 10 mm at the bottom, on A4 portrait.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kBottomMarginMm), QPageLayout::Millimeter);
}

bool MenuDocument::render(QPagedPaintDevice &device) const
{
    // A fresh typesetter per render, so each device's resolution gets its own layout.
    return MenuTypesetter(m_content, device).render();
}

} // namespace brisella
