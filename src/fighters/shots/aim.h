// What every shot needs to find its way: the edges of the screen, the first enemy and the line of fire.
#pragma once

#include "engine/scene/object.h"

namespace dusk::aim {

// What the resting camera sees, in world units: `View().max.x` is the right edge.
Rect View();
// None when no enemy is left.
Ref<Object> FirstEnemy();

// Degrees counter-clockwise from +x.
float Angle(Vec3 from, Vec3 to);
// From the hero to the first enemy; straight up without one.
float HeroToFirstEnemy();
// The turn that points a picture drawn to the left at the hero.
float LeftwardAtHero(Vec3 from);
// The point at `x` of the line through the two. A line that is vertical, or nearly so, gives the height of `through`.
Vec3 LinePoint(Vec3 from, Vec3 through, float x);

}  // namespace dusk::aim
