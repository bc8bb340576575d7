#pragma once

#include <QDateTime>

namespace brisella {

// The current local date and time, replaceable so that order stamps are testable.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace brisella
