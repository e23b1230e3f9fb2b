// Settings of the build as a whole.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"

namespace dusk::model {

class Config {
 public:
  static const std::string& Version() { return version_; }
  static void SetVersion(std::string_view version) { version_ = version.empty() ? kFirstVersion : version; }

  // Gives the camera's view the shape of a screen of that size.
  static void SetSolution(Ref<Camera> camera, float width, float height) { camera->fixedAspect = width / height; }

 private:
  static constexpr std::string_view kFirstVersion = "1.0";
  static inline std::string version_{kFirstVersion};
};

}  // namespace dusk::model
