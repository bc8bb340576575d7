#include "ExternalLinks.h"

#include "Dispatch.h"

namespace brisella {

QString UserGuideOpenText(const QString &programFolder)
{
    return u'"' + programFolder + kUserGuideFileName.toString() + u'"';
}

QString InformationEmailText(const QString &contactAddress)
{
    // A mail program reads the query the way a browser does: blanks, commas and colons are
    // escaped so that the subject and the body arrive untouched, whatever splits the text.
    return u'"' + QStringLiteral("mailto:") + contactAddress + QStringLiteral("?subject=")
        + percentEncode(kInformationSubject) + QStringLiteral("&body=") + percentEncode(kInformationBody) + u'"';
}

} // namespace brisella
