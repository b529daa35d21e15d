// The scan task on its thread, with a stand-in service: ten kind events in
// the fixed order, each with a complete list, and a safe stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "domain/domain_ib.h"
#include "apptest/scan_receiver.h"
#include "apptest/stand_in_service.h"
#include "util/task_counter.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const std::vector<int> kOrder(DomainIB::kScanOrder.begin(), DomainIB::kScanOrder.end());

class ScanTest : public testing::Test {
 protected:
  ScanTest() {
    device_.entry = service_.entry();
    for (KindCode code = 0; code < Device::kKindCount; ++code) {
      // One item per kind, two for kind 0, so that a list tells its kind.
      service_.SetResult(code, [code] {
        plist_t items = Array({Dict({{"title", Str("item")}})});
        if (code == KindCallHistory) plist_array_append_item(items, Dict({}));
        return items;
      });
    }
  }

  // Starts the scan of device_ as the data-kind screen does.
  bool StartScan() { return app::StartScan(tasks_, device_, receiver_); }

  size_t ListSize(KindCode code) const { return device_.kind_lists[code]->size(); }

  // Declared so that the threads are joined first and the service goes last.
  StandInService service_;
  Device device_;
  ScanReceiver receiver_{device_, &tasks_};
  TaskCounter tasks_;
};

TEST_F(ScanTest, PostsTenKindsInOrderEachWithItsList) {
  ASSERT_TRUE(StartScan());
  EXPECT_EQ(tasks_.Pending(), 1);
  ASSERT_TRUE(wxtest::PumpUntil([this] { return receiver_.Complete(); }));
  EXPECT_EQ(receiver_.ids(), kOrder);
  EXPECT_EQ(ListSize(KindCallHistory), 2u);
  for (KindCode code = 1; code < Device::kKindCount; ++code) EXPECT_EQ(ListSize(code), 1u) << "kind " << code;
  EXPECT_EQ(tasks_.Pending(), 0);
  EXPECT_FALSE(tasks_.MayDestroy());  // no stop was asked for
}

TEST_F(ScanTest, NoResultStillPostsEveryKindEmpty) {
  for (KindCode code = 0; code < Device::kKindCount; ++code) service_.SetResult(code, [] { return plist_t(); });
  ASSERT_TRUE(StartScan());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return receiver_.Complete(); }));
  EXPECT_EQ(receiver_.ids(), kOrder);
  for (KindCode code = 0; code < Device::kKindCount; ++code) EXPECT_EQ(ListSize(code), 0u) << "kind " << code;
}

TEST_F(ScanTest, StopLetsTheKindInProgressFinishAndEmptiesTheRest) {
  service_.HoldAt(KindSafari);  // the third kind read
  ASSERT_TRUE(StartScan());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  tasks_.RequestStop();
  EXPECT_FALSE(tasks_.MayDestroy());
  service_.Release();
  ASSERT_TRUE(wxtest::PumpUntil([this] { return tasks_.MayDestroy(); }));
  tasks_.Join();

  EXPECT_EQ(receiver_.ids(), kOrder);
  EXPECT_EQ(service_.Queried(), (std::vector<KindCode>{KindCallHistory, KindNote, KindSafari}));
  EXPECT_EQ(ListSize(KindCallHistory), 2u);
  EXPECT_EQ(ListSize(KindNote), 1u);
  EXPECT_EQ(ListSize(KindSafari), 1u);
  for (KindCode code : {5, 6, 1, 2, 7, 8, 9}) EXPECT_EQ(ListSize(code), 0u) << "kind " << code;
  EXPECT_EQ(tasks_.Pending(), 0);
}

TEST_F(ScanTest, AKindWhoseReadingThrowsEndsTheScanWithTheRestEmpty) {
  service_.SetResult(KindSafari, []() -> plist_t { throw std::bad_alloc(); });
  ASSERT_TRUE(StartScan());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return tasks_.Pending() == 0; }));
  tasks_.Join();

  EXPECT_EQ(receiver_.ids(), kOrder);
  EXPECT_EQ(service_.Queried(), (std::vector<KindCode>{KindCallHistory, KindNote, KindSafari}));
  EXPECT_EQ(ListSize(KindCallHistory), 2u);
  EXPECT_EQ(ListSize(KindNote), 1u);
  for (KindCode code : {4, 5, 6, 1, 2, 7, 8, 9}) EXPECT_EQ(ListSize(code), 0u) << "kind " << code;
}

TEST_F(ScanTest, DestroyingTheCounterStopsTheScanBeforeWaitingForIt) {
  ScanReceiver receiver(device_);
  service_.HoldAt(KindSafari);
  auto tasks = std::make_unique<TaskCounter>();
  ASSERT_TRUE(app::StartScan(*tasks, device_, receiver));
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  // Lets the held kind go once the stop is asked for, which only the
  // destructor does. Without that, it gives up well before the hold's own
  // time limit lets the destructor return, and the scan reads every kind.
  const std::atomic<bool>& stop = tasks->StopFlag();
  std::thread releaser([this, &stop] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    service_.Release();
  });
  tasks.reset();
  releaser.join();

  EXPECT_EQ(service_.Queried(), (std::vector<KindCode>{KindCallHistory, KindNote, KindSafari}));
  ASSERT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.Complete(); }));
  EXPECT_EQ(receiver.ids(), kOrder);
}

TEST_F(ScanTest, NoScanStartsAfterAStopRequest) {
  tasks_.RequestStop();
  EXPECT_FALSE(StartScan());
  EXPECT_EQ(tasks_.Pending(), 0);
  EXPECT_TRUE(tasks_.MayDestroy());
  wxtest::Pump();
  EXPECT_TRUE(receiver_.ids().empty());
  EXPECT_TRUE(service_.Queried().empty());
}

}  // namespace
}  // namespace app
