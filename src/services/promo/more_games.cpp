// The facade's cross-promotion: the rotating more-games icon and the promoted game's popup.
#include "engine/net/http.h"
#include "engine/platform/device.h"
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
constexpr std::size_t kMaxIconBytes = 1 << 20;

// These links come from a server, so the further schemes that the configuration allows do not apply to them.
void OpenWebLink(const std::string& link) {
  if (IsWebAddress(link)) Device::OpenUrl(link);
}

Routine DownloadIcon(Ref<Image> img, std::string address) {
  if (!IsWebAddress(address)) co_return;
  const HttpRequest get{.url = address, .maxResponseBytes = kMaxIconBytes};
  const WebRequest request = Http::Send(get);
  while (!request.IsDone()) co_await NextFrame();

  if (!img || !request.Response().IsSuccess()) co_return;
  if (const Sprite icon = Sprite::FromImageBytes(request.Response().body)) img->sprite = icon;
}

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

void KS_Interface::ClickDownloadGame() {
  OpenWebLink(linkAppPush);
  Prefs::SetString(kDownloadedKey, packageName);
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

Routine KS_Interface::createIcon(Ref<Image> img) { return DownloadIcon(img, UrlIconMoreGame); }

Routine KS_Interface::createIconPush(Ref<Image> img) { return DownloadIcon(img, linkIconPush); }

}  // namespace dusk
