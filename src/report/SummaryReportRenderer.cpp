#include "report/SummaryReportRenderer.h"

#include "core/Conventions.h"
#include "look/Look.h"
#include "report/PrintFont.h"
#include "report/SummaryReportLayout.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace brisella {

namespace {

// Inset of the text inside a memo, so that a line never touches the memo's edges.
constexpr double kMemoTextInset = 2.0;

// Maps report units onto the device's pixels: the painter's origin is the corner inside the
// margins, and the fonts are sized in points against the device's own resolution.
class DeviceScale
{
public:
    explicit DeviceScale(const QPaintDevice &device) : m_pixelsPerUnit(device.logicalDpiY() / 96.0) {}
    double operator()(double units) const { return units * m_pixelsPerUnit; }
    QRectF operator()(const QRectF &units) const
    {
        return {(*this)(units.x()), (*this)(units.y()), (*this)(units.width()), (*this)(units.height())};
    }

private:
    double m_pixelsPerUnit;
};

// The longest start of the line that fits the width, cut between two characters as the
// reader sees them: a line is cut at the memo's edge, never wrapped. Only a start a little
// longer than the width is ever measured: a line of a million characters measured whole takes
// long, and its width overflows the font metrics' fixed-point range and then reads as short.
QString fitToWidth(const QString &line, const QFontMetricsF &metrics, double width)
{
    constexpr qsizetype kFirstProbe = 256;
    qsizetype fits = 0; // a length known to fit
    qsizetype high = std::min(line.size(), kFirstProbe);
    while (metrics.horizontalAdvance(line.left(high)) <= width) {
        if (high == line.size())
            return line;
        fits = high;
        high = std::min(line.size(), high * 2);
    }
    // Now the start of length fits fits and the one of length high does not.
    qsizetype low = fits;
    high -= 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(line.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    // Whether the cut falls between two characters depends only on the characters around it.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.constData(), std::min(line.size(), low + 16));
    graphemes.setPosition(low);
    if (!graphemes.isAtBoundary())
        low = std::max<qsizetype>(graphemes.toPreviousBoundary(), 0);
    return line.left(low);
}

void drawBar(QPainter &painter, const QRectF &rect, const QFont &font, const QString &text)
{
    painter.fillRect(rect, look::slateGrey());
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

QFont reportBodyFont()
{
    return printFont({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}, QFont::TypeWriter, 8.0);
}

QFont reportTitleFont()
{
    return printFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif, 9.0, QFont::Bold);
}

QFont reportFooterFont()
{
    return printFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif, 8.0, QFont::Bold);
}

QFont reportPageNumberFont()
{
    return printFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif, 6.5, QFont::Bold);
}

bool applyReportPageLayout(QPagedPaintDevice &device)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                             QPageLayout::Millimeter);
    return device.setPageLayout(layout);
}

QString reportFooterText(QDate printDate)
{
    return QStringLiteral("Stampa eseguita in data ") + formatOrderDate(printDate);
}

bool renderSummaryReport(QPagedPaintDevice &device, const SummaryReport &report)
{
    const DeviceScale scale(device);
    const double pageHeight = device.pageLayout().paintRect(QPageLayout::Millimeter).height() * kReportUnitsPerMm;
    const SummaryReportLayout layout = layoutSummaryReport(report.lines.size(), pageHeight, report.tables);

    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const QFont bodyFont = reportBodyFont();
    const QFont titleFont = reportTitleFont();
    const QFont footerFont = reportFooterFont();
    const QFont pageNumberFont = reportPageNumberFont();
    const QString footerText = reportFooterText(report.printDate);
    const QFontMetricsF bodyMetrics(bodyFont, &device);
    const double textLeft = scale(kBodyMemoLeft + kMemoTextInset);
    const double textWidth = scale(kBodyMemoWidth - 2 * kMemoTextInset);
    // Whatever a font does with a line, nothing of it lands beyond the memo's edges.
    const QRectF bodyClip(scale(kBodyMemoLeft), 0, scale(kBodyMemoWidth), scale(pageHeight));
    // Each line sits in the middle of its pitch.
    const double baselineOffset = scale(kBodyLineHeight) / 2 - bodyMetrics.height() / 2 + bodyMetrics.ascent();

    bool ok = true;
    for (qsizetype p = 0; p < layout.pages.size(); ++p) {
        const SummaryReportPage &page = layout.pages.at(p);
        if (p > 0 && !device.newPage()) {
            ok = false;
            break;
        }
        if (page.hasTitle)
            drawBar(painter, scale(kTitleMemo), titleFont, report.title);

        painter.save();
        painter.setClipRect(bodyClip);
        painter.setFont(bodyFont);
        painter.setPen(Qt::black);
        const auto drawLine = [&](qsizetype row, const QString &line) {
            const double top = scale(page.bodyTop + static_cast<double>(row) * kBodyLineHeight);
            painter.drawText(QPointF(textLeft, top + baselineOffset), fitToWidth(line, bodyMetrics, textWidth));
        };
        const qsizetype first = page.repeatedHeading >= 0 ? 1 : 0;
        if (first > 0)
            drawLine(0, report.lines.at(page.repeatedHeading));
        for (qsizetype i = 0; i < page.lineCount; ++i)
            drawLine(first + i, report.lines.at(page.firstLine + i));
        painter.restore();

        if (page.hasFooter)
            drawBar(painter, scale(kFooterMemo.translated(0, page.footerTop)), footerFont, footerText);
        if (layout.numbered)
            drawBar(painter, scale(kPageNumberMemo.translated(0, layout.pageNumberTop)), pageNumberFont,
                    pageNumberText(p + 1, layout.pages.size()));
    }
    return painter.end() && ok;
}

} // namespace brisella
