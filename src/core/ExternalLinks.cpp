#include "core/ExternalLinks.h"

#include "core/DataFolder.h"
#include "core/Dispatch.h"

#include <QFileInfo>

namespace brisella {

QString userGuideOpenText(const QString &programFolder, const QString &executableFolder)
{
    const QString guide = kUserGuideFileName.toString();
    for (const QString &folder : {programFolder, executableFolder, installedShareFolder(executableFolder)}) {
        if (QFileInfo::exists(folder + guide))
            return u'"' + folder + guide + u'"';
    }
    return u'"' + programFolder + guide + u'"';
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
