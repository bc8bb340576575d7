#include "look/TouchStyle.h"

#include "look/Scale.h"

#include <QStyleOption>

namespace brisella::look {

// On the desktop's own style, so the controls keep the look the user knows.
TouchStyle::TouchStyle() = default;

int TouchStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return touchTarget(widget);
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return touchRow(widget);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect TouchStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // A check box is sized for a finger as a whole; a tap beside its words is meant for it too.
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace brisella::look
