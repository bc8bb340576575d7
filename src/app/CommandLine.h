#pragma once

#include <QString>
#include <QStringList>

namespace brisella {

struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    Action action = Action::Run;
    // The folder given with "--folder", absolute with its trailing "/"; empty when none was
    // given and the run chooses its data folder itself.
    QString programFolder;
    // The error text (Error only), in Italian, one line.
    QString error;
};

// Reads the arguments (the first is the program itself). A "--folder" that does not exist
// is an error: silently starting on an empty folder would look like a lost installation.
CommandLine parseCommandLine(const QStringList &arguments);

// The text printed for "--help".
QString commandLineHelpText();

} // namespace brisella
