/*
 * Hands a picture's bytes to one worker thread and its pixels back. Decode puts them in a job that
 * the caller's handle and the queue share, and Work runs the jobs in order of arrival. The caller
 * polls IsDone and may touch the result only after it turns true.
 */
#include "engine/render/outside_pictures.h"

#include <atomic>
#include <exception>
#include <utility>

#include "engine/render/bitmap.h"

namespace dusk {

struct PictureDecoding::Job {
  std::string bytes;
  int fitSide = 0;
  // Written by the worker before it sets `done`, and read by the frame only after.
  std::optional<Bitmap> pixels;
  std::string refusal;
  std::atomic<bool> done = false;

  void Run();
};

void PictureDecoding::Job::Run() {
  if (bytes.size() > OutsidePictures::kMaxBytes) {
    refusal = "its file is larger than 1 MiB";
    return;
  }
  const DecodeLimits limits{
      .maxSide = OutsidePictures::kMaxSide,
      .maxScans = OutsidePictures::kMaxScans,
      .deadline = std::chrono::steady_clock::now() + OutsidePictures::kMaxTime,
      .fitSide = fitSide,
  };
  // An exception that left the thread's function would end the program, so it becomes a refusal.
  try {
    pixels = Bitmap::Decode(bytes, limits, refusal);
  } catch (const std::exception& error) {
    refusal = error.what();
  }
}

bool PictureDecoding::IsDone() const { return job_->done.load(std::memory_order_acquire); }

Sprite PictureDecoding::TakeSprite() {
  // The pixels are moved out, so a second call returns an empty sprite.
  if (!IsDone() || !job_->pixels) return {};
  return Sprite::FromPixels(*std::exchange(job_->pixels, std::nullopt));
}

const std::string& PictureDecoding::Refusal() const { return job_->refusal; }

OutsidePictures::~OutsidePictures() {
  {
    const std::lock_guard lock(mutex_);
    // While jobs are queued, the wait in Work succeeds even after a stop request, so they must go
    // first.
    queue_.clear();
  }
  // Requests the stop and joins. The worker needs the mutex to wake, so the lock is released
  // before this.
  worker_ = {};
}

PictureDecoding OutsidePictures::Decode(std::string bytes, int fitSide) {
  OutsidePictures& pictures = Get();
  PictureDecoding decoding;
  decoding.job_ = std::make_shared<PictureDecoding::Job>();
  decoding.job_->bytes = std::move(bytes);
  decoding.job_->fitSide = fitSide;
  {
    const std::lock_guard lock(pictures.mutex_);
    pictures.queue_.push_back(decoding.job_);
  }
  // `worker_` is checked outside the lock, so calls must come from one thread.
  if (!pictures.worker_.joinable()) {
    pictures.worker_ = std::jthread([&pictures](const std::stop_token& stop) { pictures.Work(stop); });
  }
  pictures.waiting_.notify_one();
  return decoding;
}

void OutsidePictures::Work(const std::stop_token& stop) {
  for (;;) {
    std::shared_ptr<PictureDecoding::Job> job;
    {
      std::unique_lock lock(mutex_);
      if (!waiting_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job->Run();
    job->bytes = {};
    // Pairs with the acquire in IsDone: whoever reads true also sees all that Run wrote.
    job->done.store(true, std::memory_order_release);
  }
}

}  // namespace dusk
