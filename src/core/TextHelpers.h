#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Fixed-width text and money helpers shared by every list of the program.
// Widths and positions count characters, that is Unicode code points: a character
// beyond the Basic Multilingual Plane (an emoji) is one character, never two, and is
// never cut in half. Positions are 1-based.
namespace brisella {

// Removes every leading and trailing character whose code is 32 or lower, and every
// other Unicode white space (no-break space, wide spaces, line separators).
QString trimBlanks(QStringView text);

// The same cuts as views into the text, for the hot paths that read many lines
// and need no copy of the pieces.
QStringView trimBlanksView(QStringView text);
QStringView LeftView(QStringView text, qsizetype count);
QStringView RightView(QStringView text, qsizetype count);
QStringView MidView(QStringView text, qsizetype position, qsizetype count);

QString Left(QStringView text, qsizetype count);
QString Right(QStringView text, qsizetype count);
// Position 0 counts as 1; a position beyond the end gives an empty text.
QString Mid(QStringView text, qsizetype position, qsizetype count);

// The text trimmed, then padded with blanks or cut on the right to exactly width characters.
QString FitField(QStringView text, qsizetype width);

// The number of characters of the text; an unpaired surrogate counts as one.
qsizetype characterCount(QStringView text);

// The characters of the text for which `offends` holds, each once, in the order in which
// they first appear. A lone surrogate is handed over as its own code.
QString offendingCharacters(QStringView text, bool (*offends)(char32_t));

// The characters for a message to the user, separated by blanks: each as itself, or as its
// code ("U+202E") when it cannot be seen (a control or format character, white space, a
// lone surrogate), so that the user learns which character it is.
QString describeCharacters(QStringView characters);

// Rounding half away from zero to the given decimals, computed in extended precision.
double RoundTo(double value, int decimals);

// Parses "[spaces][sign][digits][,digits][E[sign]digits][spaces]" with a decimal
// comma. Anything else, or a result that overflows, gives no value.
std::optional<double> ParseNumber(QStringView text);

// Shortest text of at most 15 significant digits with a decimal comma.
QString FormatNumber(double value);

// Brings a price, amount or total into money-text form: decimal comma, two to four decimals,
// rounded half away from zero, plain digits however large.
QString NormaliseMoneyText(QStringView text);

} // namespace brisella
