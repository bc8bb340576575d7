#pragma once

#include <QtGlobal>

#include <functional>

namespace brisella {

// How a long reading (the takings of a year, a search over the whole archive) is followed and
// stopped from the thread that asked for it. The reader asks cancelled() before each file and
// reports its progress after each; both are called from the reading thread, and either
// function may be empty when nobody follows the reading.
struct JobControl
{
    std::function<bool()> isCancelled;
    std::function<void(qsizetype done, qsizetype total)> progress;

    bool cancelled() const { return isCancelled && isCancelled(); }
    void report(qsizetype done, qsizetype total) const
    {
        if (progress)
            progress(done, total);
    }
};

} // namespace brisella
