#pragma once
// Runs the requests against storage. Writing kinds go to one thread that commits them in groups:
// each request is a savepoint of the group's transaction, and nobody is answered before the
// group's commit is on disk. Reading kinds run beside it on their own connections, each in a
// read transaction, so they see every write that was answered before they began.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Clock.h"
#include "server/RankIndex.h"
#include "server/Requests.h"

namespace rf::server {

struct Outcome {
  int status = 200;   // 200 with the reply, or the refusal's status with its reason
  std::string body;
  std::string_view action;
  std::shared_ptr<const void> spent;  // the request's data, let go wherever the outcome ends
};

class Processor {
 public:
  Processor(const std::string& dbPath, ServerSettings settings, const Clock& clock, int readers);
  ~Processor();
  Processor(const Processor&) = delete;
  Processor& operator=(const Processor&) = delete;

  using Done = std::function<void(Outcome)>;
  // Decodes and checks the body at once (a refusal is answered without queueing), then queues it.
  void submit(std::string_view body, Done done);
  // Answers everything already submitted, then ends the threads. Later submissions get 503.
  void stop();

 private:
  struct Job {
    ParsedRequest request;
    Done done;
  };
  struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> jobs;
  };

  void writerLoop();
  void readerLoop(std::size_t index);
  void checkpointLoop();
  void runBatch(std::vector<Job>& batch);
  std::int64_t now() const { return clock_.epochMs(); }

  std::string dbPath_;
  ServerSettings settings_;
  const Clock& clock_;
  RankIndex ranks_;
  std::unique_ptr<Storage> writer_;
  std::vector<std::unique_ptr<Storage>> readers_;
  std::unique_ptr<Storage> checkpointer_;
  Queue writes_;
  Queue reads_;
  std::atomic<bool> stopping_ = false;
  int readersRunning_ = 0;  // guarded by the writes' mutex
  std::condition_variable checkpointWake_;
  std::int64_t settledBefore_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace rf::server
