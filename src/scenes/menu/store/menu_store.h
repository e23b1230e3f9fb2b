// The menu's store: capsules, the currency shop, and the packs.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace dusk {

class Capsule;
class FormCapsules;
enum class BoxType;

// Adds all of the following. It goes before the reward popups, which open over its own.
void AddStore(const MenuScene& scene);

void AddCapsules(const MenuScene& scene);
// The altar on which a capsule opens, and the capsule of one kind on it.
Ref<Object> BuildCapsuleStage(Ref<Object> parent);
Ref<Capsule> BuildOpeningCapsule(Ref<FormCapsules> form, BoxType type);
void AddOldCapsuleOpener(const MenuScene& scene);

void AddPackCarousel(const MenuScene& scene);
// Also adds a card for each to the currency shop's row of offers.
void AddSpecialPacks(const MenuScene& scene, Ref<Object> offers);
void AddPassLevelPack(const MenuScene& scene);

}  // namespace dusk
