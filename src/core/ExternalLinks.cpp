/*
 * Builds the strings the help and information screens hand on: a quoted user-guide path, a quoted
 * mailto text and a web address trimmed for display. Only the guide consults the data-file lookup.
 */
#include "core/ExternalLinks.h"

#include "core/DataFolder.h"
#include "core/Dispatch.h"
#include "core/SafeFile.h"

#include <QFileInfo>

namespace brisella {

QString userGuideOpenText(const QString &programFolder, const QString &executableFolder)
{
    const QString guide = kUserGuideFileName.toString();
    bool ownGuideRefused = false;
    // The folders are tried in this order, and the first plain guide returns at once. So a guide
    // beside the executable, or in the share folder, wins even when the program folder's was
    // refused.
    for (const QString &folder : {programFolder, executableFolder, installedShareFolder(executableFolder)}) {
        const DataFileLookup found = lookUpDataFile(folder + guide);
        if (found.kind == DataFileKind::Plain)
            return u'"' + found.path + u'"';
        if (found.kind == DataFileKind::Refused && folder == programFolder)
            ownGuideRefused = true;
    }
    // A refused guide in the program folder, with no plain one elsewhere, gives empty, so nothing
    // opens.
    if (ownGuideRefused)
        return {};
    return u'"' + programFolder + guide + u'"';
}

QString userGuideRefusedMessage()
{
    return QStringLiteral("Attenzione: la guida ") + kUserGuideFileName.toString()
           + QStringLiteral(" della cartella del programma non è un documento leggibile e non viene aperta.");
}

QString informationEmailText(const QString &contactAddress)
{
    // A mail program reads the query the way a browser does: blanks, commas and colons are
    // escaped so that the subject and the body arrive untouched, whatever splits the text.
    return u'"' + QStringLiteral("mailto:") + contactAddress + QStringLiteral("?subject=")
           + percentEncode(kInformationSubject) + QStringLiteral("&body=") + percentEncode(kInformationBody) + u'"';
}

QString shortWebAddress(const QString &address)
{
    QString text = address.trimmed();
    const qsizetype scheme = text.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

} // namespace brisella
