// The WhatsApp Web send address: fixed scheme, host and keys, only unreserved characters
// or %XX in the values, and the values decode back to the number and the text.
#include "FuzzInput.h"

#include "core/Dispatch.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;
using brisella::fuzz::check;

namespace {

bool unreserved(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'
           || c == u'_' || c == u'~';
}

bool upperHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// The text a percent-encoded value stands for; nothing when it holds anything but
// unreserved characters and %XX with upper-case digits.
std::optional<QString> decoded(QStringView value)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (unreserved(value[i])) {
            bytes.append(static_cast<char>(value[i].unicode()));
        } else if (value[i] == u'%' && i + 2 < value.size() && upperHex(value[i + 1]) && upperHex(value[i + 2])) {
            bytes.append(static_cast<char>(QByteArray::fromHex(value.sliced(i + 1, 2).toLatin1()).at(0)));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return QString::fromUtf8(bytes);
}

bool hasNoncharacter(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const QString number = input.text();
    const QString subject = input.text();
    const QString message = input.text();

    const QString base = AppSettings().whatsAppBaseUrl;
    const QString address = BuildWhatsAppSendUrl(number, subject, message);
    const QString start = base + QStringLiteral("/send?phone=");
    check(address.startsWith(start), "the address starts with the send page and the number key", fuzz::shown(address));
    const QStringView rest = QStringView(address).sliced(start.size());
    const qsizetype textKey = rest.indexOf(u"&text=");
    check(textKey >= 0, "the address carries the text key");
    const std::optional<QString> phone = decoded(rest.first(textKey));
    const std::optional<QString> text = decoded(rest.sliced(textKey + 6));
    check(phone.has_value() && text.has_value(), "the values hold only unreserved characters and %XX",
          fuzz::shown(address));
    check(*phone == number, "the number decodes back",
          fuzz::shown(number) + QStringLiteral(" -> ") + fuzz::shown(*phone));
    // The kitchen's phone shows one kind of line break: every break travels as CR LF.
    QString expected = subject + QStringLiteral(" - ") + message;
    expected.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    check(*text == expected, "the text decodes back to subject - message, line breaks as CR LF",
          fuzz::shown(*text) + QStringLiteral(" from ") + fuzz::shown(subject) + QStringLiteral(" - ")
              + fuzz::shown(message));

    // What the open service makes of it: the same host, path and query values.
    const QUrl url(address, QUrl::StrictMode);
    check(url.isValid(), "the address is a valid URL", fuzz::shown(address));
    const QUrl baseUrl(base);
    check(url.scheme() == baseUrl.scheme() && url.host() == baseUrl.host() && url.path() == QStringLiteral("/send"),
          "scheme, host and path are fixed", fuzz::shown(address));
    const QUrlQuery query(url);
    check(query.queryItems().size() == 2, "the query has two keys", fuzz::shown(address));
    // Qt's own decoder turns the UTF-8 of a Unicode noncharacter (U+FFFF, U+7FFFF…) into
    // U+FFFD, although the address carries it correctly (checked above); no field can be
    // typed with one, so the read-back through Qt is checked on the other texts.
    if (hasNoncharacter(number) || hasNoncharacter(*text))
        return 0;
    check(query.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded) == number, "the browser reads the number");
    check(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded) == *text, "the browser reads the text");
    return 0;
}
