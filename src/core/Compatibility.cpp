#include "core/Compatibility.h"

#include "core/ArchiveListing.h"

namespace brisella {

QStringList ListArchiveFiles(const QString &programFolder)
{
    return listArchiveNames(programFolder, ArchiveListing::NewestFirst);
}

} // namespace brisella
