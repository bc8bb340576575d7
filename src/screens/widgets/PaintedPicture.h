#pragma once

#include "look/Scale.h"

#include <QWidget>

#include <functional>

namespace brisella {

// A picture that is only looked at: titles, logos, illustrations. Drawn by a painting
// function, it takes no clicks and no focus; its words are its accessible name. Like a
// picture button it paints in design pixels and asks for its design size at the window's
// scale.
class PaintedPicture : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    PaintedPicture(const QString &objectName, const QString &accessibleName, Painter painter, QWidget *parent);

    // What the picture needs to show its words whole, in design pixels.
    void setDesignSize(QSizeF designSize);
    // Measured when the layout first asks, so a screen made but not shown measures nothing.
    void setDesignSize(const look::MeasuredSize &designSize);
    QSizeF designSize() const { return m_designSize.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
    look::MeasuredSize m_designSize{[] { return QSizeF(0, 0); }};
};

} // namespace brisella
