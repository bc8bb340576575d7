#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What every fuzz target shares: a reader that cuts the fuzzer's bytes into the
// texts and numbers a target needs, and a check that stops the run with the broken
// property and the values involved, so the fuzzer keeps the input that showed it.
namespace brisella::fuzz {

[[noreturn]] inline void fail(const char *property, const QString &detail = {})
{
    std::fprintf(stderr, "PROPERTY BROKEN: %s\n", property);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::abort();
}

inline void check(bool holds, const char *property, const QString &detail = {})
{
    if (!holds)
        fail(property, detail);
}

// Quotes a text with every character outside printable ASCII as \uXXXX, so a
// failure report shows blanks, controls and look-alike characters plainly.
inline QString shown(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

inline QString shown(const QStringList &texts)
{
    QStringList parts;
    for (const QString &t : texts)
        parts.append(shown(t));
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
    {}

    bool atEnd() const { return m_at >= m_bytes.size(); }

    std::uint8_t byte() { return atEnd() ? 0 : static_cast<std::uint8_t>(m_bytes[m_at++]); }

    // The bytes up to the next NUL (or the end), which is consumed. Separating the
    // pieces by NUL lets the fuzzer grow or shrink one piece without shifting the rest.
    QByteArrayView piece()
    {
        const qsizetype start = std::min(m_at, m_bytes.size());
        qsizetype end = m_bytes.indexOf('\0', start);
        if (end < 0)
            end = m_bytes.size();
        m_at = end + 1;
        return m_bytes.sliced(start, end - start);
    }

    // A piece read as UTF-8: always well-formed UTF-16 (bad sequences become U+FFFD),
    // the kind of text a screen's field can hold.
    QString text() { return QString::fromUtf8(piece()); }

    // The rest of the input.
    QByteArrayView rest()
    {
        const qsizetype start = std::min(m_at, m_bytes.size());
        m_at = m_bytes.size();
        return m_bytes.sliced(start);
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

} // namespace brisella::fuzz
