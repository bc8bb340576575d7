#include "look/Look.h"

namespace brisella::look {

QFont font(const QString &family, int pointSize, bool bold)
{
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
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QFont emojiFont(int pixelSize)
{
    QFont f(QStringLiteral("Noto Color Emoji"));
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

} // namespace brisella::look
