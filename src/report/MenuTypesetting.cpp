/*
 * Gives the menu and allergen pages their serif and sans faces through printFont, each with
 * fallback families, and breaks a text into lines of a column's width; wrapText finishes the whole
 * layout before it returns, so wrappedHeight only reads lines already placed.
 */
#include "report/MenuTypesetting.h"

#include "report/PrintFont.h"

#include <QTextLayout>
#include <QTextOption>

namespace brisella {

QFont menuSerifFont(double points, QFont::Weight weight, bool italic)
{
    return printFont(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")},
        QFont::Serif, points, weight, italic);
}

QFont menuSansFont(double points, QFont::Weight weight, bool italic)
{
    return printFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                     QFont::SansSerif, points, weight, italic);
}

std::unique_ptr<QTextLayout> wrapText(const QString &text, const QFont &font, double width, QPaintDevice &device)
{
    auto layout = std::make_unique<QTextLayout>(text, font, &device);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

double wrappedHeight(const QTextLayout &layout)
{
    // A layout without lines measures 0, and lineAt is never asked for index -1.
    if (layout.lineCount() == 0)
        return 0;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

} // namespace brisella
