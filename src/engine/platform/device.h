// The machine that the game runs on: its language and region, its vibration, and the browser that opens links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/service.h"

namespace dusk {

struct DeviceInfo {
  std::string language = "en";  // ISO 639-1.
  std::string region = "US";    // ISO 3166-1.
  std::string model = "PC";
};

// Takes the language and region from a locale name such as "pt_BR.UTF-8"; what it lacks keeps its default.
DeviceInfo ParseLocale(std::string_view locale);

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual DeviceInfo Info() const = 0;
  virtual void Vibrate(float seconds) = 0;
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The desktop: the user's locale, a game controller's rumble if one is plugged in, and the default browser.
class SystemDevice final : public DeviceBackend {
 public:
  ~SystemDevice() override;
  DeviceInfo Info() const override;
  void Vibrate(float seconds) override;
  bool OpenUrl(const std::string& url) override;

 private:
  bool controllersReady_ = false;
};

// Only notes what it was asked to do.
class RecordingDevice final : public DeviceBackend {
 public:
  DeviceInfo Info() const override { return info; }
  void Vibrate(float) override { ++vibrations; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }

  DeviceInfo info;
  int vibrations = 0;
  std::vector<std::string> openedUrls;
};

class Device : public Service<Device> {
 public:
  // `linkSchemes` may be opened besides http and https. The backend has to outlive the service.
  explicit Device(DeviceBackend& backend, std::vector<std::string> linkSchemes = {});

  static std::string Language();
  static std::string Region();
  static std::string Model();
  // A random name for this installation, made on first use and kept in the store.
  static std::string Id();

  static void Vibrate(float seconds = 0.4f);
  // False, with a warning in the log, for a link that is malformed or whose scheme is not allowed.
  static bool OpenUrl(std::string_view url);

 private:
  DeviceBackend& backend_;
  std::vector<std::string> linkSchemes_;
};

}  // namespace dusk
