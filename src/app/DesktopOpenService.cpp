/*
 * Turns the target into a URL with openTargetUrl and opens it only when valid and non-empty.
 */
#include "app/DesktopOpenService.h"

#include "core/OpenTarget.h"

#include <QDesktopServices>

namespace brisella {

void DesktopOpenService::open(const QString &target)
{
    const QUrl url = openTargetUrl(target);
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace brisella
