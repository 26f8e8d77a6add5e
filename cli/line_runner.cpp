#include "cli/line_runner.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mq::cli {
namespace {

// Lines are handed to the threads in batches of at most this many: enough
// to make the hand-over cheap, few enough to keep the output flowing.
constexpr std::size_t kBatchLines = 256;

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The function's output, or the error that escaped it, as the line's own.
LineOutput Transcribe(const LineFunction& transcribe, const std::string& line, long number) {
  try {
    return transcribe(line, number);
  } catch (const std::exception& e) {
    return {"\n", "morvalquine-cli: line " + std::to_string(number) + ": " + e.what() + "\n", false};
  }
}

bool Write(std::ostream& out, std::ostream& err, const LineOutput& output) {
  if (!output.err.empty()) err << output.err;
  out << output.out;
  return output.ok;
}

bool RunOnThisThread(std::istream& in, std::ostream& out, std::ostream& err, const LineFunction& transcribe) {
  bool all_ok = true;
  std::string line;
  for (long number = 1; ReadLine(in, line); ++number) {
    all_ok = Write(out, err, Transcribe(transcribe, line, number)) && all_ok;
    // Caught up with the input: the answers so far go out before waiting.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  return all_ok;
}

struct Batch {
  long firstNumber = 1;
  std::vector<std::string> lines;
  std::vector<LineOutput> outputs;
  bool done = false;
};

// The batches between the reader, the transcribing threads and the writer.
class BatchQueue {
 public:
  explicit BatchQueue(std::size_t mostInFlight) : mostInFlight_(mostInFlight) {}

  // Reader: waits while too many batches are unwritten, then queues one.
  void Push(std::unique_ptr<Batch> batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [this] { return inOrder_.size() < mostInFlight_; });
    toDo_.push_back(batch.get());
    inOrder_.push_back(std::move(batch));
    work_.notify_one();
  }
  void CloseInput() {
    std::lock_guard<std::mutex> lock(mutex_);
    inputClosed_ = true;
    work_.notify_all();
    done_.notify_all();
  }

  // Transcribing threads: the next batch to work on, or nothing at the end.
  Batch* Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    work_.wait(lock, [this] { return !toDo_.empty() || inputClosed_; });
    if (toDo_.empty()) return nullptr;
    Batch* batch = toDo_.front();
    toDo_.pop_front();
    return batch;
  }
  void Finished(Batch* batch) {
    std::lock_guard<std::mutex> lock(mutex_);
    batch->done = true;
    done_.notify_all();
  }

  // Writer: the oldest batch once it is transcribed, or nothing when the
  // input is read and every batch written.
  std::unique_ptr<Batch> NextToWrite() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return NextReady(); });
    if (inOrder_.empty()) return nullptr;
    std::unique_ptr<Batch> batch = std::move(inOrder_.front());
    inOrder_.pop_front();
    room_.notify_one();
    return batch;
  }
  // Whether NextToWrite would answer without waiting.
  bool WriterCanGoOn() {
    std::lock_guard<std::mutex> lock(mutex_);
    return NextReady();
  }

 private:
  bool NextReady() const { return inOrder_.empty() ? inputClosed_ : inOrder_.front()->done; }

  const std::size_t mostInFlight_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::condition_variable room_;
  std::deque<std::unique_ptr<Batch>> inOrder_;  // read, not yet written
  std::deque<Batch*> toDo_;                     // read, not yet taken
  bool inputClosed_ = false;
};

bool RunOnThreads(std::istream& in, std::ostream& out, std::ostream& err, int jobs, const LineFunction& transcribe) {
  BatchQueue queue(2 * static_cast<std::size_t>(jobs) + 2);

  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) {
    workers.emplace_back([&queue, &transcribe] {
      while (Batch* batch = queue.Take()) {
        batch->outputs.reserve(batch->lines.size());
        for (std::size_t k = 0; k < batch->lines.size(); ++k) {
          batch->outputs.push_back(Transcribe(transcribe, batch->lines[k], batch->firstNumber + static_cast<long>(k)));
        }
        queue.Finished(batch);
      }
    });
  }

  std::thread reader([&queue, &in] {
    long number = 1;
    auto batch = std::make_unique<Batch>();
    std::string line;
    while (ReadLine(in, line)) {
      batch->lines.push_back(std::move(line));
      ++number;
      // A batch goes when it is full or when reading on would wait.
      if (batch->lines.size() >= kBatchLines || in.rdbuf()->in_avail() <= 0) {
        queue.Push(std::move(batch));
        batch = std::make_unique<Batch>();
        batch->firstNumber = number;
      }
    }
    if (!batch->lines.empty()) queue.Push(std::move(batch));
    queue.CloseInput();
  });

  bool all_ok = true;
  while (std::unique_ptr<Batch> batch = queue.NextToWrite()) {
    for (const LineOutput& output : batch->outputs) all_ok = Write(out, err, output) && all_ok;
    // Caught up with the input: what is written so far goes out now.
    if (!queue.WriterCanGoOn()) out.flush();
  }
  reader.join();
  for (std::thread& worker : workers) worker.join();
  return all_ok;
}

}  // namespace

bool RunLines(std::istream& in, std::ostream& out, std::ostream& err, int jobs, const LineFunction& transcribe) {
  if (jobs <= 1) return RunOnThisThread(in, out, err, transcribe);
  return RunOnThreads(in, out, err, jobs, transcribe);
}

}  // namespace mq::cli
