// Components of the video and buy buttons. A press notes where it happened, for the message that the grant will send.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dusk {

enum class WhereVideoAds { UIWatchVideo, GiftEndGame, ShopFree, SaveMe, LuckyWheel };
enum class WhereLogIAP { ShopMenu, PackMenu, ShopInGame, PackInGame };

class SetVideoAdsInforLogManager : public Component {
 public:
  WhereVideoAds Where = WhereVideoAds::UIWatchVideo;

  void _Click();
};

class SetIAPInforLogManager : public Component {
 public:
  std::string IdProduct;
  WhereLogIAP Where = WhereLogIAP::ShopMenu;
  std::string price;

  void _Click();
};

}  // namespace dusk
