/*
 * Copies one catalogue pack into the five gift fields, then writes them to a screen's labels.
 * TakeGiftsOf has to run first, since the fields start at zero.
 */
#include "shop/packs/pack_gifts.h"

#include <array>
#include <string>

#include "engine/ui/text.h"
#include "rewards/reward_item.h"
#include "services/store/catalog.h"

namespace dusk {

void PackGifts::TakeGiftsOf(int pack) {
  const MoneyPack& gifts = kMoneyPacks.at(pack);
  *this = {gifts.coins, gifts.gems, gifts.beans, gifts.hpBoosters, gifts.fifthGift};
}

void PackGifts::WriteGifts(const std::vector<Ref<Text>>& labels) const {
  const std::array amounts{value_Gift1, value_Gift2, value_Gift3, value_Gift4, value_Gift5};
  // Throws when there are fewer than five labels; labels beyond the fifth keep their text.
  for (std::size_t i = 0; i < amounts.size(); ++i) labels.at(i)->text = GainText(amounts[i]);
}

}  // namespace dusk
