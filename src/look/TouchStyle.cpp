#include "look/TouchStyle.h"

#include "look/Scale.h"

#include <QStyleOptionSlider>

namespace brisella::look {

// On the desktop's own style, so the controls keep the look the user knows.
TouchStyle::TouchStyle() = default;

int TouchStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    // The mark of a check box is where Qt takes its tap (with its words): a command's size.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return touchTarget(widget);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize TouchStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    QSize needs = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (type != CT_ScrollBar || !bar)
        return needs;
    // A list asks for no more length than with Qt's own bars: a list laid out for those keeps
    // its room on a short screen, and its bar, if ever that short, only shows less of itself.
    const int length = 2 * baseStyle()->pixelMetric(PM_ScrollBarExtent, option, widget)
                       + baseStyle()->pixelMetric(PM_ScrollBarSliderMin, option, widget);
    if (bar->orientation == Qt::Horizontal)
        needs.setWidth(length);
    else
        needs.setHeight(length);
    return needs;
}

} // namespace brisella::look
