/*
 * Keeps the installation password as the hex text of a byte scramble in a profile file.
 * EncryptToHex and DecryptFromHex share one running key: each byte is XORed with the key's high
 * byte, and the scrambled byte then steps the key through nextKey. Storing normalises and checks
 * the typed text first. Reading unscrambles and trims, and checkPassword compares the normalised
 * typed text with the result.
 */
#include "core/PasswordStore.h"

#include "core/IniFile.h"
#include "core/TextHelpers.h"

#include <QDir>

#include <vector>

namespace brisella {

namespace {

// The next key is fed by the scrambled byte, which the encrypter produces and the decrypter reads,
// so both walk the same chain of keys.
std::uint16_t nextKey(std::uint16_t running, std::uint8_t scrambled, const ScramblerKey &key)
{
    // Unsigned 16-bit arithmetic throughout: every step wraps modulo 65536.
    const auto sum = static_cast<std::uint16_t>(scrambled + running);
    const auto product = static_cast<std::uint16_t>(static_cast<std::uint32_t>(sum) * key.keyMultiplier);
    return static_cast<std::uint16_t>(product + key.keyAddend);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString passwordPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(kPasswordFile.toString());
}

} // namespace

QString EncryptToHex(QStringView plain, const ScramblerKey &key)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::uint16_t running = key.startKey;
    // Text past 255 characters is not scrambled. WriteStoredPassword never passes such text, since
    // isStorablePassword refuses it.
    const qsizetype n = std::min(plain.size(), kMaxPasswordLength);
    QString out;
    out.reserve(n * 2);
    for (qsizetype i = 0; i < n; ++i) {
        // Only the code's low byte is scrambled. That keeps every character of a text that
        // isStorablePassword accepted, since all of them have codes 0 to 255.
        const auto c = static_cast<std::uint8_t>(plain[i].unicode() & 0xFF);
        const auto e = static_cast<std::uint8_t>(c ^ (running >> 8));
        // A scrambled byte 0x3A is written as the digit 3 followed by A.
        out.append(QLatin1Char(hex[e >> 4]));
        out.append(QLatin1Char(hex[e & 0x0F]));
        running = nextKey(running, e, key);
    }
    return out;
}

std::optional<QString> DecryptFromHex(QStringView hex, const ScramblerKey &key)
{
    // Integer division drops a last unpaired digit, so five digits give two bytes.
    const qsizetype n = hex.size() / 2;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const int high = hexValue(hex[2 * i]);
        const int low = hexValue(hex[2 * i + 1]);
        // Every pair is checked before any is unscrambled, so a bad pair yields nothing rather
        // than part of the text.
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high << 4 | low);
    }
    std::uint16_t running = key.startKey;
    QString plain;
    plain.reserve(n);
    for (const std::uint8_t e : bytes) {
        // Each byte becomes the character of that code, undoing the low byte taken when
        // scrambling.
        plain.append(QChar(static_cast<char16_t>(e ^ (running >> 8))));
        running = nextKey(running, e, key);
    }
    return plain;
}

QString NormalisePassword(QStringView typed)
{
    QString upper = typed.toString();
    for (QChar &c : upper) {
        // Only a to z change, so an accented letter such as à must be typed in the case it was
        // stored in.
        if (c >= u'a' && c <= u'z')
            c = QChar(static_cast<char16_t>(c.unicode() - (u'a' - u'A')));
    }
    return trimBlanks(upper);
}

bool isStorablePassword(QStringView typed)
{
    const QString normalised = NormalisePassword(typed);
    // The length is measured after trimming, so surrounding blanks do not count against the 255.
    if (normalised.size() > kMaxPasswordLength)
        return false;
    for (const QChar c : normalised) {
        if (c.unicode() > 255)
            return false;
    }
    return true;
}

std::optional<QString> ReadStoredPassword(const QString &programFolder, const ScramblerKey &key)
{
    // A password file that is there but cannot be read is a read error, not an empty
    // password: the user is told, rather than answered "wrong password" for ever.
    const std::optional<QString> value =
        iniReadStringChecked(passwordPath(programFolder), kPasswordSection, kPasswordKey);
    if (!value)
        return std::nullopt;
    const std::optional<QString> plain = DecryptFromHex(*value, key);
    if (!plain)
        return std::nullopt;
    // The result is trimmed here as on writing, so stored blanks cannot stop a match.
    return trimBlanks(*plain);
}

WritePasswordResult WriteStoredPassword(const QString &programFolder, QStringView typed, const ScramblerKey &key)
{
    if (!isStorablePassword(typed))
        return WritePasswordResult::NotStorable;
    const QString hex = EncryptToHex(NormalisePassword(typed), key);
    return iniWriteString(passwordPath(programFolder), kPasswordSection, kPasswordKey, hex)
               ? WritePasswordResult::Written
               : WritePasswordResult::WriteFailed;
}

PasswordCheck checkPassword(const QString &programFolder, QStringView typed, const ScramblerKey &key)
{
    const std::optional<QString> stored = ReadStoredPassword(programFolder, key);
    if (!stored)
        return PasswordCheck::ReadError;
    const QString normalised = NormalisePassword(typed);
    if (normalised.isEmpty())
        return PasswordCheck::NoMatch;
    return normalised == *stored ? PasswordCheck::Match : PasswordCheck::NoMatch;
}

} // namespace brisella
