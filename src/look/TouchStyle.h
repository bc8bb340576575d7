#pragma once

#include <QProxyStyle>

// The parts of Qt's own controls that a finger must hit, at the program's touch sizes on the
// display each control is on: scroll bars as wide as a command and with a handle as long,
// check boxes and option buttons with a mark as tall as a list row and the whole control, not
// only its mark and words, taking the tap. The style sheet cannot say this: its sizes are
// pixels, the same on every display.
namespace brisella::look {

class TouchStyle : public QProxyStyle
{
public:
    TouchStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
};

} // namespace brisella::look
