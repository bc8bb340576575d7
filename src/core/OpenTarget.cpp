/*
 * Turns a target text into a URL for the system to open. Blanks, then one pair of enclosing double
 * quotes and the blanks inside them, are stripped. A text with a scheme is parsed as an address,
 * strictly first and tolerantly when the strict result is invalid; anything else becomes a local
 * file URL.
 */
#include "core/OpenTarget.h"

#include "core/TextHelpers.h"

namespace brisella {

namespace {

// A one-letter "scheme" is a Windows drive ("C:\Guida.pdf"), so an address needs two.
bool hasUrlScheme(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const char16_t c = text[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        // The first character must be a letter, and later ones may also be digits, '+', '-' or
        // '.', so "1a:x" and "a b:x" are read as paths.
        if (!(letter || (i > 0 && (digit || c == u'+' || c == u'-' || c == u'.'))))
            return false;
    }
    return true;
}

} // namespace

QUrl openTargetUrl(QStringView target)
{
    QStringView text = trimBlanksView(target);
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = trimBlanksView(text.sliced(1, text.size() - 2));
    if (text.isEmpty())
        return {};
    if (hasUrlScheme(text)) {
        QUrl url(text.toString(), QUrl::StrictMode);
        if (!url.isValid())
            url = QUrl(text.toString(), QUrl::TolerantMode);
        return url;
    }
    return QUrl::fromLocalFile(text.toString());
}

} // namespace brisella
