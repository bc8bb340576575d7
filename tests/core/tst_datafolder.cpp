/*
 * Checks how a run picks its data folder and the helpers around that choice. chooseDataFolder is
 * pure: it takes the command-line folder, the saved setting and whether its folder exists, the
 * executable's folder and whether it is writable, and the per-user data folder. It returns the
 * folder with a trailing slash, which source won, and any warning text. Other tests work on real
 * files in a QTemporaryDir, using the writeBytes and readBytes support helpers. They cover the
 * write-permission check, reading and saving the setting in Brisella.ini, the survey of a
 * candidate folder, placing the first password file, locating installed files and the per-folder
 * instance key.
 */
#include "core/DataFolder.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace brisella;
using namespace Qt::StringLiterals;

// Lets the enum serve as a QTest column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(brisella::DataFolderSource)

namespace {

// Passed to chooseDataFolder as the per-user data folder; rows that fall back to it expect it with
// '/' appended.
const QString kUserData = u"/home/anna/.local/share/Brisella"_s;

// Includes hidden and system entries and sorts them, so a leftover probe or dotfile shows up when
// compared with the expected list.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// Which folder a run keeps its data in, the user's setting that chooses it, and what a
// folder offered for it holds.
class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns follow the field order of the struct passed to chooseDataFolder, followed by the
    // three expected results.
    void choice_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("settingExists");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<DataFolderSource>("source");
        QTest::addColumn<bool>("warns");

        const QString portable = u"/home/anna/Brisella"_s;
        // A writable program folder outside the system paths, with no setting, is used as is, with
        // a trailing slash added.
        QTest::newRow("portable folder") << QString() << QString() << false << portable << true << portable + u'/'
                                         << DataFolderSource::ProgramFolder << false;
        QTest::newRow("read-only program folder") << QString() << QString() << false << portable << false
                                                  << kUserData + u'/' << DataFolderSource::UserDataFolder << false;
        QTest::newRow("installed in /usr/bin") << QString() << QString() << false << u"/usr/bin"_s << false
                                               << kUserData + u'/' << DataFolderSource::UserDataFolder << false;
        // Being under /usr decides before writability does: even a writable /usr/bin falls back to
        // the user data folder.
        QTest::newRow("root's writable /usr/bin is still installed")
            << QString() << QString() << false << u"/usr/bin"_s << true << kUserData + u'/'
            << DataFolderSource::UserDataFolder << false;
        QTest::newRow("/usr/local/bin is installed too")
            << QString() << QString() << false << u"/usr/local/bin"_s << true << kUserData + u'/'
            << DataFolderSource::UserDataFolder << false;
        // "/usrdata/cassa" is not treated as under /usr, so the match is on whole path components,
        // not on the string prefix "/usr".
        QTest::newRow("a folder only named like /usr")
            << QString() << QString() << false << u"/usrdata/cassa"_s << true << u"/usrdata/cassa/"_s
            << DataFolderSource::ProgramFolder << false;
        // A setting whose folder exists wins over both program folder and user data folder; the
        // blank inside the name is kept.
        QTest::newRow("setting") << QString() << u"/srv/cassa condivisa"_s << true << u"/usr/bin"_s << false
                                 << u"/srv/cassa condivisa/"_s << DataFolderSource::Setting << false;
        // The setting already ends in '/', and the result does not get a second one; it also wins
        // over a usable program folder.
        QTest::newRow("setting over a portable folder")
            << QString() << u"/mnt/rete/cassa/"_s << true << portable << true << u"/mnt/rete/cassa/"_s
            << DataFolderSource::Setting << false;
        // A setting of only blanks counts as no setting: no warning, and the choice falls through
        // to the program folder.
        QTest::newRow("blank setting") << QString() << u"   "_s << false << portable << true << portable + u'/'
                                       << DataFolderSource::ProgramFolder << false;
        // The command line wins even over a setting whose folder exists, and it never warns.
        QTest::newRow("--folder over the setting")
            << u"/tmp/prova"_s << u"/srv/cassa"_s << true << u"/usr/bin"_s << false << u"/tmp/prova/"_s
            << DataFolderSource::CommandLine << false;
        // A setting naming a missing folder is skipped, and the folder is chosen as if there were
        // no setting, but the user is warned.
        QTest::newRow("setting whose folder is missing, installed")
            << QString() << u"/mnt/rete/cassa"_s << false << u"/usr/bin"_s << false << kUserData + u'/'
            << DataFolderSource::UserDataFolder << true;
        QTest::newRow("setting whose folder is missing, portable")
            << QString() << u"/mnt/rete/cassa"_s << false << portable << true << portable + u'/'
            << DataFolderSource::ProgramFolder << true;
        // A relative setting is refused even though its folder exists, falling back to the program
        // folder with a warning.
        QTest::newRow("relative setting") << QString() << u"cassa"_s << true << portable << true << portable + u'/'
                                          << DataFolderSource::ProgramFolder << true;
    }
    void choice()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, setting);
        QFETCH(bool, settingExists);
        QFETCH(QString, executable);
        QFETCH(bool, writable);
        QFETCH(QString, folder);
        QFETCH(DataFolderSource, source);
        QFETCH(bool, warns);

        // Brace order matches the struct: command line, setting, whether it exists, executable
        // folder, writable flag, user data folder.
        const DataFolderChoice choice =
            chooseDataFolder({commandLine, setting, settingExists, executable, writable, kUserData});
        QCOMPARE(choice.folder, folder);
        QCOMPARE(choice.source, source);
        // A warning appears exactly in the rows marked warns.
        QCOMPARE(!choice.warning.isEmpty(), warns);
        if (warns) {
            // Names the folder asked for and the one used instead, as the user wrote and sees them.
            QVERIFY2(choice.warning.contains(u":\n"_s + setting + u'\n'), qPrintable(choice.warning));
            // The chosen folder ends in '/', and chopped(1) removes it because the message shows
            // the folder without that slash, as the user sees it.
            QVERIFY2(choice.warning.contains(u":\n"_s + folder.chopped(1) + u"\n"_s), qPrintable(choice.warning));
            QVERIFY(choice.warning.contains(u"Annulla per chiudere Brisella"_s));
        }
    }

    // Modes are octal permission bits passed straight to chmod.
    void userWritableFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("writable");
        QTest::newRow("the user's own folder") << 0755 << true;
        QTest::newRow("made read-only for everyone, root included") << 0555 << false;
    }
    void userWritableFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, writable);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"bin"_s);
        QVERIFY(QDir().mkdir(folder));
        const QByteArray path = QFile::encodeName(folder);
        // Permissions are set with chmod on the encoded path, so a folder name outside ASCII would
        // still reach the system call correctly.
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        QCOMPARE(userMayWriteFolder(folder), writable);
        // Restores owner write permission so QTemporaryDir can delete the folder afterwards.
        QCOMPARE(::chmod(path.constData(), 0700), 0);
        // A path that does not exist is reported as not writable.
        QVERIFY(!userMayWriteFolder(dir.filePath(u"none"_s)));
    }

    // Each row gives the file's bytes before the save (empty means no file), the folder chosen and
    // the exact bytes expected after.
    void settingRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("after");
        // The UTF-8 byte order mark, which a newly created file is expected to start with.
        const QByteArray bom("\xEF\xBB\xBF");
        // The file and its .config/Brisella folder do not exist yet; the save creates both, writes
        // CR LF line ends and drops the folder's trailing slash.
        QTest::newRow("new file, in a folder not yet made")
            << QByteArray() << u"/srv/cassa condivisa/"_s
            << bom + "[Brisella]\r\nCartella dati=/srv/cassa condivisa\r\n";
        // The expected bytes are the UTF-8 form of the name, after the byte order mark.
        QTest::newRow("any character a folder name may hold")
            << QByteArray() << u"/mnt/Cassa Tōkyō 東京 €"_s
            << bom + "[Brisella]\r\nCartella dati=/mnt/Cassa T\xC5\x8Dky\xC5\x8D \xE6\x9D\xB1\xE4\xBA\xAC \xE2\x82\xAC\r\n";
        // An existing file without the byte order mark keeps its other sections and gains no mark;
        // only the value changes.
        QTest::newRow("other lines stay, the old value goes")
            << QByteArray("[Altro]\r\nChiave=1\r\n[Brisella]\r\nCartella dati=/vecchia\r\n") << u"/nuova"_s
            << QByteArray("[Altro]\r\nChiave=1\r\n[Brisella]\r\nCartella dati=/nuova\r\n");
    }
    void settingRoundTrip()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, after);
        QTemporaryDir home;
        const QString config = home.filePath(u".config/Brisella"_s);
        // For the fresh-file rows nothing is written, so the config folder itself is missing when
        // the save runs.
        if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(config));
            QVERIFY(writeBytes(config + u"/Brisella.ini"_s, before));
        }
        // The only row with a file before the save holds "/vecchia", so that is the value read
        // back for it.
        QCOMPARE(readDataFolderSetting(config), before.isEmpty() ? QString() : u"/vecchia"_s);

        // The save returns an error text, and an empty string means success.
        QCOMPARE(saveDataFolderSetting(config, chosen), QString());
        QCOMPARE(readBytes(config + u"/Brisella.ini"_s), after);
        // A '/' is appended on both sides because both the stored value and cleanPath drop it:
        // "/srv/cassa condivisa/" becomes "/srv/cassa condivisa" in each, and both gain the slash
        // again.
        QCOMPARE(readDataFolderSetting(config) + u'/', QDir::cleanPath(chosen) + u'/');
    }

    // A name the file cannot hold is refused before anything is written, and a value that
    // would add lines of its own never reaches the file.
    void settingRefusals()
    {
        QTemporaryDir home;
        const QString config = home.path();
        // No byte order mark, which is the file form that refuses the name on the next line.
        const QByteArray windows1252("[Brisella]\r\nCartella dati=/vecchia\r\n");
        QVERIFY(writeBytes(config + u"/Brisella.ini"_s, windows1252));
        // The refusal text contains "non può contenere".
        QVERIFY(saveDataFolderSetting(config, u"/mnt/東京"_s).contains(u"non può contenere"_s));
        // A value holding a line break and a section header is refused.
        QVERIFY(!saveDataFolderSetting(config, u"/mnt/a\n[Accesso]"_s).isEmpty());
        // After both refusals the file is byte for byte as before.
        QCOMPARE(readBytes(config + u"/Brisella.ini"_s), windows1252);
        // An empty config folder is refused with an error text.
        QVERIFY(!saveDataFolderSetting(QString(), u"/srv"_s).isEmpty());
    }

    // Every listed file is created holding "x" before the survey runs.
    void survey_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QStringList()
                               << u"La cartella è vuota: Brisella vi creerà i suoi file, con la password iniziale."_s;
        // Two Listino_*.lst files count as price lists, and two Comanda ... .eur files as archived
        // orders. Elenco_Tavoli.lst is the table list, not a price list. unins000.dll present
        // means no password sentence, and appunti.txt is not counted.
        QTest::newRow("a till's folder") << QStringList{
            u"Listino_Primi.lst"_s,
            u"Listino_Pizze.lst"_s,
            u"Elenco_Tavoli.lst"_s,
            u"unins000.dll"_s,
            u"Comanda al tavolo 1 del giorno 15.12.2026 alle ore 20.05.42.eur"_s,
            u"Comanda al tavolo 2 del giorno 15.12.2026 alle ore 20.06.00.eur"_s,
            u"appunti.txt"_s} << u"La cartella contiene 2 listini, 2 comande in archivio e l'elenco dei tavoli."_s;
        // Counts of one take the singular ("1 listino", "1 comanda"), and a missing table list
        // reads "nessun elenco dei tavoli". Without unins000.dll a sentence about the missing
        // password is added.
        QTest::newRow("one of each, no password")
            << QStringList{u"Listino_Dessert.lst"_s,
                           u"Comanda al tavolo 1 del giorno 15.12.2026 alle ore 20.05.42.eur"_s}
            << u"La cartella contiene 1 listino, 1 comanda in archivio e nessun elenco dei tavoli. Non ha ancora "
               "una password: Brisella le darà quella iniziale, benvenutocassa."_s;
    }
    // What the folder holds, counted, and the probe that proved it writable is gone again.
    void survey()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        QTemporaryDir dir;
        for (const QString &name : files)
            QVERIFY(writeBytes(dir.filePath(name), "x"));
        // Every row here is a usable folder; only the text differs.
        const DataFolderSurvey survey = surveyDataFolder(dir.path());
        QCOMPARE(survey.verdict, DataFolderSurvey::Verdict::Usable);
        QCOMPARE(dataFolderSurveyText(survey), text);
        QStringList expected = files;
        expected.sort();
        // The folder holds exactly the created files after the survey, so the probe used to test
        // writing has been removed.
        QCOMPARE(entries(dir.path()), expected);
    }

    void unusableFolders()
    {
        QTemporaryDir dir;
        // A missing path and a path that is a plain file get their own verdicts before any write
        // is tried.
        QCOMPARE(surveyDataFolder(dir.filePath(u"manca"_s)).verdict, DataFolderSurvey::Verdict::Missing);
        QVERIFY(writeBytes(dir.filePath(u"file"_s), "x"));
        QCOMPARE(surveyDataFolder(dir.filePath(u"file"_s)).verdict, DataFolderSurvey::Verdict::NotAFolder);

        const QString locked = dir.filePath(u"bloccata"_s);
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(writeBytes(locked + u"/Listino_Primi.lst"_s, "x"));
        ReadOnlyFolder readOnly(locked);
        // The read-only case only makes sense when the helper could really lock the folder for
        // this process; otherwise the rest is skipped.
        if (!readOnly.active())
            QSKIP("this process can write into a read-only folder here");
        const DataFolderSurvey survey = surveyDataFolder(locked);
        QCOMPARE(survey.verdict, DataFolderSurvey::Verdict::NotWritable);
        QVERIFY(dataFolderSurveyText(survey).startsWith(u"Brisella non può scrivere in questa cartella"_s));
        // The failed write attempt left nothing behind and removed nothing.
        QCOMPARE(entries(locked), QStringList{u"Listino_Primi.lst"_s});
    }

    // Each row gives an existing unins000.dll in the data folder (empty means none), candidate
    // names under the installation folder, the bytes expected after and the return value.
    void firstPasswordFile_data()
    {
        QTest::addColumn<QByteArray>("there");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("placed");
        // "manca" does not exist, so "installata" is copied and "propria" is never reached.
        QTest::newRow("the first candidate there is copied")
            << QByteArray() << QStringList{u"manca"_s, u"installata"_s, u"propria"_s} << QByteArray("installata")
            << true;
        // An existing file is left unchanged, and the call still reports success.
        QTest::newRow("an existing file is never replaced")
            << QByteArray("[Accesso]\r\nValore=ABCD\r\n") << QStringList{u"installata"_s}
            << QByteArray("[Accesso]\r\nValore=ABCD\r\n") << true;
        // Nothing is copied and false is returned; readBytes yields "<missing>" when there is no
        // file.
        QTest::newRow("no candidate can be read")
            << QByteArray() << QStringList{u"manca"_s} << QByteArray("<missing>") << false;
    }
    void firstPasswordFile()
    {
        QFETCH(QByteArray, there);
        QFETCH(QStringList, candidates);
        QFETCH(QByteArray, after);
        QFETCH(bool, placed);
        QTemporaryDir installation;
        QTemporaryDir data;
        // Each candidate file holds its own name as bytes, so the copy shows which one was taken.
        for (const QString &name : {u"installata"_s, u"propria"_s})
            QVERIFY(writeBytes(installation.filePath(name), name.toUtf8()));
        if (!there.isEmpty())
            QVERIFY(writeBytes(data.filePath(u"unins000.dll"_s), there));
        QStringList paths;
        for (const QString &name : candidates)
            paths.append(installation.filePath(name));

        // Candidates are full paths and are tried in list order.
        QCOMPARE(placeFirstPasswordFile(data.path(), paths), placed);
        QCOMPARE(readBytes(data.filePath(u"unins000.dll"_s)), after);
    }

    // The packaged first password file sits in share/brisella beside the bin folder.
    void installedFiles()
    {
        // The share folder is the bin folder's parent plus share/brisella, with a trailing slash.
        QCOMPARE(installedShareFolder(u"/usr/bin"_s), u"/usr/share/brisella/"_s);
        // Order of the search: beside the executable, then the installed share folder, then the Qt
        // resource path; the trailing slash on the input is not doubled.
        QCOMPARE(firstPasswordFileCandidates(u"/opt/brisella/bin/"_s),
                 QStringList({u"/opt/brisella/bin/unins000.dll"_s, u"/opt/brisella/share/brisella/unins000.dll"_s,
                              u":/firstrun/unins000.dll"_s}));
    }

    // Every way of naming one folder gives one key; another folder or another user another.
    void instanceKey()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"cassa"_s);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir().mkdir(dir.filePath(u"altra"_s)));
        // A symbolic link to the folder, one of the spellings that must map to the same key.
        QVERIFY(QFile::link(folder, dir.filePath(u"collegamento"_s)));
        const QString key = dataFolderInstanceKey(folder, u"anna"_s);
        QVERIFY(key.startsWith(u"brisella-"_s));
        // A trailing slash, a symbolic link and a ".." detour all resolve to the same folder and
        // so to the same key.
        for (const QString &same : {folder + u'/', dir.filePath(u"collegamento"_s), dir.filePath(u"altra/../cassa/"_s)})
            QCOMPARE(dataFolderInstanceKey(same, u"anna"_s), key);
        // A different folder gives a different key, and so does a different user name for the same
        // folder.
        QVERIFY(dataFolderInstanceKey(dir.filePath(u"altra"_s), u"anna"_s) != key);
        QVERIFY(dataFolderInstanceKey(folder, u"marco"_s) != key);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
