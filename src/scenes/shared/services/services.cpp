/*
 * Creates the object that carries the outside services and joins the ad and store facades to their
 * local providers. The providers receive their views as plain functions, so they need not know how
 * a screen is built. BuildCover supplies the hidden, dimmed canvas on which those views stand.
 */
#include "scenes/shared/services/services.h"

#include "services/ads/ks_ad.h"
#include "services/ads/local_ads.h"
#include "services/analytics/analytics_startup.h"
#include "services/ks_interface.h"
#include "services/logging/net_sender.h"
#include "services/promo/ks_push.h"
#include "services/promo/ks_sale.h"
#include "services/remote/remote_settings.h"
#include "services/store/ks_iap.h"
#include "services/store/local_store.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

constexpr int kCoverOrder = Canvas::kFrontOrder + 9000;

}  // namespace

void AddServices() {
  if (KS_Interface::Current) return;
  const Ref<Object> services = Object::Create("Services");
  services->Add<KS_Interface>();
  services->Add<RemoteSettings>();
  services->Add<NetSender>();
  services->Add<KS_Sale>();
  services->Add<KS_Push>();
  // The inner Add runs first, and its result is the provider that the startup receives.
  services->Add<AnalyticsStartup>(services->Add<LocalAnalytics>());

  const Ref<LocalAds> ads = services->Add<LocalAds>();
  // The builders are in place before KS_Ad is given the provider.
  ads->buildVideo = BuildAdVideo;
  ads->buildTip = BuildTipCard;
  services->Add<KS_Ad>(ads);

  const Ref<LocalStore> store = services->Add<LocalStore>();
  store->buildSheet = BuildStoreSheet;
  services->Add<KS_IAP>(store);
}

Ref<Object> BuildCover(std::string name) {
  const auto canvas = kit::CanvasRoot(std::move(name), kCoverOrder).Hidden();
  kit::Dimmer(canvas);
  return canvas;
}

}  // namespace dusk
