/*
 * Lays out and paints the allergen register as a landscape A4 table, one band per course heading
 * or dish, with a column per allergen and one for frozen food. RegisterTypesetter works in two
 * steps: layOut first measures every row and splits the rows into pages, keeping a heading with
 * its first dishes and repeating a course's heading on a page that goes on with it. Only then does
 * render paint each page: title, column header, every row's tint, then the rows' text, marks and
 * rules, then the footer. A dish with no stated allergens gets a tint and a note across the mark
 * columns instead of marks.
 */
#include "report/AllergenRegisterDocument.h"

#include "core/Allergens.h"
#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "report/MenuDocument.h"
#include "report/MenuTypesetting.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace brisella {

namespace {

// Applied on all four sides by pageLayout; the painter's origin sits inside these margins, so
// every coordinate below starts at 0 on the paint rect.
constexpr double kMarginMm = 10.0;
// Each allergen column's width; the name column gets whatever is left after fourteen of these and
// the frozen column.
constexpr double kAllergenColumnMm = 11.0;
constexpr double kFrozenColumnMm = 14.0;
// Tall enough for the allergen names, which are painted turned upwards above their numbers.
constexpr double kHeaderHeightMm = 30.0;
constexpr double kCellPaddingMm = 1.5;
constexpr double kRowPaddingMm = 1.0;
// A course's heading row goes on to the next page unless its first rows fit under it.
constexpr int kRowsKeptWithHeading = 2;

const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kQuiet(0x55, 0x55, 0x55);
const QColor kGrid(0xB0, 0xB0, 0xB0);
const QColor kHeaderFill(0xE4, 0xE4, 0xE4);
const QColor kCourseFill(0xF0, 0xE6, 0xD8);
// The rows of the dishes nobody has looked at: a tint and the words, never an empty row.
const QColor kNotStatedFill(0xFF, 0xF1, 0xC4);
const QColor kNotStatedInk(0x8B, 0x1A, 0x1A);

// One band of the table; height is measured in layOut and top is set when the band is placed on a
// page.
struct RegisterRow
{
    enum class Kind { Course, Dish } kind = Kind::Dish;
    // Index into the content's courses, used to find the course's title when painting a heading.
    qsizetype course = 0;
    QString name;
    // Empty when nobody has stated the dish's allergens: the row is tinted and carries a note
    // instead of marks.
    std::optional<DishAllergens> allergens;
    // A dish: kept by the allergen file only. A course: its heading repeated on a new page.
    bool notInList = false;
    // Only dish rows have a layout; heading rows are painted as single lines and never touch it.
    std::unique_ptr<QTextLayout> layout;
    double height = 0;
    double top = 0;
};

class RegisterTypesetter
{
public:
    // Millimetres become pixels through the device's vertical logical DPI, while the paint rect
    // (the page inside its margins) comes from the horizontal one.
    RegisterTypesetter(const MenuContent &content, QDate printDate, QPagedPaintDevice &device)
        : m_content(content), m_printDate(printDate), m_device(device), m_pixelsPerMm(device.logicalDpiY() / 25.4),
          m_page(device.pageLayout().paintRectPixels(device.logicalDpiX()))
    {
        m_width = m_page.width();
        // On an A4 landscape page with 10 mm margins the paint rect is 277 mm wide, so the names
        // get 277 − 14 × 11 − 14 = 109 mm.
        m_nameWidth = m_width - 14 * mm(kAllergenColumnMm) - mm(kFrozenColumnMm);
    }

    // Returns false if the painter cannot begin on the device, if a new page cannot be started, or
    // if ending the painter fails.
    bool render()
    {
        layOut();
        QPainter painter;
        if (!painter.begin(&m_device))
            return false;
        bool ok = true;
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            // Only pages after the first need newPage; on failure the loop stops, and the painter
            // is still ended before returning.
            if (p > 0 && !m_device.newPage()) {
                ok = false;
                break;
            }
            paintTitle(painter);
            paintHeader(painter);
            // The tints first: a row's tint must not cover the rule its neighbour drew on their edge.
            for (const RegisterRow *row : m_pages[p])
                paintRowFill(painter, *row);
            for (const RegisterRow *row : m_pages[p])
                paintRow(painter, *row);
            // Page numbers count from 1 against the total found by layOut.
            paintFooter(painter, static_cast<int>(p) + 1, static_cast<int>(m_pages.size()));
        }
        return painter.end() && ok;
    }

private:
    double mm(double millimetres) const { return millimetres * m_pixelsPerMm; }
    // Measured against the device so that heights match the printer's resolution, not the
    // screen's.
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).height(); }

    QFont titleFont() const { return menuSansFont(13, QFont::Bold); }
    QFont subtitleFont() const { return menuSansFont(9); }
    QFont headerFont() const { return menuSansFont(7.5, QFont::Bold); }
    QFont numberFont() const { return menuSansFont(9, QFont::Bold); }
    QFont courseFont() const { return menuSansFont(9.5, QFont::Bold); }
    QFont nameFont() const { return menuSansFont(9); }
    QFont notInListNameFont() const { return menuSansFont(9, QFont::Normal, true); }
    QFont markFont() const { return menuSansFont(9, QFont::Bold); }
    QFont noteFont() const { return menuSansFont(7.5, QFont::Normal, true); }
    QFont footerFont() const { return menuSansFont(8); }

    double allergenLeft(int number) const { return m_nameWidth + (number - 1) * mm(kAllergenColumnMm); }
    double frozenLeft() const { return m_nameWidth + 14 * mm(kAllergenColumnMm); }
    // The title's line plus a 2.5 mm gap; the table's header starts right below it.
    double titleHeight() const { return lineHeight(titleFont()) + mm(2.5); }
    double tableTop() const { return titleHeight(); }
    double bodyTop() const { return tableTop() + mm(kHeaderHeightMm); }
    // The body stops above the footer's line and a 3 mm gap, since the footer is painted at the
    // very bottom of the paint rect.
    double bodyBottom() const { return m_page.height() - lineHeight(footerFont()) - mm(3.0); }

    // First builds and measures every row in order, then places them on pages; painting depends on
    // the tops set here.
    void layOut()
    {
        const double namePadding = 2 * mm(kCellPaddingMm);
        const double noteLine = lineHeight(noteFont());
        for (qsizetype c = 0; c < m_content.courses.size(); ++c) {
            const MenuCourse &course = m_content.courses.at(c);
            // A course with neither menu dishes nor allergen-file dishes gets no heading at all.
            if (course.dishes.isEmpty() && course.notInList.isEmpty())
                continue;
            auto heading = std::make_unique<RegisterRow>();
            heading->kind = RegisterRow::Kind::Course;
            heading->course = c;
            heading->height = lineHeight(courseFont()) + 2 * mm(kRowPaddingMm);
            m_rows.push_back(std::move(heading));
            // Each dish row gets its wrapped name and its height here, so pagination needs no
            // further measuring.
            const auto addDish = [&](const QString &name, const std::optional<DishAllergens> &allergens,
                                     bool notInList) {
                auto row = std::make_unique<RegisterRow>();
                row->course = c;
                row->name = name;
                row->allergens = allergens;
                row->notInList = notInList;
                row->layout =
                    wrapText(name, notInList ? notInListNameFont() : nameFont(), m_nameWidth - namePadding, m_device);
                // Wrapped lines, plus one note line for a dish kept by the allergen file only,
                // plus row padding above and below.
                row->height = wrappedHeight(*row->layout) + (notInList ? noteLine : 0) + 2 * mm(kRowPaddingMm);
                m_rows.push_back(std::move(row));
            };
            // The menu's dishes come first, then under the same course the dishes found only in
            // the allergen file.
            for (const MenuDish &dish : course.dishes)
                addDish(dish.name, dish.allergens, false);
            for (const AllergenLine &line : course.notInList)
                addDish(line.dish, line.allergens, true);
        }

        // The first page starts empty; y runs in device pixels from the body's top.
        m_pages.emplace_back();
        double y = bodyTop();
        const double bottom = bodyBottom();
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            RegisterRow &row = *m_rows[i];
            double needed = row.height;
            if (row.kind == RegisterRow::Kind::Course) {
                // A heading needs room for itself and up to two following dish rows, stopping at
                // the next heading. With a 6 mm heading, 8 mm and 10 mm dishes and 20 mm left, 24
                // mm are needed and the heading moves to the next page.
                for (std::size_t k = i + 1;
                     k < m_rows.size() && k <= i + kRowsKeptWithHeading && m_rows[k]->kind == RegisterRow::Kind::Dish;
                     ++k)
                    needed += m_rows[k]->height;
            }
            // A page is only closed if it already holds a row, so a row taller than the whole body
            // is placed anyway instead of leaving an empty page behind.
            if (y + needed > bottom && !m_pages.back().empty()) {
                m_pages.emplace_back();
                y = bodyTop();
                // A page that goes on with a course's dishes says which course they are of.
                if (row.kind == RegisterRow::Kind::Dish) {
                    auto continued = std::make_unique<RegisterRow>();
                    continued->kind = RegisterRow::Kind::Course;
                    continued->course = row.course;
                    continued->notInList = true; // marks the heading as repeated
                    continued->height = lineHeight(courseFont()) + 2 * mm(kRowPaddingMm);
                    continued->top = y;
                    y += continued->height;
                    // The page holds a plain pointer; m_continued owns the repeated heading, just
                    // as m_rows owns the others, so both live as long as the pages.
                    m_pages.back().push_back(continued.get());
                    m_continued.push_back(std::move(continued));
                }
            }
            row.top = y;
            m_pages.back().push_back(&row);
            y += row.height;
        }
    }

    // Title on the left, the first of the content's heading lines on the right of the same line;
    // the other heading lines are not shown.
    void paintTitle(QPainter &painter) const
    {
        painter.setPen(kInk);
        painter.setFont(titleFont());
        const double height = lineHeight(titleFont());
        painter.drawText(QRectF(0, 0, m_width, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QStringLiteral("Registro degli allergeni"));
        if (!m_content.headingLines.isEmpty()) {
            painter.setFont(subtitleFont());
            painter.setPen(kQuiet);
            painter.drawText(QRectF(0, 0, m_width, height), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             m_content.headingLines.constFirst());
        }
    }

    // The columns' headings, on every page: the names turned to read upwards above each
    // narrow column, the allergen's number under its name.
    void paintHeader(QPainter &painter) const
    {
        const double top = tableTop();
        const double height = mm(kHeaderHeightMm);
        // Fill and frame of the whole header band; the frame's bottom edge is the top rule of each
        // page's first row.
        painter.fillRect(QRectF(0, top, m_width, height), kHeaderFill);
        painter.setPen(QPen(kGrid, mm(0.2)));
        painter.drawRect(QRectF(0, top, m_width, height));

        painter.setPen(kInk);
        painter.setFont(headerFont());
        // Each number sits in a strip at the header's foot, one line of its font plus 1 mm; the
        // turned name takes the height above it.
        const double numberHeight = lineHeight(numberFont()) + mm(1.0);
        painter.drawText(QRectF(mm(kCellPaddingMm), top, m_nameWidth, height - mm(1.0)),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, QStringLiteral("Piatto"));
        const double column = mm(kAllergenColumnMm);
        for (int number = 1; number <= kAllergenCount; ++number) {
            const double left = allergenLeft(number);
            painter.setPen(QPen(kGrid, mm(0.2)));
            // A rule at each allergen column's left edge; the first one also closes the name
            // column.
            painter.drawLine(QPointF(left, top), QPointF(left, top + height));
            painter.setPen(kInk);
            painter.setFont(numberFont());
            painter.drawText(QRectF(left, top + height - numberHeight, column, numberHeight),
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, QString::number(number));
            paintTurned(painter, shortAllergenName(number), QRectF(left, top, column, height - numberHeight));
        }
        // The frozen column follows the last allergen column, headed by "*" and its word turned
        // like the others.
        const double frozen = frozenLeft();
        painter.setPen(QPen(kGrid, mm(0.2)));
        painter.drawLine(QPointF(frozen, top), QPointF(frozen, top + height));
        painter.setPen(kInk);
        painter.setFont(numberFont());
        painter.drawText(QRectF(frozen, top + height - numberHeight, mm(kFrozenColumnMm), numberHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("*"));
        paintTurned(painter, QStringLiteral("Surgelato"),
                    QRectF(frozen, top, mm(kFrozenColumnMm), height - numberHeight));
    }

    // The text read from bottom to top, centred across the column and standing on its foot.
    void paintTurned(QPainter &painter, const QString &text, const QRectF &cell) const
    {
        const QFont font = headerFont();
        const QFontMetricsF metrics(font, &m_device);
        painter.save();
        painter.setFont(font);
        painter.setPen(kInk);
        // After the −90° turn the text's baseline runs upwards with the ascent to its left; moving
        // the origin right of the centre by half of ascent minus descent puts the glyphs' middle
        // on the column's centre, 1 mm above the cell's foot.
        painter.translate(cell.center().x() + (metrics.ascent() - metrics.descent()) / 2, cell.bottom() - mm(1.0));
        painter.rotate(-90);
        // Elided to the cell's height less 2 mm, so a long name never runs into the number below
        // or past the header's top.
        painter.drawText(QPointF(0, 0), metrics.elidedText(text, Qt::ElideRight, cell.height() - mm(2.0)));
        painter.restore();
    }

    void paintRowFill(QPainter &painter, const RegisterRow &row) const
    {
        // Headings get the course tint and dishes without stated allergens the warning tint;
        // dishes with stated allergens are left unfilled.
        const QRectF band(0, row.top, m_width, row.height);
        if (row.kind == RegisterRow::Kind::Course)
            painter.fillRect(band, kCourseFill);
        else if (!row.allergens)
            painter.fillRect(band, kNotStatedFill);
    }

    void paintRow(QPainter &painter, const RegisterRow &row) const
    {
        const QRectF band(0, row.top, m_width, row.height);
        if (row.kind == RegisterRow::Kind::Course) {
            painter.setPen(kInk);
            painter.setFont(courseFont());
            // The heading's words come from the course's category; a repeated heading adds the
            // continued words after them.
            const QString title = menuCourseTitle(*m_content.courses.at(row.course).category);
            painter.drawText(band.adjusted(mm(kCellPaddingMm), 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             row.notInList ? title + u' ' + kContinuedWords.toString() : title);
            paintRowRule(painter, band);
            return;
        }
        const bool stated = row.allergens.has_value();

        // Text starts one row padding below the band's top, matching the padding counted in the
        // row's height.
        const double textTop = row.top + mm(kRowPaddingMm);
        painter.setPen(row.notInList ? kQuiet : kInk);
        row.layout->draw(&painter, QPointF(mm(kCellPaddingMm), textTop));
        // The note's baseline sits one ascent below the wrapped name, inside the extra note line
        // layOut added to the row's height.
        if (row.notInList) {
            painter.setFont(noteFont());
            painter.setPen(kNotStatedInk);
            painter.drawText(QPointF(mm(kCellPaddingMm), textTop + wrappedHeight(*row.layout)
                                                             + QFontMetricsF(noteFont(), &m_device).ascent()),
                             kNotInListWords.toString());
        }

        // The marks on the name's first line, so a mark and its dish read as one line.
        const QTextLine first = row.layout->lineAt(0);
        // Spans the whole width so the marks can be centred vertically on the name's first line
        // whatever its height.
        const QRectF firstLine(0, textTop + first.y(), m_width, first.height());
        if (stated) {
            painter.setFont(markFont());
            painter.setPen(kInk);
            for (int number = 1; number <= kAllergenCount; ++number) {
                // Allergens are numbered from 1, the same numbers as the header's columns.
                if (row.allergens->has(number))
                    painter.drawText(
                        QRectF(allergenLeft(number), firstLine.top(), mm(kAllergenColumnMm), firstLine.height()),
                        Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("X"));
            }
            if (row.allergens->frozen)
                painter.drawText(QRectF(frozenLeft(), firstLine.top(), mm(kFrozenColumnMm), firstLine.height()),
                                 Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("X"));
        } else {
            // With nothing stated, one note spans every mark column and the frozen column, from
            // the name column's edge to the right side.
            painter.setFont(noteFont());
            painter.setPen(kNotStatedInk);
            painter.drawText(QRectF(m_nameWidth, firstLine.top(), m_width - m_nameWidth, firstLine.height()),
                             Qt::AlignCenter | Qt::TextSingleLine, kAllergensNotStated.toString());
        }

        // Column rules are thinner than the header's frame.
        painter.setPen(QPen(kGrid, mm(0.15)));
        if (stated) {
            for (int number = 1; number <= kAllergenCount; ++number)
                painter.drawLine(QPointF(allergenLeft(number), band.top()),
                                 QPointF(allergenLeft(number), band.bottom()));
        } else {
            // The mark columns are merged for an unstated dish, so only the rule between name and
            // note is drawn.
            painter.drawLine(QPointF(m_nameWidth, band.top()), QPointF(m_nameWidth, band.bottom()));
        }
        if (stated)
            painter.drawLine(QPointF(frozenLeft(), band.top()), QPointF(frozenLeft(), band.bottom()));
        paintRowRule(painter, band);
    }

    // The bottom and the two sides only: a band's top edge is the previous band's bottom or the
    // header's frame.
    void paintRowRule(QPainter &painter, const QRectF &band) const
    {
        painter.setPen(QPen(kGrid, mm(0.15)));
        painter.drawLine(band.bottomLeft(), band.bottomRight());
        painter.drawLine(band.topLeft(), band.bottomLeft());
        painter.drawLine(band.topRight(), band.bottomRight());
    }

    // Print date on the left and "page n of count" on the right, both on the paint rect's last
    // line.
    void paintFooter(QPainter &painter, int number, int count) const
    {
        const double height = lineHeight(footerFont());
        const QRectF line(0, m_page.height() - height, m_width, height);
        painter.setFont(footerFont());
        painter.setPen(kQuiet);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, registerPrintedText(m_printDate));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, menuPageText(number, count));
    }

    const MenuContent &m_content;
    QDate m_printDate;
    QPagedPaintDevice &m_device;
    double m_pixelsPerMm;
    QRect m_page;
    double m_width = 0;
    double m_nameWidth = 0;
    std::vector<std::unique_ptr<RegisterRow>> m_rows;
    // The headings repeated at the top of the pages that go on with a course.
    std::vector<std::unique_ptr<RegisterRow>> m_continued;
    std::vector<std::vector<const RegisterRow *>> m_pages;
};

} // namespace

// Keeps its own copy of the content; each render builds a fresh typesetter, so layout and
// pagination are redone for every device.
AllergenRegisterDocument::AllergenRegisterDocument(MenuContent content, QDate printDate)
    : m_content(std::move(content)), m_printDate(printDate)
{}

QString AllergenRegisterDocument::documentName() const
{
    return QStringLiteral("Registro allergeni");
}

QString AllergenRegisterDocument::fileName() const
{
    return QStringLiteral("Registro allergeni");
}

// Landscape A4 with the same margin on every side, in millimetres.
QPageLayout AllergenRegisterDocument::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

bool AllergenRegisterDocument::render(QPagedPaintDevice &device) const
{
    return RegisterTypesetter(m_content, m_printDate, device).render();
}

// Numbers run from 1; anything outside 1 to kAllergenCount gives an empty string.
QString shortAllergenName(int number)
{
    static const std::array<QString, kAllergenCount> names = {
        QStringLiteral("Glutine"), QStringLiteral("Crostacei"),       QStringLiteral("Uova"),
        QStringLiteral("Pesce"),   QStringLiteral("Arachidi"),        QStringLiteral("Soia"),
        QStringLiteral("Latte"),   QStringLiteral("Frutta a guscio"), QStringLiteral("Sedano"),
        QStringLiteral("Senape"),  QStringLiteral("Sesamo"),          QStringLiteral("Solfiti"),
        QStringLiteral("Lupini"),  QStringLiteral("Molluschi"),
    };
    return number >= 1 && number <= kAllergenCount ? names.at(static_cast<std::size_t>(number - 1)) : QString();
}

QString registerPrintedText(QDate printDate)
{
    // The footer's left text: the print date as formatOrderDate writes it.
    return QStringLiteral("Stampato il ") + formatOrderDate(printDate);
}

} // namespace brisella
