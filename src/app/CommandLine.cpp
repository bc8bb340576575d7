/*
 * Turns the program's arguments into a CommandLine and supplies the help text. The checks run in a
 * fixed order: a parse failure, then help, then version, then stray arguments, then the folder, so
 * "-h" answers even when other arguments are wrong. When nothing fails and no folder is given, the
 * result keeps its defaults: action Run and an empty programFolder.
 */
#include "app/CommandLine.h"

#include "core/Conventions.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace brisella {

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Lets "-folder" and "-help" be read as the long options rather than as bundles of single
    // letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Naming a value makes "--folder" require one, so a missing value is a parse failure.
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("cartella"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(folderOption);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        // A failure without unknown names is reported as the missing folder; of several unknown
        // options, only the first is named.
        result.error = unknown.isEmpty() ? QStringLiteral("Manca la cartella dopo --folder.")
                                         : QStringLiteral("Opzione sconosciuta: %1").arg(unknown.constFirst());
        return result;
    }
    if (parser.isSet(helpOption)) {
        result.action = CommandLine::Action::ShowHelp;
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    // Any positional argument is refused, even next to a valid folder.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.error = QStringLiteral("Argomento non previsto: %1").arg(parser.positionalArguments().constFirst());
        return result;
    }

    if (parser.isSet(folderOption)) {
        const QString folder = parser.value(folderOption);
        // An empty value, as in "--folder=", and a path that is a file or does not exist are both
        // refused.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            result.action = CommandLine::Action::Error;
            result.error = QStringLiteral("La cartella indicata non esiste: %1").arg(folder);
            return result;
        }
        // Only an existing directory reaches here, so the run never starts on a folder that is not
        // there.
        result.programFolder = programFolderPath(folder);
    }
    return result;
}

QString commandLineHelpText()
{
    return QStringLiteral("Uso: brisella [--folder CARTELLA]\n"
                          "\n"
                          "Brisella, la cassa per ristoranti, trattorie e pizzerie: comande al tavolo,\n"
                          "listini prezzi, archivio delle comande, stampa e invio in cucina con WhatsApp.\n"
                          "\n"
                          "Opzioni:\n"
                          "  --folder CARTELLA  usa CARTELLA come cartella dei dati (listini, elenco dei\n"
                          "                     tavoli, archivio, impostazioni e password) per questo avvio\n"
                          "  -h, --help         mostra questo aiuto ed esce\n"
                          "  -v, --version      mostra la versione ed esce\n"
                          "\n"
                          "La cartella dei dati, senza --folder, è quella scelta in Informazioni >\n"
                          "Cartella dei dati; altrimenti quella in cui si trova brisella, se è una copia\n"
                          "portatile in cui si può scrivere; altrimenti ~/.local/share/Brisella.\n"
                          "La schermata Informazioni mostra quella in uso.\n"
                          "\n"
                          "Copia di sicurezza: chiudere Brisella e copiare l'intera cartella dei dati su\n"
                          "una chiavetta USB o un disco esterno.\n");
}

} // namespace brisella
