/*
 * Tests a BackgroundJob that runs a function away from the owner's thread and hands its result and
 * progress back on the owner's thread. Each test starts a job on a stack-owned QObject and checks
 * what comes back. It covers the result, progress pairs in order, nothing after cancel(), only the
 * newer job's value after a second start(), and a worker that has already ended once the job
 * object is gone. CancellableWork supplies work that loops until cancelled. It also has a
 * semaphore that the test acquires before acting, so cancel or replacement always meets work that
 * is running.
 */
#include "screens/widgets/BackgroundJob.h"

#include <QObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

using namespace brisella;

namespace {

// Work that runs until it is cancelled, and says so: started once it runs, ended with what it
// saw when it stops.
struct CancellableWork
{
    // The lambda captures the three flags as shared pointers by copy, so the worker thread and the
    // test read the same objects whichever of them lets go last.
    std::shared_ptr<QSemaphore> started = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<bool>> sawCancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    std::function<int(const JobControl &)> work(int result) const
    {
        return [started = started, sawCancel = sawCancel, ended = ended, result](const JobControl &control) {
            started->release();
            // Polls once a millisecond; only cancellation ends the loop, so the result is returned
            // only after a cancel.
            while (!control.cancelled())
                QThread::msleep(1);
            sawCancel->store(true);
            ended->store(true);
            return result;
        };
    }
};

} // namespace

class TestBackgroundJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultAndProgressComeBackOnTheOwnersThread()
    {
        QObject owner;
        BackgroundJob<QList<qsizetype>> job(&owner);
        constexpr qsizetype kFiles = 200;
        std::optional<QList<qsizetype>> result;
        QThread *resultThread = nullptr;
        QList<std::pair<qsizetype, qsizetype>> progress;
        bool progressOnOwnerThread = true;
        job.start(
            [](const JobControl &control) {
                // The worker's own thread address goes in as the first element so the test can
                // tell where the work ran; the 200 indices follow, 201 elements in all.
                QList<qsizetype> seen{reinterpret_cast<qsizetype>(QThread::currentThread())};
                for (qsizetype i = 1; i <= kFiles; ++i) {
                    if (control.cancelled())
                        break;
                    control.report(i, kFiles);
                    seen.append(i);
                }
                return seen;
            },
            [&](QList<qsizetype> done) {
                resultThread = QThread::currentThread();
                result = std::move(done);
            },
            [&](qsizetype done, qsizetype total) {
                // Stays true only if every progress callback ran on the owner's thread.
                progressOnOwnerThread = progressOnOwnerThread && QThread::currentThread() == owner.thread();
                progress.append({done, total});
            });
        QVERIFY(job.isRunning());
        QTRY_VERIFY(result.has_value());
        QVERIFY(!job.isRunning());
        QCOMPARE(resultThread, owner.thread());
        QVERIFY(result->first() != reinterpret_cast<qsizetype>(owner.thread()));
        QCOMPARE(result->size(), kFiles + 1);
        QVERIFY(progressOnOwnerThread);
        QVERIFY(!progress.isEmpty());
        // Progress never goes back, and the last report the owner sees is the whole.
        for (qsizetype i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i].first >= progress[i - 1].first);
        // QTRY_ tolerates progress reports that arrive after the result; the final pair must be
        // (200, 200).
        QTRY_COMPARE(progress.last(), std::make_pair(kFiles, kFiles));
    }

    void aCancelledJobStopsAndDeliversNothing()
    {
        QObject owner;
        BackgroundJob<int> job(&owner);
        CancellableWork work;
        bool delivered = false;
        job.start(work.work(1), [&delivered](int) { delivered = true; });
        // Waits up to 10 s for the worker to start, so cancel() meets a running loop rather than a
        // job not yet begun.
        QVERIFY(work.started->tryAcquire(1, 10000));
        job.cancel();
        // isRunning() is already false when cancel() returns, before the worker has noticed and
        // ended.
        QVERIFY(!job.isRunning());
        QTRY_VERIFY(work.ended->load());
        QVERIFY(work.sawCancel->load());
        // Whatever the pool still had to say about it is gone through the owner's events.
        QTest::qWait(50);
        QVERIFY(!delivered);
    }

    void startingAgainReplacesTheRunningJob()
    {
        QObject owner;
        BackgroundJob<int> job(&owner);
        CancellableWork first;
        QList<int> delivered;
        job.start(first.work(1), [&delivered](int value) { delivered.append(value); });
        QVERIFY(first.started->tryAcquire(1, 10000));
        // The second start() replaces the first while it still loops; only 2 may be delivered, and
        // the first work must still see its cancellation and end.
        job.start([](const JobControl &) { return 2; }, [&delivered](int value) { delivered.append(value); });
        QTRY_COMPARE(delivered, QList<int>{2});
        QTRY_VERIFY(first.ended->load());
        QTest::qWait(50);
        QCOMPARE(delivered, QList<int>{2});
    }

    void noJobOutlivesItsHelper()
    {
        CancellableWork work;
        {
            QObject owner;
            BackgroundJob<int> job(&owner);
            job.start(work.work(1), [](int) { QFAIL("a result after the helper went"); });
            QVERIFY(work.started->tryAcquire(1, 10000));
        }
        // Plain QVERIFY, not QTRY: leaving the block destroyed the job, and the worker must
        // already have ended by then.
        QVERIFY(work.ended->load());
        QVERIFY(work.sawCancel->load());
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBackgroundJob)
#include "tst_backgroundjob.moc"
