// RwThreadPool and PoolWorker: the dispatcher's hand-overs, the workers'
// loop, and the order in which Stop ends them.
#include "util/thread_pool.h"

#include <chrono>

namespace app {
namespace {

constexpr std::chrono::milliseconds kHandOverPause(500);

}  // namespace

void PoolWorker::Start() { thread_ = std::thread(&PoolWorker::Main, this); }

void PoolWorker::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void PoolWorker::Assign(std::unique_ptr<PoolTask> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = std::move(task);
  }
  wake_.notify_one();
}

void PoolWorker::Main() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A task handed over just before a stop still runs: it has left the queue.
    if (task_) {
      std::unique_ptr<PoolTask> task = std::move(task_);
      lock.unlock();
      task->function(task->argument);
      task.reset();
      lock.lock();
    }
    if (stop_) return;
    // Never the idle lock under its own: the dispatcher takes them the other
    // way round. A task handed over before the wait begins is seen by it.
    lock.unlock();
    pool_.PushIdle(this);
    lock.lock();
    wake_.wait(lock, [this] { return task_ != nullptr || stop_; });
  }
}

RwThreadPool::~RwThreadPool() { Stop(); }

void RwThreadPool::Start() {
  if (dispatcher_.joinable() || stop_) return;
  for (int i = 0; i < workerCount_; ++i) {
    workers_.push_back(std::make_unique<PoolWorker>(*this));
    workers_.back()->Start();
  }
  dispatcher_ = std::thread(&RwThreadPool::DispatcherMain, this);
}

void RwThreadPool::Stop() {
  // Without the dispatcher nothing is handed over while the workers end. It
  // is woken from its pause, so that Stop does not wait out half a second.
  {
    std::lock_guard<std::mutex> lock(pauseMutex_);
    stop_ = true;
  }
  pauseWake_.notify_all();
  if (dispatcher_.joinable()) dispatcher_.join();
  for (auto& worker : workers_) worker->Stop();
  {
    std::lock_guard<std::mutex> lock(idleMutex_);
    idle_ = {};
  }
  workers_.clear();
  std::lock_guard<std::mutex> lock(queueMutex_);
  tasks_ = {};
}

void RwThreadPool::AddTask(PoolTask::Function function, void* argument) {
  auto task = std::make_unique<PoolTask>(function, argument);
  std::lock_guard<std::mutex> lock(queueMutex_);
  tasks_.push(std::move(task));
}

void RwThreadPool::Dispatch() {
  PoolWorker* worker = nullptr;
  std::unique_ptr<PoolTask> task;
  {
    std::lock_guard<std::mutex> idle(idleMutex_);
    if (idle_.empty()) return;
    std::lock_guard<std::mutex> queue(queueMutex_);
    if (tasks_.empty()) return;
    worker = idle_.front();
    idle_.pop();
    task = std::move(tasks_.front());
    tasks_.pop();
  }
  // Off the idle queue the worker is the dispatcher's alone; handing over
  // outside the pool's locks keeps a worker's lock out of their order.
  worker->Assign(std::move(task));
}

void RwThreadPool::PushIdle(PoolWorker* worker) {
  std::lock_guard<std::mutex> lock(idleMutex_);
  idle_.push(worker);
}

void RwThreadPool::DispatcherMain(RwThreadPool* pool) {
  std::unique_lock<std::mutex> lock(pool->pauseMutex_);
  while (!pool->stop_) {
    lock.unlock();
    pool->Dispatch();
    lock.lock();
    pool->pauseWake_.wait_for(lock, kHandOverPause, [pool] { return pool->stop_.load(); });
  }
}

}  // namespace app
