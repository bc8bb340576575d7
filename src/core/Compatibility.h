#pragma once

#include <QString>
#include <QStringList>

// The routines other documents of the program name, kept callable under those names. Each is a
// thin call into the typed code that does the work; new code calls the typed code directly.
namespace brisella {

// The archive's file names, newest first: listArchiveNames(programFolder, ArchiveListing::NewestFirst).
QStringList ListArchiveFiles(const QString &programFolder);

} // namespace brisella
