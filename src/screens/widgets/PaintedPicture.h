#pragma once

#include <QWidget>

#include <functional>

namespace brisella {

// A picture that is only looked at: titles, logos, illustrations. Drawn by a painting
// function, it takes no clicks and no focus; its words are its accessible name.
class PaintedPicture : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    PaintedPicture(const QString &objectName, const QString &accessibleName, Painter painter, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};

} // namespace brisella
