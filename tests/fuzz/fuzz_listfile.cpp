// The price lists and the table list: whatever a file holds, reading, saving and reading
// again keeps the entries, and saving what was read a second time changes no byte.
#include "FuzzInput.h"

#include "core/ListFile.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QBuffer>

using namespace brisella;
using brisella::fuzz::check;

namespace {

QStringList readBytes(QByteArray bytes)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return readListFile(device);
}

QByteArray writeBytes(const QStringList &entries)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    check(writeListFile(device, entries), "writing to memory succeeds");
    return bytes;
}

// An entry as a screen holds it: trimmed, in the code page, no line end or NUL.
bool storable(const QString &entry)
{
    if (entry != trimBlanks(entry) || entry.contains(u'\r') || entry.contains(u'\n') || entry.contains(QChar(u'\0')))
        return false;
    return decodeWindows1252(encodeWindows1252(entry)) == entry;
}

void checkRoundTrip(const QStringList &entries)
{
    const QByteArray first = writeBytes(entries);
    const QStringList read = readBytes(first);
    check(read == entries, "a saved list reads back as its entries",
          fuzz::shown(entries) + QStringLiteral(" read as ") + fuzz::shown(read));
    check(writeBytes(read) == first, "saving what was read changes no byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QByteArray bytes = input.rest().toByteArray();

    if (mode % 2 == 0) {
        // The bytes are a file made by anyone: a rewrite keeps what the code page can hold.
        const QStringList entries = readBytes(bytes);
        for (const QString &entry : entries)
            check(entry == trimBlanks(entry), "entries are read trimmed");
        const QByteArray saved = writeBytes(entries);
        const QStringList reread = readBytes(saved);
        check(reread.size() == entries.size(), "a rewrite keeps the number of entries");
        bool allStorable = true;
        for (const QString &entry : entries)
            allStorable = allStorable && storable(entry);
        if (allStorable)
            check(reread == entries, "a rewrite keeps every entry of the code page", fuzz::shown(entries));
        check(writeBytes(reread) == saved, "the second save changes no byte");
    } else {
        // The bytes are the entries a screen saves, one per line of Windows-1252 text:
        // any character of the code page, at the start of the first entry too.
        QStringList entries;
        for (const QString &line : decodeWindows1252(bytes).split(u'\n')) {
            QString entry = trimBlanks(line);
            entry.remove(u'\r');
            entry.remove(QChar(u'\0'));
            entries.append(trimBlanks(entry));
        }
        if (bytes.isEmpty())
            entries.clear();
        checkRoundTrip(entries);
    }
    return 0;
}
