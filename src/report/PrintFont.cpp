/*
 * Builds a print font from preferred families, with a style hint for Qt's fallback when none of
 * them is installed.
 */
#include "report/PrintFont.h"

namespace brisella {

QFont printFont(const QStringList &families, QFont::StyleHint hint, double points, QFont::Weight weight, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace brisella
