#pragma once

#include <QString>

namespace brisella {

// The one gateway to the operating system's "open": web addresses, mailto: addresses and
// documents. It returns at once and never reports whether anything opened.
class OpenService
{
public:
    virtual ~OpenService() = default;
    virtual void open(const QString &target) = 0;
};

} // namespace brisella
