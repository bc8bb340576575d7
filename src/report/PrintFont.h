#pragma once

#include <QFont>
#include <QStringList>

namespace brisella {

// A font for the printed and PDF pages, asked for by its families in order of preference.
// Ligatures ("ff" in "caffetteria") would reach a PDF's text as one odd character, and there
// is nothing to shape in Latin text, so shaping is off.
QFont printFont(const QStringList &families, QFont::StyleHint hint, double points, QFont::Weight weight = QFont::Normal,
                bool italic = false);

} // namespace brisella
