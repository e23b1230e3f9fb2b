// A sound by name, such as "sound/click" or "music/menu". It is only a name, so it is cheap to copy; the file is read
// when the clip is first played. The empty clip is no sound at all.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace dusk {

class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name) : name_(std::move(name)) {}
  AudioClip(std::string_view name) : name_(name) {}
  AudioClip(const char* name) : name_(name) {}

  const std::string& Name() const { return name_; }
  // In seconds. A clip whose file is missing logs an error and has length 0.
  float Length() const;

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string name_;
};

}  // namespace dusk
