#pragma once

// Reads printed PDFs back with poppler's tools, as a reader of the paper would see them.

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, laid out as on the paper ("pdftotext -layout").
inline QStringList pdfPages(const QString &path)
{
    QStringList pages =
        runTool(QStringLiteral(BRISELLA_PDFTOTEXT),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .split(u'\f');
    // pdftotext ends every page with a form feed, so the last piece is empty.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The lines of a page that carry text, each with its runs of blanks made one blank.
inline QStringList textLines(const QString &page)
{
    QStringList lines;
    for (const QString &line : page.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

inline QStringList simplifiedAll(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out.append(line.simplified());
    return out;
}

// One field of "pdfinfo" ("Pages", "Title", "Page size"...), trimmed.
inline QString pdfInfo(const QString &path, const QString &field)
{
    const QString prefix = field + u':';
    for (const QString &line : runTool(QStringLiteral(BRISELLA_PDFINFO), {path}).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

// The names of the fonts embedded in the PDF ("pdffonts").
inline QStringList pdfFonts(const QString &path)
{
    QStringList names;
    const QStringList lines = runTool(QStringLiteral(BRISELLA_PDFFONTS), {path}).split(u'\n');
    // Two header lines, then one font per line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines.at(i).section(u' ', 0, 0);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}
