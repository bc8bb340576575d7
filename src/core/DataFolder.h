#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the data files live. A program run from a folder its user owns (a build, a copied
// portable folder) keeps them beside itself, as it always did; a program installed in a
// system folder (/usr/bin) keeps them in the user's data folder of the desktop
// (~/.local/share/Brisella). A folder chosen in the program ("Cartella dati", kept in the
// user's configuration folder) wins over both, so that several tills can share one folder
// without a terminal, and "--folder" wins over everything for one run.
namespace brisella {

enum class DataFolderSource {
    CommandLine,    // "--folder", for this run only
    Setting,        // the "Cartella dati" the user chose
    ProgramFolder,  // the executable's own folder, which its user may write
    UserDataFolder, // the desktop's data folder of the user: the program is installed
};

// What the choice depends on, gathered by the caller so that the rule itself stays a plain
// function of its inputs.
struct DataFolderFacts
{
    // "--folder" as given (the command line has checked that it exists); empty when none.
    QString commandLineFolder;
    // "Cartella dati" as stored; empty when none.
    QString settingFolder;
    // The stored folder is there and is a folder.
    bool settingFolderExists = false;
    // The executable's folder, with symbolic links resolved.
    QString executableFolder;
    // Its user may create files in it (see userMayWriteFolder).
    bool executableFolderWritable = false;
    // The desktop's data folder of the user (~/.local/share/Brisella).
    QString userDataFolder;
};

struct DataFolderChoice
{
    // Absolute, with its trailing "/", as every data file path is built from it.
    QString folder;
    DataFolderSource source = DataFolderSource::ProgramFolder;
    // Italian, for a box at start-up: the chosen folder could not be used and this one is used
    // instead. Empty when the folder is the one asked for.
    QString warning;
};

// "--folder", else the stored folder, else the executable's folder when its user may write it
// and it is not a system folder, else the user's data folder. A stored folder that is not there
// (a network folder not yet mounted) is not used: the run falls back to the folder it would use
// without the setting, and the warning says so rather than opening an empty till in silence.
DataFolderChoice chooseDataFolder(const DataFolderFacts &facts);

// True for the folders the system's packages install programs into (/usr, /bin, /sbin and
// below, as resolved paths). Whatever the permissions say, a program there is installed.
bool isSystemProgramFolder(const QString &folder);

// Whether this user may create files in the folder. For an ordinary user the system's own
// answer; root passes every permission check, so for root a folder counts as writable only
// when its permission bits grant writing to someone (a folder made read-only with
// "chmod a-w" grants none) and its file system is not mounted read-only.
bool userMayWriteFolder(const QString &folder);

// The user's own settings file of the program, in the desktop's configuration folder of the
// user (~/.config/Brisella/Brisella.ini), a plain profile: [Brisella], "Cartella dati=...".
inline constexpr QStringView kUserSettingsFileName = QStringView(u"Brisella.ini");
inline constexpr QStringView kUserSettingsSection = QStringView(u"Brisella");
inline constexpr QStringView kDataFolderKey = QStringView(u"Cartella dati");

// The stored folder, as stored; empty when there is none or the file cannot be read.
QString readDataFolderSetting(const QString &configFolder);

// Stores the folder (made absolute, without a trailing "/"; an empty one clears the choice), creating the configuration folder
// when it is missing; every other line of the file stays. A new file is written as UTF-8 with
// a byte-order mark, so that any folder name a Linux file system allows survives. Empty on
// success, else the reason in Italian.
QString saveDataFolderSetting(const QString &configFolder, const QString &folder);

// What a folder offered as the data folder holds, and whether the program can work in it.
struct DataFolderSurvey
{
    enum class Verdict {
        Usable,
        Missing,     // nothing of that name
        NotAFolder,  // a file, a device...
        NotWritable, // a file could not be created and removed in it
    };
    Verdict verdict = Verdict::Missing;
    // Of the twelve price lists, how many are there.
    int priceLists = 0;
    // Archived orders.
    int orders = 0;
    bool hasTableList = false;
    bool hasPassword = false;
};

// Looks at the folder and tries, through the data files' own writer, to create and remove a
// temporary file in it: a save of the program succeeds there only if that does.
DataFolderSurvey surveyDataFolder(const QString &folder);

// The survey in words for the user, in Italian: what the folder holds, or why it cannot be used.
QString dataFolderSurveyText(const DataFolderSurvey &survey);

// The told texts once a new folder, or none (back to the program's own choice), is stored.
inline constexpr QStringView kDataFolderSavedMessage =
    QStringView(u"La nuova cartella dei dati sarà usata al prossimo avvio di Brisella.");
inline constexpr QStringView kDefaultDataFolderSavedMessage =
    QStringView(u"La cartella predefinita dei dati sarà usata al prossimo avvio di Brisella.");

// Where the program's own files that an installation ships (the first password file, the user
// guide) may be found besides the data folder: the folder a package installs them into,
// share/brisella beside the executable's bin folder.
QString installedShareFolder(const QString &executableFolder);

// The first password file to copy into a data folder that has none: the one beside the
// executable, else the installed one, else the program's own copy (a resource path).
QStringList firstPasswordFileCandidates(const QString &executableFolder);
inline constexpr QStringView kFirstPasswordResource = QStringView(u":/firstrun/unins000.dll");

// Gives a data folder without a password file the first one: a copy of the first candidate
// that can be read. Anything already there under that name is never replaced, also when
// another till puts it there at the same moment. True when the folder holds a password file
// afterwards.
bool placeFirstPasswordFile(const QString &folder, const QStringList &candidates);

// One name per user and data folder, the same for every path that leads to the same folder
// (links, "..", a trailing "/"): the running program listens under it, so that a second start on
// the same folder by the same user finds it. Other users and other folders get other names.
QString dataFolderInstanceKey(const QString &folder, const QString &user);

} // namespace brisella
