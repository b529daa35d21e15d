// The worker pool: tasks run in queue order on the workers, Stop waits for
// the running task and drops the queued ones, and a pool ends cleanly
// however it is left. The dispatcher hands over once per half second, so
// each test queues only a few tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "util/thread_pool.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// What the tasks of one test did, in order.
struct Log {
  std::mutex mutex;
  std::vector<std::string> entries;
  std::vector<std::thread::id> threads;

  size_t Size() {
    std::lock_guard<std::mutex> lock(mutex);
    return entries.size();
  }
};

// A task's argument: its log and its name.
struct Job {
  Log* log;
  std::string name;
};

void RecordJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  std::lock_guard<std::mutex> lock(job->log->mutex);
  job->log->entries.push_back(job->name);
  job->log->threads.push_back(std::this_thread::get_id());
}

bool Eventually(const std::function<bool()>& done) { return wxtest::PumpUntil(done, std::chrono::seconds(10)); }

TEST(RwThreadPool, RunsTasksInQueueOrderOnItsWorkers) {
  Log log;
  Job first{&log, "first"};
  Job second{&log, "second"};
  RwThreadPool pool(1);
  pool.AddTask(&RecordJob, &first);
  pool.AddTask(&RecordJob, &second);
  pool.Start();
  ASSERT_TRUE(Eventually([&log] { return log.Size() == 2; }));
  pool.Stop();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"first", "second"}));
  EXPECT_NE(log.threads[0], std::this_thread::get_id());
  EXPECT_EQ(log.threads[0], log.threads[1]);
}

// A task that Stop must wait for: it runs on until Stop has begun, and then
// a little longer, so that a Stop that did not wait for its workers would
// return before it ends.
struct Holder {
  std::atomic<bool> started{false};
  std::atomic<bool> stopping{false};
  std::atomic<bool> finished{false};
};

void HoldUntilStopping(void* argument) {
  auto* holder = static_cast<Holder*>(argument);
  holder->started = true;
  while (!holder->stopping) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  holder->finished = true;
}

TEST(RwThreadPool, StopWaitsForTheRunningTask) {
  Holder holder;
  RwThreadPool pool(1);
  pool.AddTask(&HoldUntilStopping, &holder);
  pool.Start();
  ASSERT_TRUE(Eventually([&holder] { return holder.started.load(); }));
  bool finishedWhenStopReturned = false;
  std::thread stopper([&] {
    holder.stopping = true;  // the signal, given as Stop begins
    pool.Stop();
    finishedWhenStopReturned = holder.finished;
  });
  stopper.join();
  EXPECT_TRUE(finishedWhenStopReturned);
}

TEST(RwThreadPool, StopDropsQueuedTasksUnrunAndMayComeTwice) {
  Log log;
  Job jobs[] = {{&log, "a"}, {&log, "b"}, {&log, "c"}};
  RwThreadPool pool(0);  // no worker ever takes a task
  pool.Start();
  for (Job& job : jobs) pool.AddTask(&RecordJob, &job);
  pool.Stop();
  pool.Stop();
  EXPECT_TRUE(log.entries.empty());
}

TEST(RwThreadPool, DestructionStopsAPoolLeftRunning) {
  Log log;
  Job jobs[] = {{&log, "a"}, {&log, "b"}};
  {
    RwThreadPool started(2);
    started.Start();
    for (Job& job : jobs) started.AddTask(&RecordJob, &job);
    RwThreadPool neverStarted(2);
    neverStarted.AddTask(&RecordJob, &jobs[0]);
  }
  // Whatever the dispatcher handed out ran once.
  std::sort(log.entries.begin(), log.entries.end());
  EXPECT_EQ(std::adjacent_find(log.entries.begin(), log.entries.end()), log.entries.end());
}

}  // namespace
}  // namespace app
