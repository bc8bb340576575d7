#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QPaintDevice;
class QTextLayout;

// What the customers' menu and the allergen register share on the page: their two faces
// and the wrapping of a text within its column.
namespace brisella {

// Liberation first (what Debian installs with the program), the Microsoft fonts they stand
// in for next, DejaVu last: the faces of the user guide, so the printouts look of one family.
QFont menuSerifFont(double points, QFont::Weight weight = QFont::Normal, bool italic = false);
QFont menuSansFont(double points, QFont::Weight weight = QFont::Normal, bool italic = false);

// The text laid out in lines of at most width device pixels, broken between words (inside a
// word only when the word alone is wider), each line placed one under the other from 0.
std::unique_ptr<QTextLayout> wrapText(const QString &text, const QFont &font, double width, QPaintDevice &device);
// The height of such a text: its lines one under the other.
double wrappedHeight(const QTextLayout &layout);

} // namespace brisella
