#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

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
// The pale end of the blue bands, title cards and photo tiles.
inline QColor paleBlue()
{
    return QColor(0xE8, 0xF2, 0xFB);
}
inline QColor panelBorder()
{
    return QColor(0x84, 0xAD, 0xD0);
}
// The nearly opaque white of the panels laid over the blue background.
inline QColor veilWhite()
{
    return QColor(255, 255, 255, 235);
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
// The grey of what cannot be used now: disabled words, the padlock's shackle.
inline QColor quietGrey()
{
    return QColor(0x8A, 0x96, 0xA3);
}
// The crimson of help titles and of warnings under a list.
inline QColor crimson()
{
    return QColor(0xDC, 0x14, 0x3C);
}
// The padlock's gold, also the border of the field being typed in.
inline QColor padlockGold()
{
    return QColor(0xE0, 0xA4, 0x1A);
}
// The badges of help and of leaving, also the plus and minus of the quantity.
inline QColor helpGreen()
{
    return QColor(0x2E, 0x9E, 0x5B);
}
inline QColor exitRed()
{
    return QColor(0xD0, 0x3B, 0x2F);
}
// The tan of the liquor and the table photos.
inline QColor tanTint()
{
    return QColor(0xE8, 0xD0, 0xA8);
}
// The face of the plain word buttons (delete, open).
inline QColor buttonGrey()
{
    return QColor(0xF3, 0xF6, 0xFA);
}
// The push buttons of the style sheet: the lower end of their gradient at rest and under the
// mouse, and the border and face of a disabled one.
inline QColor buttonShade()
{
    return QColor(0xDC, 0xEA, 0xF7);
}
inline QColor buttonHoverShade()
{
    return QColor(0xC7, 0xDD, 0xF2);
}
inline QColor disabledBorder()
{
    return QColor(0xC9, 0xD3, 0xDD);
}
inline QColor disabledFill()
{
    return QColor(0xEE, 0xF2, 0xF6);
}
// The credits' warm card: its border and the ink of the product's name.
inline QColor creditsBorder()
{
    return QColor(0xC9, 0xB8, 0xA8);
}
inline QColor creditsInk()
{
    return QColor(0x35, 0x25, 0x25);
}
// The count of archived orders, in green.
inline QColor countGreen()
{
    return QColor(0x00, 0x80, 0x00);
}
// The order's total, in saddle brown.
inline QColor totalBrown()
{
    return QColor(0x8B, 0x45, 0x13);
}
// Printouts: the ink of the user guide's text and of its quiet lines, and the slate grey of
// the summary report's bars.
inline QColor printInk()
{
    return QColor(0x1A, 0x1A, 0x1A);
}
inline QColor printQuietInk()
{
    return QColor(0x5A, 0x5A, 0x5A);
}
inline QColor slateGrey()
{
    return QColor(0x70, 0x80, 0x90);
}

// The documented families; Linux installations get metric twins through substitutions
// installed at start-up (Courier New -> Liberation Mono, Verdana and Tahoma -> DejaVu Sans).
QFont font(const QString &family, int pointSize, bool bold = false);
QFont verdana(int pointSize, bool bold = false);
QFont tahoma(int pointSize, bool bold = false);
QFont courierNew(int pointSize, bool bold = false);
QFont emojiFont(int pixelSize);

// The fonts by what their words are for, so that the screens name a role instead of a size.
enum class FontRole {
    Body,         // Verdana 10: the window's words, the commands of the small screens, a note beside a list
    Emphasis,     // Verdana 10 bold: a field's caption, a prompt, a bold command, a table's column headings
    Small,        // Verdana 9: the notes and rows of the list editors, the takings' fiscal note
    Entry,        // Verdana 11: the fields typed in of the list editors, a link among words
    Table,        // Verdana 11: the rows of the takings' tables and the count of their readings
    Instructions, // Verdana 12: a menu's instructions
    Work,         // Verdana 12: the words and fields of a work screen (a search, a period, a heading)
    Total,        // Verdana 12 bold: the order's total
    OrderField,   // Verdana 12 bold: the fields of the order and its dialogs (table, dish, note, message)
    Heading,      // Verdana 14 bold: a dialog's title, the change-password fields
    Title,        // Verdana 16 bold: a help topic's title, the password field
    Figure,       // Verdana 16 bold: a figure of the takings
    MenuChoice,   // Verdana 18: the large choices of a menu screen
    Status,       // Tahoma 12: the status strip
    MenuLink,     // Tahoma 14: the links of a menu screen
};
QFont roleFont(FontRole role);

// Registers the substitutions above; call once after the application object exists.
void installFontSubstitutions();

// A font sized in pixels rather than points, for the painted pictures whose words must fill
// a given height whatever the screen's resolution.
QFont pixelFont(qreal pixelSize, bool bold = false, const QString &family = QStringLiteral("Verdana"));

// The program's style sheet with the palette's colours filled in: the sheet names them
// (@steelBlue, @crimson, ...) instead of repeating their values.
QString styleSheet();
// Fills the @name placeholders of a style sheet with the palette's colours; a name the
// palette lacks stays as it is, so Qt reports the sheet's fault instead of hiding it.
QString fillPalette(QString sheet);
// Gives the application its look: Qt's own controls at the touch sizes (TouchStyle) and the
// style sheet above. Call once after the application object exists, before any window.
void installLook();

// What a piece of text is for; the style sheet gives each role its colour through the
// selector [role="..."].
enum class Role {
    MenuChoice,  // the large choices of a menu screen
    OnStrip,     // white words on a dark strip (instructions, the status bar, the order's name)
    Total,       // the order's total
    Count,       // how many orders the archive holds
    Records,     // the lines of a list of records
    Title,       // the title of a help topic
    Warning,     // a warning under a list
    Link,        // a text link at rest
    LinkPressed, // a text link while it is pressed
};
QString roleName(Role role);
// Gives the widget its role and applies the style sheet's rule for it at once, also when the
// role changes while the widget is on view.
void setRole(QWidget *widget, Role role);

} // namespace brisella::look
