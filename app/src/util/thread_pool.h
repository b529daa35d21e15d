// A pool of worker threads fed from one task queue by a dispatcher thread
// that hands the first queued task to the first idle worker every half
// second. Nothing in the program runs its tasks on it yet.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "util/nol_subject.h"

namespace app {

// One queued call. The argument stays the caller's, also when the task is
// dropped unrun.
struct PoolTask {
  using Function = void (*)(void*);
  PoolTask(Function function, void* argument) : argument(argument), function(function) {}

  void* argument;
  Function function;
};

class RwThreadPool;

// One worker thread: it runs the task it is handed, then waits on the
// pool's idle queue for the next.
class PoolWorker {
 public:
  explicit PoolWorker(RwThreadPool& pool) : pool_(pool) {}
  PoolWorker(const PoolWorker&) = delete;
  PoolWorker& operator=(const PoolWorker&) = delete;

  void Start();
  // The worker ends once its current task, if any, is done; waits for that.
  // A second call does nothing.
  void Stop();
  // Gives an idle worker its next task; the dispatcher calls it once it has
  // taken the worker off the idle queue.
  void Assign(std::unique_ptr<PoolTask> task);

 private:
  void Main();

  std::unique_ptr<PoolTask> task_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;  // under mutex_
  std::thread thread_;
  RwThreadPool& pool_;
};

// Lock order: the idle lock, then the queue lock. A worker takes the idle
// lock holding no other lock; the dispatcher takes a worker's lock only after
// letting the pool's locks go, so that no two threads wait on each other.
class RwThreadPool : public NolSubject {
 public:
  explicit RwThreadPool(int workerCount) : workerCount_(workerCount) {}
  // Stops the pool.
  ~RwThreadPool() override;
  RwThreadPool(const RwThreadPool&) = delete;
  RwThreadPool& operator=(const RwThreadPool&) = delete;

  // Starts the workers and then the dispatcher; once only, and not after Stop.
  void Start();
  // Ends the dispatcher, then each worker after its current task, then drops
  // the tasks still queued without running them. Not from a task; a second
  // call does nothing.
  void Stop();
  // Queues a call of function(argument); from any thread.
  void AddTask(PoolTask::Function function, void* argument);

  // One hand-over: the first queued task to the first idle worker.
  void Dispatch();
  void PushIdle(PoolWorker* worker);

 private:
  static void DispatcherMain(RwThreadPool* pool);

  std::atomic<bool> stop_{false};  // set under pauseMutex_, so the dispatcher's pause sees it
  std::mutex pauseMutex_;
  std::condition_variable pauseWake_;
  int workerCount_;
  std::vector<std::unique_ptr<PoolWorker>> workers_;
  std::queue<PoolWorker*> idle_;
  std::mutex idleMutex_;
  std::queue<std::unique_ptr<PoolTask>> tasks_;
  std::mutex queueMutex_;
  std::thread dispatcher_;
};

}  // namespace app
