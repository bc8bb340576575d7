// The profile files (recipient number, password): whatever a file holds, setting a value
// and reading it back gives the value, leaves the other value alone, and setting it again
// changes no byte.
#include "FuzzInput.h"

#include "core/Dispatch.h"
#include "core/IniFile.h"
#include "core/PasswordStore.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <array>

using namespace brisella;
using brisella::fuzz::check;

namespace {

struct Name
{
    QStringView section;
    QStringView key;
};

// The names the program reads and writes, plus spellings that must match them.
constexpr std::array<Name, 4> kNames = {{
    {kRecipientSection, kRecipientKey},
    {kPasswordSection, kPasswordKey},
    {u"destinatario comande", u"NUMERO CELLULARE"},
    {u"Altro", u"Valore"},
}};

// What reading a stored value gives: trimmed, one pair of enclosing quotes dropped.
QString readForm(const QString &value)
{
    const QString trimmed = trimBlanks(value);
    if (trimmed.size() >= 2 && (trimmed.front() == u'"' || trimmed.front() == u'\'')
        && trimmed.back() == trimmed.front())
        return trimmed.sliced(1, trimmed.size() - 2);
    return trimmed;
}

bool sameNames(const Name &a, const Name &b)
{
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0 && a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const Name &name = kNames[input.byte() % kNames.size()];
    QString value = input.text();
    value.remove(u'\r');
    value.remove(u'\n');
    const QByteArray content = input.rest().toByteArray();

    const TextEncoding encoding = decodeWholeFile(content).encoding;
    // A file in Windows-1252 keeps only what the code page holds.
    if (encoding == TextEncoding::Windows1252)
        value = decodeTextFile(encodeWholeFile(value, encoding));

    std::array<QString, kNames.size()> before;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        before[i] = iniReadFromContent(content, kNames[i].section, kNames[i].key, QStringLiteral("\x01missing"));

    const QByteArray written = iniContentWith(content, name.section, name.key, value);
    check(decodeWholeFile(written).encoding == encoding, "the file keeps its encoding");
    const QString read = iniReadFromContent(written, name.section, name.key);
    check(read == readForm(value), "a value set reads back",
          fuzz::shown(value) + QStringLiteral(" read as ") + fuzz::shown(read));
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (sameNames(kNames[i], name))
            continue;
        const QString after =
            iniReadFromContent(written, kNames[i].section, kNames[i].key, QStringLiteral("\x01missing"));
        check(after == before[i], "setting one value leaves the others as they were",
              fuzz::shown(before[i]) + QStringLiteral(" became ") + fuzz::shown(after));
    }
    check(iniContentWith(written, name.section, name.key, value) == written,
          "setting the same value again changes no byte");
    return 0;
}
