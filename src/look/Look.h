#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The program's colours and fonts in one place, so every screen looks of one piece.
namespace brisella::look {

inline QColor steelBlue()
{
    return QColor(0x46, 0x82, 0xB4);
}
inline QColor deepBlue()
{
    return QColor(0x1F, 0x4E, 0x79);
}
inline QColor stripBlue()
{
    return QColor(0x23, 0x5F, 0x9C);
}
inline QColor lightBlue()
{
    return QColor(0xB9, 0xD7, 0xEE);
}
inline QColor panelBorder()
{
    return QColor(0x84, 0xAD, 0xD0);
}
inline QColor linkDarkBlue()
{
    return QColor(0x00, 0x00, 0x8B);
}
inline QColor linkOrange()
{
    return QColor(0xFF, 0xA5, 0x00);
}
inline QColor highlightYellow()
{
    return QColor(0xFF, 0xF3, 0x8A);
}
inline QColor warmOrange()
{
    return QColor(0xE8, 0x7A, 0x1E);
}
inline QColor textDark()
{
    return QColor(0x1B, 0x2A, 0x3A);
}

// The documented families; Linux installations get metric twins through substitutions
// installed at start-up (Courier New -> Liberation Mono, Verdana and Tahoma -> DejaVu Sans).
QFont font(const QString &family, int pointSize, bool bold = false);
QFont verdana(int pointSize, bool bold = false);
QFont tahoma(int pointSize, bool bold = false);
QFont courierNew(int pointSize, bool bold = false);
QFont emojiFont(int pixelSize);

// Registers the substitutions above; call once after the application object exists.
void installFontSubstitutions();

} // namespace brisella::look
