/*
 * Queues parsed requests for one writing thread and a set of reading threads, and hands each
 * outcome to its caller's callback. submit() parses on the calling thread and picks the queue; a
 * reading answer that throws NeedsWriter moves its job to the writes' queue, and runBatch()
 * commits up to kMaxBatch jobs as one transaction. Another thread checkpoints the database on its
 * own connection. Shutdown has an order: the readers drain their queue, then the writer drains its
 * own, and a last checkpoint follows the joins.
 */
#include "server/Processor.h"

#include <chrono>

#include "core/Log.h"
#include "server/Calendar.h"
#include "server/Limits.h"

namespace rf::server {

namespace {
constexpr int kUnavailable = 503;
constexpr int kInternal = 500;
constexpr auto kCheckpointEvery = std::chrono::milliseconds(250);
// Twenty rounds of 250 ms: a waiting checkpoint about every five seconds, plus the time the
// checkpoints themselves take.
constexpr int kRestartEveryRounds = 20;
}  // namespace

Processor::Processor(const std::string& dbPath, ServerSettings settings, const Clock& clock, int readers)
    : dbPath_(dbPath), settings_(std::move(settings)), clock_(clock) {
  writer_ = std::make_unique<Storage>(dbPath_);
  writer_->begin(false);
  // The ranking is loaded before any thread starts, so no answer can find it half filled.
  ranks_.load(writer_->publicAllTimeScores());
  writer_->commit();
  for (int i = 0; i < readers; ++i) readers_.push_back(std::make_unique<Storage>(dbPath_));
  // Counted before the writer starts, because its wait condition reads this. Without readers it
  // stays 0 and the writer has nobody to wait for.
  readersRunning_ = static_cast<int>(readers_.size());
  threads_.emplace_back([this] { writerLoop(); });
  checkpointer_ = std::make_unique<Storage>(dbPath_);
  threads_.emplace_back([this] { checkpointLoop(); });
  for (std::size_t i = 0; i < readers_.size(); ++i) threads_.emplace_back([this, i] { readerLoop(i); });
}

Processor::~Processor() { stop(); }

void Processor::submit(std::string_view body, Done done) {
  Job job;
  try {
    job.request = parseRequest(body, settings_);
  } catch (const Refusal& r) {
    done({r.status, r.what(), {}, {}});
    return;
  }
  // Moved only after parsing succeeded: the refusal above still needs the callback.
  job.done = std::move(done);
  // Without reading connections every kind goes to the writer.
  Queue& q = (job.request.kind->access == Access::Read && !readers_.empty()) ? reads_ : writes_;
  {
    std::lock_guard lock(q.mutex);
    // Tested under the queue's mutex, so a job is either queued before the threads find the queue
    // empty for the last time, or refused below.
    if (!stopping_) {
      q.jobs.push_back(std::move(job));
      q.ready.notify_one();
      return;
    }
  }
  job.done({kUnavailable, "the server is shutting down", job.request.kind->action, {}});
}

void Processor::stop() {
  for (Queue* q : {&writes_, &reads_}) {
    // Taken for each queue so that a thread between testing its condition and falling asleep
    // cannot miss the wakeup.
    std::lock_guard lock(q->mutex);
    stopping_ = true;
    q->ready.notify_all();
  }
  {
    std::lock_guard lock(writes_.mutex);
    checkpointWake_.notify_all();
  }
  // Must not be reached from a callback on one of these threads, which would then join itself.
  for (auto& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
  if (checkpointer_) checkpointer_->checkpoint(true);
}

void Processor::checkpointLoop() {
  std::unique_lock lock(writes_.mutex);
  for (int round = 1; !stopping_; ++round) {
    checkpointWake_.wait_for(lock, kCheckpointEvery);
    // The mutex is held only to sleep and to test the flag; a checkpoint under it would hold up
    // submit() and the writer.
    lock.unlock();
    try {
      // Readers that never pause would keep the log from starting over: now and then wait for them.
      checkpointer_->checkpoint(round % kRestartEveryRounds == 0);
    } catch (const std::exception& e) {
      log::warn(std::string("checkpoint failed: ") + e.what());
    }
    lock.lock();
  }
}

void Processor::writerLoop() {
  std::vector<Job> batch;
  for (;;) {
    {
      std::unique_lock lock(writes_.mutex);
      // Readers may still hand over requests that must write, so the writer stops after them.
      writes_.ready.wait(lock, [&] { return (stopping_ && readersRunning_ == 0) || !writes_.jobs.empty(); });
      if (writes_.jobs.empty()) return;  // stopping, and all is answered
      while (!writes_.jobs.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(writes_.jobs.front()));
        writes_.jobs.pop_front();
      }
    }
    runBatch(batch);
    batch.clear();
  }
}

void Processor::runBatch(std::vector<Job>& batch) {
  // One clock reading serves the whole batch, so its requests share the same time and day.
  const std::int64_t nowMs = now();
  std::vector<Outcome> outcomes(batch.size());
  std::vector<std::function<void()>> hooks;
  Storage& db = *writer_;
  db.begin(true);
  const std::int64_t today = utcDayNumber(nowMs);
  // The mark starts at 0, so the first batch settles too, and later ones only once the day has
  // moved on. A failure leaves the mark as it was: the next batch tries again, and the savepoint
  // keeps this batch's requests out of it.
  if (today > settledBefore_) {
    std::vector<std::function<void()>> none;
    Context ctx{db, ranks_, nowMs, none};
    db.savepoint();
    try {
      settleFinishedDays(ctx);
      db.release();
      settledBefore_ = today;
    } catch (const std::exception& e) {
      db.rollbackToSavepoint();
      log::error(std::string("settling the day's contests failed: ") + e.what());
    }
  }
  for (std::size_t i = 0; i < batch.size(); ++i) {
    std::vector<std::function<void()>> mine;
    Context ctx{db, ranks_, nowMs, mine};
    outcomes[i].action = batch[i].request.kind->action;
    db.savepoint();
    try {
      outcomes[i].body = answerRequest(batch[i].request, ctx, settings_);
      db.release();
      // Kept only once the request has succeeded, so one that is rolled back has no effect in
      // memory either.
      for (auto& h : mine) hooks.push_back(std::move(h));
    } catch (const Refusal& r) {
      db.rollbackToSavepoint();
      outcomes[i].status = r.status;
      outcomes[i].body = r.what();
    } catch (const std::exception& e) {
      db.rollbackToSavepoint();
      outcomes[i].status = kInternal;
      outcomes[i].body = "the request could not be stored";
      log::error(std::string("request failed: ") + e.what());
    }
  }
  try {
    db.commit();
  } catch (const std::exception& e) {
    log::error(std::string("commit failed: ") + e.what());
    try {
      db.rollback();
    } catch (const std::exception&) {
    }
    // Nothing of the batch was stored, so every prepared outcome, refusals included, becomes a
    // 503.
    for (auto& o : outcomes) {
      o.status = kUnavailable;
      o.body = "the request could not be stored";
    }
    hooks.clear();
    // The settling was undone with the rest; 0 makes the next batch repeat it.
    settledBefore_ = 0;
  }
  // After the commit but before the answers, so whoever has been answered finds the change in
  // memory too.
  for (auto& h : hooks) h();
  // The requests' data is freed with the outcomes on the network threads, not on this one.
  for (std::size_t i = 0; i < batch.size(); ++i) {
    outcomes[i].spent = std::make_shared<ParsedRequest>(std::move(batch[i].request));
    batch[i].done(std::move(outcomes[i]));
  }
}

void Processor::readerLoop(std::size_t index) {
  Storage& db = *readers_[index];
  for (;;) {
    Job job;
    {
      std::unique_lock lock(reads_.mutex);
      reads_.ready.wait(lock, [&] { return stopping_ || !reads_.jobs.empty(); });
      // Empty here means stopping, since waiting jobs are taken first. The reads' mutex is
      // released before the writes' mutex is taken, so the two are never held together.
      if (reads_.jobs.empty()) {
        lock.unlock();
        std::lock_guard writerLock(writes_.mutex);
        --readersRunning_;
        writes_.ready.notify_all();
        return;
      }
      job = std::move(reads_.jobs.front());
      reads_.jobs.pop_front();
    }
    Outcome out;
    out.action = job.request.kind->action;
    std::vector<std::function<void()>> none;
    Context ctx{db, ranks_, now(), none, false};
    try {
      db.begin(false);
      out.body = answerRequest(job.request, ctx, settings_);
      db.commit();
    } catch (const NeedsWriter&) {
      db.rollback();
      std::lock_guard lock(writes_.mutex);
      // Queued without testing for shutdown: the writer cannot end while this reader is still
      // counted as running.
      writes_.jobs.push_back(std::move(job));
      writes_.ready.notify_one();
      continue;
    } catch (const Refusal& r) {
      db.rollback();
      out.status = r.status;
      out.body = r.what();
    } catch (const std::exception& e) {
      try {
        db.rollback();
      } catch (const std::exception&) {
      }
      out.status = kInternal;
      out.body = "the request could not be answered";
      log::error(std::string("request failed: ") + e.what());
    }
    job.done(std::move(out));
  }
}

}  // namespace rf::server
