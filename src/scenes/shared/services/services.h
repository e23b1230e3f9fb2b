// The outside services, each with its built-in provider, and the views that those lay over the game.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class LocalAds;
class LocalStore;

// They outlive their scene, so this does nothing when they are there already.
void AddServices();

// An inactive canvas above everything else, which keeps every press from the game.
Ref<Object> BuildCover(std::string name);
Ref<Object> BuildAdVideo(Ref<LocalAds> ads);
Ref<Object> BuildTipCard(Ref<LocalAds> ads);
Ref<Object> BuildStoreSheet(Ref<LocalStore> store, int itemId);

}  // namespace dusk
