// Work ahead of the main thread: it runs on a thread of its own, below the
// caller's priority and away from the caller's processor.
#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "ui/ahead_thread.h"

namespace pitboard::uitest {

class AheadThreadTest final : public QObject {
  Q_OBJECT

 private slots:
  void runsTheWorkOnAThreadOfItsOwn() {
    std::atomic<bool> ran = false;
    std::thread::id worker;
    ui::AheadWork work([&] {
      worker = std::this_thread::get_id();
      ran = true;
    });
    work.Wait();
    QVERIFY(ran);
    QVERIFY(worker != std::this_thread::get_id());
  }

#ifdef __linux__
  // The caller on two processors: the thread may use only the one the
  // caller was not on, and runs there.
  void keepsOffTheCallersProcessor() {
    cpu_set_t before;
    QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
    if (CPU_COUNT(&before) < 2) QSKIP("needs two processors");
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, found = 0; cpu < CPU_SETSIZE && found < 2; ++cpu) {
      if (CPU_ISSET(cpu, &before)) {
        CPU_SET(cpu, &two);
        ++found;
      }
    }
    QCOMPARE(sched_setaffinity(0, sizeof two, &two), 0);

    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int ranOn = -1;
    ui::AheadWork work([&] {
      // The move happens as the thread starts; wait until it is done.
      for (int tries = 0; tries < 1000; ++tries) {
        sched_getaffinity(0, sizeof allowed, &allowed);
        if (CPU_COUNT(&allowed) == 1) break;
        std::this_thread::yield();
      }
      ranOn = sched_getcpu();
    });
    work.Wait();
    sched_setaffinity(0, sizeof before, &before);

    QCOMPARE(CPU_COUNT(&allowed), 1);
    cpu_set_t within;
    CPU_AND(&within, &allowed, &two);
    QCOMPARE(CPU_COUNT(&within), 1);
    QVERIFY(CPU_ISSET(ranOn, &allowed));
  }

  // Ten steps below a caller that itself runs below the usual priority.
  void runsBelowTheCallersPriority() {
    int caller = 0;
    int worker = 0;
    std::thread([&] {
      const auto self = static_cast<id_t>(gettid());
      setpriority(PRIO_PROCESS, self, 5);
      caller = getpriority(PRIO_PROCESS, self);
      const ui::AheadWork work(
          [&] { worker = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
    }).join();
    if (caller >= 19) QSKIP("the caller already runs at the lowest priority");
    QCOMPARE(worker, std::min(caller + 10, 19));
  }

  // Work like the caller: a thread that it starts, as Qt's D-Bus thread,
  // runs at the caller's priority and may use every processor the caller
  // may, not those of a thread below it.
  void startsThreadsLikeTheCallersOnAThreadLikeTheCaller() {
    int caller = 0;
    int started = 0;
    cpu_set_t callers;
    cpu_set_t startedOn;
    CPU_ZERO(&callers);
    CPU_ZERO(&startedOn);
    std::thread([&] {
      const auto self = static_cast<id_t>(gettid());
      setpriority(PRIO_PROCESS, self, 5);
      caller = getpriority(PRIO_PROCESS, self);
      sched_getaffinity(0, sizeof callers, &callers);
      const ui::AheadWork work(
          [&] {
            std::thread([&] {
              started = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
              sched_getaffinity(0, sizeof startedOn, &startedOn);
            }).join();
          },
          ui::AheadThread::kLikeCaller);
    }).join();
    QCOMPARE(started, caller);
    QVERIFY(CPU_EQUAL(&startedOn, &callers));
  }
#endif
};

}  // namespace pitboard::uitest

QTEST_GUILESS_MAIN(pitboard::uitest::AheadThreadTest)
#include "ahead_thread_test.moc"
