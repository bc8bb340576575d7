#pragma once

#include "core/JobControl.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace brisella {

// One piece of work at a time off the screen's thread, for readings of many files that must
// not freeze the screen: the work runs on Qt's thread pool with a JobControl that reports its
// progress and sees a cancel; its progress and its result come back on the thread of the
// owner, the screen that asked. Starting a new job cancels the one before, whose result is
// then never delivered; a cancelled job stops at its next check. The helper waits, when it
// goes, for every job it started, so no work outlives the screen that holds it.
template <typename Result>
class BackgroundJob
{
public:
    using Work = std::function<Result(const JobControl &control)>;
    using Finished = std::function<void(Result result)>;
    using Progress = std::function<void(qsizetype done, qsizetype total)>;

    // The callbacks run on the owner's thread, and never after the owner is gone.
    explicit BackgroundJob(QObject *owner) : m_owner(owner) {}
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    ~BackgroundJob()
    {
        cancel();
        for (QFuture<Result> &future : m_started)
            future.waitForFinished();
    }

    void start(Work work, Finished finished, Progress progress = {})
    {
        cancel();
        m_started.removeIf([](const QFuture<Result> &future) { return future.isFinished(); });
        QFuture<Result> future = QtConcurrent::run([work = std::move(work)](QPromise<Result> &promise) {
            // The range is sent only when it changes: every range is an event for the owner.
            qsizetype range = -1;
            JobControl control;
            control.isCancelled = [&promise] { return promise.isCanceled(); };
            control.progress = [&promise, &range](qsizetype done, qsizetype total) {
                if (total != range) {
                    range = total;
                    promise.setProgressRange(0, clamped(total));
                }
                promise.setProgressValue(clamped(done));
            };
            Result result = work(control);
            if (!promise.isCanceled())
                promise.addResult(std::move(result));
        });
        auto *watcher = new QFutureWatcher<Result>(m_owner);
        m_watcher = watcher;
        if (progress) {
            QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, watcher,
                             [watcher, progress](int value) { progress(value, watcher->progressMaximum()); });
        }
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [this, watcher, finished = std::move(finished)] {
                             watcher->deleteLater();
                             if (m_watcher != watcher)
                                 return;
                             m_watcher = nullptr;
                             QFuture<Result> done = watcher->future();
                             if (!done.isCanceled() && done.resultCount() > 0)
                                 finished(done.result());
                         });
        watcher->setFuture(future);
        m_started.append(future);
    }

    // The running job stops at its next check; nothing of it reaches the owner any more.
    void cancel()
    {
        if (!m_watcher)
            return;
        QFutureWatcher<Result> *watcher = m_watcher;
        m_watcher = nullptr;
        watcher->disconnect();
        watcher->future().cancel();
        watcher->deleteLater();
    }

    // A job was started and neither finished nor was cancelled.
    bool isRunning() const { return m_watcher != nullptr; }

private:
    static int clamped(qsizetype value)
    {
        return static_cast<int>(std::clamp<qsizetype>(value, 0, std::numeric_limits<int>::max()));
    }

    QObject *m_owner;
    QPointer<QFutureWatcher<Result>> m_watcher;
    // Every job started and not known to have ended, the cancelled ones too.
    QList<QFuture<Result>> m_started;
};

} // namespace brisella
