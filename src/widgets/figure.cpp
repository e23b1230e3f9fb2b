#include "widgets/figure.h"

#include "widgets/surfaces.h"

namespace dusk::kit {

Widget<Skeleton> Figure(Ref<Object> parent, std::string_view rig, float scale, const std::string& skin,
                        const std::string& animation) {
  // It stays asleep until it knows what to wake up in.
  const auto group = Group(parent).Named("Figure").Scale(scale).Hidden();
  const auto skeleton = group.Add<Skeleton>(rig);
  skeleton->initialSkinName = skin;
  skeleton->startingAnimation = animation;
  return {skeleton, group.Hidden(false).GetParts()};
}

}  // namespace dusk::kit
