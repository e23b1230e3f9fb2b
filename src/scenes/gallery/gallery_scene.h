// A development scene that shows the whole widget kit and a hero, to judge the look at a glance.
#pragma once

namespace dusk {

inline constexpr char kGalleryScene[] = "Gallery";

void BuildGalleryScene();

}  // namespace dusk
