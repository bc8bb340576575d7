#include "report/SummaryReportLayout.h"

#include <algorithm>
#include <cmath>

namespace brisella {

namespace {

// The measures are decimals that do not add up exactly in binary: a page that holds its
// lines exactly must not lose the last one to rounding.
constexpr double kTolerance = 1e-6;

qsizetype linesThatFit(double room)
{
    return room <= 0 ? 0 : static_cast<qsizetype>(std::floor((room + kTolerance) / kBodyLineHeight));
}

// The heading line of the table whose rows go on at line, or -1.
qsizetype headingBefore(const QList<SummaryReportTable> &tables, qsizetype line)
{
    for (const SummaryReportTable &table : tables) {
        if (line > table.headingLine && line <= table.lastLine)
            return table.headingLine;
    }
    return -1;
}

// The pages of the report on pages of pageHeight, without page numbers.
QList<SummaryReportPage> layOutPages(qsizetype lineCount, double bandHeight, double pageHeight,
                                     const QList<SummaryReportTable> &tables)
{
    QList<SummaryReportPage> pages;
    SummaryReportPage page;
    page.hasTitle = true;
    page.bodyTop = kTitleBandHeight;
    double y = kTitleBandHeight;

    if (y + bandHeight <= pageHeight + kTolerance) {
        page.lineCount = lineCount;
        y += bandHeight;
    } else {
        // The band splits between lines; the padding after the last line does not carry over.
        qsizetype placed = 0;
        for (;;) {
            if (placed > 0) {
                page.repeatedHeading = headingBefore(tables, placed);
                if (page.repeatedHeading >= 0)
                    y += kBodyLineHeight;
            }
            qsizetype fit = linesThatFit(pageHeight - y);
            // A page too short for a single line still takes one, so that the layout ends.
            if (fit == 0 && (y <= 0 || page.repeatedHeading >= 0))
                fit = 1;
            const qsizetype take = std::min(fit, lineCount - placed);
            page.firstLine = placed;
            page.lineCount = take;
            placed += take;
            y += static_cast<double>(take) * kBodyLineHeight;
            if (placed == lineCount)
                break;
            pages.append(page);
            page = SummaryReportPage();
            y = 0;
        }
        y = std::min(y + kBodyBandPadding, pageHeight);
    }

    if (y + kFooterBandHeight > pageHeight + kTolerance && y > 0) {
        // The closing bar goes over to a new page; the last lines go with it, as long as one
        // line stays behind on this page.
        const qsizetype carried = std::min(kLinesKeptWithFooter, page.lineCount - 1);
        SummaryReportPage next;
        if (carried > 0) {
            page.lineCount -= carried;
            next.firstLine = page.firstLine + page.lineCount;
            next.lineCount = carried;
            next.repeatedHeading = headingBefore(tables, next.firstLine);
        } else {
            next.firstLine = lineCount;
        }
        pages.append(page);
        page = next;
        const qsizetype printed = page.lineCount + (page.repeatedHeading >= 0 ? 1 : 0);
        y = std::min(static_cast<double>(printed) * kBodyLineHeight + (printed > 0 ? kBodyBandPadding : 0.0),
                     pageHeight);
    }
    page.hasFooter = true;
    page.footerTop = y;
    pages.append(page);
    return pages;
}

} // namespace

SummaryReportLayout layoutSummaryReport(qsizetype lineCount, double pageHeight, const QList<SummaryReportTable> &tables)
{
    SummaryReportLayout layout;
    lineCount = std::max<qsizetype>(lineCount, 0);
    layout.bodyHeight = static_cast<double>(lineCount) * kBodyLineHeight;
    layout.bandHeight = layout.bodyHeight + kBodyBandPadding;
    layout.pages = layOutPages(lineCount, layout.bandHeight, pageHeight, tables);
    // Numbers take room from every page, which can only add pages: a report of one page
    // stays as it is.
    if (layout.pages.size() > 1) {
        layout.numbered = true;
        layout.pageNumberTop = std::max(pageHeight - kPageNumberBandHeight, 0.0);
        layout.pages = layOutPages(lineCount, layout.bandHeight, layout.pageNumberTop, tables);
    }
    return layout;
}

QString pageNumberText(qsizetype number, qsizetype count)
{
    return QStringLiteral("Pagina %1 di %2").arg(number).arg(count);
}

} // namespace brisella
