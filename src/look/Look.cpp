/*
 * Builds the program's fonts and its style sheet. Every font is asked for by family and size with
 * a style hint, so a missing family still falls back to a sans-serif or a monospace face. roleFont
 * maps each FontRole to one of these fonts. styleSheet reads the sheet from the resource and
 * fillPalette swaps its @name placeholders for hex colours. installLook sets TouchStyle and that
 * sheet on the application, and setRole tags a widget for the sheet's [role] selectors.
 */
#include "look/Look.h"

#include "look/TouchStyle.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

// The resource lives in this static library; its registration must be asked for by name,
// from the global namespace, or the linker may leave it out.
static void initialiseLookResources()
{
    Q_INIT_RESOURCE(brisella);
}

namespace brisella::look {

QFont font(const QString &family, int pointSize, bool bold)
{
    // The SansSerif hint guides the fallback when neither the family nor its substitutes are
    // installed.
    QFont f(family, pointSize, bold ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont verdana(int pointSize, bool bold)
{
    return font(QStringLiteral("Verdana"), pointSize, bold);
}
QFont tahoma(int pointSize, bool bold)
{
    return font(QStringLiteral("Tahoma"), pointSize, bold);
}

QFont courierNew(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Courier New"), pointSize, bold ? QFont::Bold : QFont::Normal);
    // The TypeWriter hint and fixed pitch keep any fallback monospaced, so columns of text still
    // line up.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QFont roleFont(FontRole role)
{
    // No default case, so the compiler can warn about a role left out; the return after the switch
    // only covers a value outside the enum.
    switch (role) {
    case FontRole::Body:
        return verdana(10);
    case FontRole::Emphasis:
        return verdana(10, true);
    case FontRole::Small:
        return verdana(9);
    case FontRole::Entry:
    case FontRole::Table:
        return verdana(11);
    case FontRole::Instructions:
    case FontRole::Work:
        return verdana(12);
    case FontRole::Total:
    case FontRole::OrderField:
        return verdana(12, true);
    case FontRole::Heading:
        return verdana(14, true);
    case FontRole::Title:
    case FontRole::Figure:
        return verdana(16, true);
    case FontRole::MenuChoice:
        return verdana(18);
    case FontRole::Status:
        return tahoma(12);
    case FontRole::MenuLink:
        return tahoma(14);
    }
    return verdana(10);
}

QFont emojiFont(int pixelSize)
{
    QFont f(QStringLiteral("Noto Color Emoji"));
    // Sized in pixels, so the emoji follows the pixel height asked for and not the screen's
    // resolution.
    f.setPixelSize(pixelSize);
    return f;
}

void installFontSubstitutions()
{
    // Substitutes are consulted only when the family itself is missing, so a Windows-like
    // installation with the real fonts keeps them.
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont pixelFont(qreal pixelSize, bool bold, const QString &family)
{
    QFont f(family);
    // Rounded and kept at least 1: a size of 0.4 rounds to 0, which becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    // The hint of the screens' own fonts: a picture painted on a screen resolves its font
    // against the screen's, and a picture measured with the same font then shares its glyphs
    // instead of loading the font a second time.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QString fillPalette(QString sheet)
{
    // Built once, on the first call. A name missing from this table is left in the sheet as it
    // stands.
    static const QHash<QString, QColor> palette{
        {QStringLiteral("steelBlue"), steelBlue()},
        {QStringLiteral("deepBlue"), deepBlue()},
        {QStringLiteral("lightBlue"), lightBlue()},
        {QStringLiteral("paleBlue"), paleBlue()},
        {QStringLiteral("panelBorder"), panelBorder()},
        {QStringLiteral("linkDarkBlue"), linkDarkBlue()},
        {QStringLiteral("linkOrange"), linkOrange()},
        {QStringLiteral("textDark"), textDark()},
        {QStringLiteral("quietGrey"), quietGrey()},
        {QStringLiteral("crimson"), crimson()},
        {QStringLiteral("padlockGold"), padlockGold()},
        {QStringLiteral("buttonShade"), buttonShade()},
        {QStringLiteral("buttonHoverShade"), buttonHoverShade()},
        {QStringLiteral("disabledBorder"), disabledBorder()},
        {QStringLiteral("disabledFill"), disabledFill()},
        {QStringLiteral("countGreen"), countGreen()},
        {QStringLiteral("totalBrown"), totalBrown()},
        {QStringLiteral("white"), QColor(Qt::white)},
        {QStringLiteral("black"), QColor(Qt::black)},
    };
    // Only letters count as the name: in "@steelBlue;" the name is "steelBlue", and in
    // "@steel-blue" the name is only "steel".
    static const QRegularExpression placeholder(QStringLiteral("@([A-Za-z]+)"));
    QString filled;
    qsizetype from = 0;
    // The text between matches is copied unchanged. For example, "color: @crimson;" becomes
    // "color: #DC143C;", because the colour (0xDC, 0x14, 0x3C) prints as "#dc143c" and is then
    // upper-cased.
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(sheet)) {
        filled += QStringView(sheet).sliced(from, match.capturedStart() - from);
        const auto colour = palette.constFind(match.captured(1));
        // An unknown name keeps its whole match, including the "@".
        filled += colour == palette.constEnd() ? match.captured(0) : colour->name(QColor::HexRgb).toUpper();
        from = match.capturedEnd();
    }
    // The tail after the last match; with no match at all, from is 0 and the whole sheet is
    // copied.
    filled += QStringView(sheet).sliced(from);
    return filled;
}

QString styleSheet()
{
    // Registration must come before the resource path is opened, or the file is not found.
    initialiseLookResources();
    QFile file(QStringLiteral(":/style/brisella.qss"));
    // If the resource cannot be read, the sheet is empty and the widgets keep Qt's default look.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return fillPalette(QString::fromUtf8(file.readAll()));
}

void installLook()
{
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new TouchStyle);
    qApp->setStyleSheet(styleSheet());
}

QString roleName(Role role)
{
    // These names must match the sheet's [role="..."] selectors. A renamed value matches no rule,
    // and the widget loses its colour without any error.
    switch (role) {
    case Role::MenuChoice:
        return QStringLiteral("menuChoice");
    case Role::OnStrip:
        return QStringLiteral("onStrip");
    case Role::Total:
        return QStringLiteral("total");
    case Role::Count:
        return QStringLiteral("count");
    case Role::Records:
        return QStringLiteral("records");
    case Role::Title:
        return QStringLiteral("title");
    case Role::Warning:
        return QStringLiteral("warning");
    case Role::Link:
        return QStringLiteral("link");
    case Role::LinkPressed:
        return QStringLiteral("linkPressed");
    }
    // A value outside the enum gets an empty name.
    return QString();
}

void setRole(QWidget *widget, Role role)
{
    // The property is set first, so the polish below sees the new role.
    widget->setProperty("role", roleName(role));
    // Style sheets read dynamic properties only when they polish the widget.
    widget->style()->unpolish(widget);
    // Unpolishing and then polishing makes the rule for the new role apply now, not at the next
    // restyle.
    widget->style()->polish(widget);
}

} // namespace brisella::look
