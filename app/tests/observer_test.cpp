// The observer pair: Notify calls each attached entry in attach order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/nol_subject.h"

namespace app {
namespace {

// Every observer writes into one shared log, so the order of calls shows.
class Recorder : public NolObserver {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void Update(NolSubject*, intptr_t value) override { log_.push_back(name_ + ":" + std::to_string(value)); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(NolSubject, NotifiesEachEntryInAttachOrder) {
  std::vector<std::string> log;
  Recorder a("a", log);
  Recorder b("b", log);
  NolSubject subject;
  subject.Notify(1);
  EXPECT_TRUE(log.empty());

  subject.Attach(&a);
  subject.Attach(&b);
  subject.Attach(&a);
  int device = 0;
  const intptr_t pointer = reinterpret_cast<intptr_t>(&device);
  subject.Notify(pointer);
  const std::string p = std::to_string(pointer);
  EXPECT_EQ(log, (std::vector<std::string>{"a:" + p, "b:" + p, "a:" + p}));
}

TEST(NolSubject, DetachRemovesEveryEntryOfThatObserver) {
  std::vector<std::string> log;
  Recorder a("a", log);
  Recorder b("b", log);
  Recorder never("never", log);
  NolSubject subject;
  subject.Attach(&a);
  subject.Attach(&b);
  subject.Attach(&a);
  subject.Detach(&never);
  subject.Detach(&a);
  subject.Notify(0);
  EXPECT_EQ(log, (std::vector<std::string>{"b:0"}));
}

// Detaches itself, and attaches another observer, when it is told.
class Leaver : public NolObserver {
 public:
  Leaver(NolObserver& newcomer, std::vector<std::string>& log) : newcomer_(newcomer), log_(log) {}
  void Update(NolSubject* subject, intptr_t value) override {
    log_.push_back("leaver:" + std::to_string(value));
    subject->Detach(this);
    subject->Attach(&newcomer_);
  }

 private:
  NolObserver& newcomer_;
  std::vector<std::string>& log_;
};

TEST(NolSubject, AnObserverMayDetachAndAttachWhileItIsTold) {
  std::vector<std::string> log;
  Recorder a("a", log);
  Recorder newcomer("new", log);
  Leaver leaver(newcomer, log);
  NolSubject subject;
  subject.Attach(&leaver);
  subject.Attach(&a);
  subject.Notify(1);
  EXPECT_EQ(log, (std::vector<std::string>{"leaver:1", "a:1"}));
  subject.Notify(2);
  EXPECT_EQ(log, (std::vector<std::string>{"leaver:1", "a:1", "a:2", "new:2"}));
}

}  // namespace
}  // namespace app
