/*
 * Gives Clock users the real local time, read from Qt.
 */
#pragma once

#include "services/Clock.h"

namespace brisella {

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace brisella
