#pragma once

#include "services/OpenService.h"

namespace brisella {

// Hands addresses and documents to the desktop's default programs (xdg-open on Linux, the
// shell on Windows). The call returns at once; a failure shows nothing of ours.
class DesktopOpenService final : public OpenService
{
public:
    void open(const QString &target) override;
};

} // namespace brisella
