#pragma once

#include <QString>
#include <QStringView>

// The texts the help and information screens hand to the open service.
namespace brisella {

inline constexpr QStringView kUserGuideFileName = QStringView(u"Guida.pdf");
inline constexpr QStringView kInformationSubject = QStringView(u"Software Brisella");
inline constexpr QStringView kInformationBody =
    QStringView(u"Salve, desidererei avere le seguenti informazioni sul software in oggetto:");

// The user guide as a full path in double quotes; the quotes keep a path with blanks in one
// piece. The guide is the program folder's; a program folder without one (a data folder given
// on the command line or chosen by the user) borrows the guide that ships beside the
// executable, else the one a package installs (share/brisella beside the executable's bin
// folder). With none anywhere, the program folder's name. Folders end with their "/".
// A guide obeys the rule of every data file: one that is a link out of its folder (or
// nowhere), or not a plain file, is never handed over, and the next folder's is taken; a
// link to another file of its folder gives that file. Empty when the program folder's guide
// is such a file and no other guide is there: there is nothing that may be opened.
QString userGuideOpenText(const QString &programFolder, const QString &executableFolder);

// "Attenzione: la guida Guida.pdf non può essere aperta…": told instead of opening a guide
// that is there but may not be handed over.
QString userGuideRefusedMessage();

// "mailto:<address>?subject=...&body=..." in double quotes, subject and body percent-encoded
// as UTF-8 so that every mail program receives them exactly as written.
QString informationEmailText(const QString &contactAddress);

// The web address without its scheme and trailing slashes, as the pictures and links show
// it: "https://www.brisella.it/" reads "www.brisella.it".
QString shortWebAddress(const QString &address);

} // namespace brisella
