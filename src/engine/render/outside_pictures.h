// Pictures that come from outside the game, such as icons that a server names. They are decoded on a thread of their
// own, so that no frame waits for one, and each is held to bounds: its bytes, its sides, its passes and its time. One
// that exceeds a bound is refused with the reason. What is kept is shrunk to the size that the caller needs, so that
// uploading it costs a frame little.
//
//   PictureDecoding icon = OutsidePictures::Decode(std::move(bytes), 256);
//   while (!icon.IsDone()) co_await NextFrame();
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/sprite.h"
#include "engine/service.h"

namespace dusk {

class PictureDecoding {
 public:
  bool IsDone() const;
  // Once it is done: the picture, or none when it was refused.
  Sprite TakeSprite();
  // Once it is done: why it was refused, for the log.
  const std::string& Refusal() const;

 private:
  friend class OutsidePictures;
  struct Job;

  std::shared_ptr<Job> job_;
};

class OutsidePictures : public Service<OutsidePictures> {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr int kMaxSide = 2048;
  // Pictures made for the web come in ten passes or so.
  static constexpr int kMaxScans = 64;
  static constexpr std::chrono::seconds kMaxTime{2};

  OutsidePictures() = default;
  // Drops the pictures that wait, and lets the one under way end within its time.
  ~OutsidePictures();

  // Keeps the longer side at least `fitSide` long, where the picture has that many pixels.
  static PictureDecoding Decode(std::string bytes, int fitSide);

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any waiting_;
  std::deque<std::shared_ptr<PictureDecoding::Job>> queue_;
  std::jthread worker_;  // started by the first picture
};

}  // namespace dusk
