/*
 * Builds the fonts the screens ask for by family, size and weight. Once at start-up, it maps three
 * named families to look-alike fonts when the system lacks them. Fonts matched after
 * installFontSubstitutions runs then resolve "Verdana", "Tahoma" and "Courier New" to DejaVu or
 * Liberation faces when the named family is absent.
 */
#include "Look.h"

#include <QFontDatabase>

namespace brisella::look {

QFont font(const QString &family, int pointSize, bool bold)
{
    QFont f(family, pointSize, bold ? QFont::Bold : QFont::Normal);
    // The style hint gives font matching a sans-serif fallback when neither the family nor its
    // substitutes are found.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont verdana(int pointSize, bool bold) { return font(QStringLiteral("Verdana"), pointSize, bold); }
QFont tahoma(int pointSize, bool bold) { return font(QStringLiteral("Tahoma"), pointSize, bold); }

QFont courierNew(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Courier New"), pointSize, bold ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::TypeWriter);
    // Fixed pitch keeps characters in equal columns even through a substitute, so lines written
    // with this font stay aligned.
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
    const QStringList families = QFontDatabase::families();
    const auto substitute = [&families](const QString &wanted, const QStringList &twins) {
        // An installed family is left alone. Only a missing one gets substitutes, and they are
        // tried in the listed order.
        if (families.contains(wanted))
            return;
        QFont::insertSubstitutions(wanted, twins);
    };
    substitute(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    substitute(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace brisella::look
