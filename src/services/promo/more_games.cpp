// The facade's cross-promotion: the rotating more-games icon and the promoted game's popup.
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/render/outside_pictures.h"
#include "engine/store/prefs.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ks_interface.h"
#include "services/service_settings.h"

namespace dusk {
namespace {

constexpr int kRotationSteps = 20;
constexpr float kRotationStepSeconds = 5;
// The result screen's button and the promotion popup are no more than 230 canvas pixels wide.
constexpr int kIconSide = 256;
// Of other games, in a run; a few more than the twenty turns of a rotation.
constexpr std::size_t kMostIcons = 32;

// These links come from a server, so the further schemes that the configuration allows do not apply to them.
bool OpenWebLink(const std::string& link) { return IsWebAddress(link) && Device::OpenUrl(link); }

}  // namespace

void KS_Interface::RandomIconMoregame(Ref<Image> img) {
  StopRandomMoreGame(img);
  rotations_.push_back({img, StartRoutine(RandomMoreGame(img))});
}

void KS_Interface::StopRandomMoreGame(Ref<Image> img) {
  for (Rotation& rotation : rotations_) {
    if (rotation.image == img) rotation.routine.Stop();
  }
  std::erase_if(rotations_, [](const Rotation& rotation) { return !rotation.routine.IsRunning(); });
}

void KS_Interface::clickMoreGame() { OpenWebLink(UrlMoreGame); }

void KS_Interface::EnablePushPopup(Ref<Text> txt_push, Ref<Image> imgPush) {
  txt_push->text = nameAppPush;
  StartRoutine(createIconPush(imgPush));
}

bool KS_Interface::ClickDownloadGame() {
  if (!OpenWebLink(linkAppPush)) return false;
  Prefs::SetString(kDownloadedKey, packageName);
  return true;
}

Routine KS_Interface::RandomMoreGame(Ref<Image> img) {
  for (int step = 0; step < kRotationSteps && img; ++step) {
    GeneralIcon(img);
    co_await Seconds(kRotationStepSeconds);
  }
}

void KS_Interface::GeneralIcon(Ref<Image> img) {
  RandomApp();
  StartRoutine(createIcon(img));
}

void KS_Interface::RandomApp() {
  const auto picked = static_cast<std::size_t>(Random::Below(static_cast<int>(linkApp.size())));
  if (picked < linkApp.size() && !linkApp[picked].empty()) UrlMoreGame = linkApp[picked];
  if (picked < linkIcon.size() && !linkIcon[picked].empty()) UrlIconMoreGame = linkIcon[picked];
}

Routine KS_Interface::createIcon(Ref<Image> img) { return ShowIcon(img, UrlIconMoreGame); }

Routine KS_Interface::createIconPush(Ref<Image> img) { return ShowIcon(img, linkIconPush); }

// An address is fetched and decoded once, however often the rotation comes back to it. Only a download that failed is
// tried again.
Routine KS_Interface::ShowIcon(Ref<Image> img, std::string address) {
  if (!IsWebAddress(address)) co_return;
  std::shared_ptr<Icon> icon = icons_[address];
  if (!icon) {
    icon = icons_[address] = std::make_shared<Icon>();
    StartRoutine(FetchIcon(icon, address));
  }
  while (!icon->isSettled) co_await NextFrame();
  if (img && icon->sprite) img->sprite = icon->sprite;
}

Routine KS_Interface::FetchIcon(std::shared_ptr<Icon> icon, std::string address) {
  if (icons_.size() > kMostIcons) {
    std::erase_if(icons_, [](const auto& entry) { return entry.second->isSettled; });
  }
  const WebRequest request = Http::Send({.url = address, .maxResponseBytes = OutsidePictures::kMaxBytes});
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Response().IsSuccess()) {
    icons_.erase(address);
    icon->isSettled = true;
    co_return;
  }

  PictureDecoding decoding = OutsidePictures::Decode(request.Response().body, kIconSide);
  while (!decoding.IsDone()) co_await NextFrame();
  icon->sprite = decoding.TakeSprite();
  if (!icon->sprite) Log::Warning("the icon at {} is not shown: {}", WithoutSecrets(address), decoding.Refusal());
  icon->isSettled = true;
}

}  // namespace dusk
