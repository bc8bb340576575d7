#pragma once

#include <QString>
#include <QStringView>

// The texts the help and information screens hand to the open service.
namespace brisella {

inline constexpr QStringView kUserGuideFileName = QStringView(u"Guida.pdf");
inline constexpr QStringView kInformationSubject = QStringView(u"Software Brisella");
inline constexpr QStringView kInformationBody =
    QStringView(u"Salve, desidererei avere le seguenti informazioni sul software in oggetto:");

// The user guide in the program folder, as a full path in double quotes; the quotes keep a
// path with blanks in one piece. The folder ends with its "/".
QString UserGuideOpenText(const QString &programFolder);

// "mailto:<address>?subject=...&body=..." in double quotes, subject and body percent-encoded
// as UTF-8 so that every mail program receives them exactly as written.
QString InformationEmailText(const QString &contactAddress);

// The web address without its scheme and trailing slashes, as the pictures and links show
// it: "https://www.brisella.it/" reads "www.brisella.it".
QString shortWebAddress(const QString &address);

} // namespace brisella
