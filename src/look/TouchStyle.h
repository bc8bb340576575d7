#pragma once

#include <QProxyStyle>

// The parts of Qt's own controls that a finger must hit, at the program's touch size on the
// display each control is on: scroll bars as wide as a command and with a handle as long, and
// the marks of check boxes and option buttons as large as a command. The style sheet cannot
// say this: its sizes are pixels, the same on every display.
namespace brisella::look {

class TouchStyle : public QProxyStyle
{
public:
    TouchStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
};

} // namespace brisella::look
