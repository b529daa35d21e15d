// Task threads and their bookkeeping: where each hook runs, what a failed
// start leaves behind, and the payloads that events carry.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <memory>
#include <thread>

#include "domain/domain_ib.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "util/task_thread.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// What each callback saw.
struct Trace {
  std::thread::id started;
  std::thread::id ran;
  std::thread::id ended;
  int runs = 0;
};

void OnStart(Trace* trace) { trace->started = std::this_thread::get_id(); }
void Body(Trace* trace) {
  trace->ran = std::this_thread::get_id();
  ++trace->runs;
}
void OnEnd(Trace* trace) { trace->ended = std::this_thread::get_id(); }

// A record that its task deletes, as the program's tasks do.
struct Counted {
  std::atomic<int>* runs;
};
void CountedBody(Counted* record) {
  ++*record->runs;
  delete record;
}

TEST(TaskThread, HooksRunAroundTheBodyOnTheirThreads) {
  Trace trace;
  auto thread = std::make_unique<TaskThread>(&trace, TaskBody(&Body), TaskBody(&OnStart), TaskBody(&OnEnd));
  EXPECT_EQ(trace.started, std::this_thread::get_id());  // in the constructor already
  ASSERT_TRUE(TaskThread::Launch(thread.get()));
  thread->Wait();
  EXPECT_EQ(trace.runs, 1);
  EXPECT_NE(trace.ran, std::this_thread::get_id());
  EXPECT_EQ(trace.ended, std::thread::id());
  thread.reset();
  EXPECT_EQ(trace.ended, std::this_thread::get_id());
}

TEST(TaskCounter, CountsTasksUntilTheirFinalEvents) {
  TaskCounter tasks;
  std::atomic<int> runs{0};
  ASSERT_TRUE(tasks.Start(new Counted{&runs}, &CountedBody));
  ASSERT_TRUE(tasks.Start(new Counted{&runs}, &CountedBody));
  EXPECT_EQ(tasks.Pending(), 2);
  tasks.End();
  tasks.RequestStop();
  EXPECT_FALSE(tasks.MayDestroy());
  tasks.End();
  EXPECT_TRUE(tasks.MayDestroy());
  tasks.Join();
  EXPECT_EQ(runs, 2);
}

TEST(TaskCounter, AThreadThatCannotStartIsNotCounted) {
  TaskCounter tasks;
  Trace trace;
  // A thread that has run once cannot be started again.
  auto used = std::make_unique<TaskThread>(&trace, TaskBody(&Body));
  ASSERT_TRUE(TaskThread::Launch(used.get()));
  used->Wait();
  EXPECT_FALSE(tasks.Begin(std::move(used)));
  EXPECT_EQ(tasks.Pending(), 0);
  EXPECT_EQ(trace.runs, 1);
}

TEST(TaskCounter, RefusedStartFreesTheRecord) {
  TaskCounter tasks;
  tasks.RequestStop();
  // The leak checker sees the record freed.
  EXPECT_FALSE(tasks.Start(new TaskRecord(), &DomainIB::RunScan));
  EXPECT_TRUE(tasks.MayDestroy());
}

void EndTooOften() {
  TaskCounter tasks;
  tasks.End();
}

TEST(TaskCounter, EndWithoutATaskIsAnError) {
  EXPECT_NONFATAL_FAILURE(EndTooOften(), "never begun");
}

TEST(TaskEvents, PayloadsSurviveTheQueue) {
  wxEvtHandler handler;
  KindList* list = nullptr;
  TaskRecord* record = nullptr;
  wxString range;
  handler.Bind(wxEVT_THREAD, [&](wxThreadEvent& event) {
    if (event.GetId() == ID_THUMB_BATCH) {
      record = BatchRecordOf(event);
      range = event.GetString();
    } else {
      list = KindListOf(event);
    }
  });
  auto* sent = new KindList(KindNote);
  auto* batch = new TaskRecord();
  std::thread worker([&] {
    handler.QueueEvent(NewKindEvent(KindNote, sent));
    handler.QueueEvent(NewBatchEvent(20, 39, batch));
  });
  worker.join();
  ASSERT_TRUE(wxtest::PumpUntil([&] { return record != nullptr; }));
  EXPECT_EQ(list, sent);
  EXPECT_EQ(record, batch);
  EXPECT_EQ(range, "20:39");
  delete sent;
  delete batch;
}

TEST(CompareInts, OrdersAlsoFarApartValues) {
  int low = INT_MIN;
  int high = INT_MAX;
  int zero = 0;
  EXPECT_LT(CompareInts(&low, &high), 0);
  EXPECT_GT(CompareInts(&high, &low), 0);
  EXPECT_EQ(CompareInts(&zero, &zero), 0);
}

}  // namespace
}  // namespace app
