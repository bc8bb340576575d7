#pragma once

#include <QString>

namespace brisella {

// The program's version ("1.0.0"), as the build was configured: the project's one version.
inline QString programVersion()
{
    return QStringLiteral(BRISELLA_VERSION);
}

} // namespace brisella
