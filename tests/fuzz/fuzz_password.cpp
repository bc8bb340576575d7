// The password's hex text: every storable password unscrambles to itself, and whatever
// a file holds is either refused or read as the text that scrambles back to its digits.
#include "FuzzInput.h"

#include "core/PasswordStore.h"

#include <QRegularExpression>

using namespace brisella;
using brisella::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    ScramblerKey key;
    if (input.byte() % 2 == 1) {
        key.startKey = static_cast<std::uint16_t>(input.byte() << 8 | input.byte());
        key.keyMultiplier = static_cast<std::uint16_t>(input.byte() << 8 | input.byte());
        key.keyAddend = static_cast<std::uint16_t>(input.byte() << 8 | input.byte());
    }
    const QByteArrayView first = input.piece();
    const QString typed = QString::fromLatin1(first.first(std::min<qsizetype>(first.size(), kMaxPasswordLength)));

    // Any text of codes 0-255 within the length limit.
    const QString hex = EncryptToHex(typed, key);
    static const QRegularExpression upperHex(QStringLiteral("^([0-9A-F]{2})*\\z"));
    check(hex.size() == 2 * typed.size() && upperHex.match(hex).hasMatch(), "two upper-case hex digits per character");
    const std::optional<QString> plain = DecryptFromHex(hex, key);
    check(plain && *plain == typed, "unscrambling gives the password back", fuzz::shown(typed));
    check(DecryptFromHex(hex.toLower(), key) == plain, "lower-case digits read the same");
    check(EncryptToHex(typed, key) == hex, "scrambling twice gives the same text");

    // The storable form of what a user types.
    const QString normal = NormalisePassword(QString::fromUtf8(first));
    check(NormalisePassword(normal) == normal, "a normalised password stays as it is");
    if (isStorablePassword(QString::fromUtf8(first))) {
        check(normal.size() <= kMaxPasswordLength, "a storable password fits the store");
        check(DecryptFromHex(EncryptToHex(normal, key), key) == normal, "a storable password is stored faithfully",
              fuzz::shown(normal));
    }

    // A value read from a file.
    const QString stored = input.text();
    const std::optional<QString> read = DecryptFromHex(stored, key);
    const qsizetype pairs = stored.size() / 2;
    static const QRegularExpression anyHex(QStringLiteral("^[0-9A-Fa-f]*\\z"));
    const QString digits = stored.left(2 * pairs);
    check(read.has_value() == anyHex.match(digits).hasMatch(), "a value is refused exactly when a pair is not hex",
          fuzz::shown(stored));
    if (read) {
        check(read->size() == pairs, "one character per pair");
        check(EncryptToHex(*read, key) == digits.toUpper(), "what is read scrambles back to its digits",
              fuzz::shown(stored));
    }
    return 0;
}
