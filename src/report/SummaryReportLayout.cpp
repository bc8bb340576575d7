#include "SummaryReportLayout.h"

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

} // namespace

SummaryReportLayout layoutSummaryReport(qsizetype lineCount, double pageHeight)
{
    SummaryReportLayout layout;
    lineCount = std::max<qsizetype>(lineCount, 0);
    layout.bodyHeight = static_cast<double>(lineCount) * kBodyLineHeight;
    layout.bandHeight = layout.bodyHeight + kBodyBandPadding;

    SummaryReportPage page;
    page.hasTitle = true;
    double y = kTitleBandHeight;

    if (y + layout.bandHeight <= pageHeight + kTolerance) {
        page.bodyTop = y;
        page.lineCount = lineCount;
        y += layout.bandHeight;
    } else {
        // The band splits between lines; the padding after the last line does not carry over.
        page.bodyTop = y;
        qsizetype placed = 0;
        for (;;) {
            qsizetype fit = linesThatFit(pageHeight - y);
            // A page too short for a single line still takes one, so that the layout ends.
            if (fit == 0 && y <= 0)
                fit = 1;
            const qsizetype take = std::min(fit, lineCount - placed);
            page.firstLine = placed;
            page.lineCount = take;
            placed += take;
            y += static_cast<double>(take) * kBodyLineHeight;
            if (placed == lineCount)
                break;
            layout.pages.append(page);
            page = SummaryReportPage();
            y = 0;
        }
        y = std::min(y + kBodyBandPadding, pageHeight);
    }

    if (y + kFooterBandHeight > pageHeight + kTolerance && y > 0) {
        layout.pages.append(page);
        page = SummaryReportPage();
        page.firstLine = lineCount;
        y = 0;
    }
    page.hasFooter = true;
    page.footerTop = y;
    layout.pages.append(page);
    return layout;
}

} // namespace brisella
