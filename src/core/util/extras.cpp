/*
 * Makes weighted random picks, scales lengths from a fixed layout to the screen, and fills labels,
 * finds sprites and tests the network through the engine. No state is kept between calls here.
 * Equal odds go through the weighted roll, and the font size goes through the width scaling, so a
 * change to either shared step reaches both users.
 */
#include "core/util/extras.h"

#include <array>
#include <numeric>
#include <thread>

#include "engine/data/resources.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"

namespace dusk::Utils {
namespace {

// Starts the draw above 0, so that a leading weight of 0, whose running sum is also 0, is not
// picked.
constexpr float kLeastRoll = 0.001f;
constexpr Vec2 kLayoutPixels{800, 480};
constexpr std::chrono::milliseconds kPollInterval{5};

constexpr std::array kGivenNames{"Ada",  "Ben",  "Clara", "Dylan", "Edith", "Felix", "Grace", "Henry",
                                 "Iris", "Jack", "Kate",  "Leo",   "Mabel", "Noah",  "Olive", "Peter"};
constexpr std::array kFamilyNames{"Abbott", "Baker", "Carter", "Dawson", "Ellis", "Fisher", "Green", "Hale",
                                  "Irving", "Jones", "Knight", "Lane",   "Mason", "Nash",   "Owen",  "Price"};

}  // namespace

// Lays the weights end to end and returns the first index whose running sum reaches the draw.
// Weights 0, 1 and 3 give the sums 0, 1 and 4, so a draw of 2.5 returns 2.
int RollChance(std::span<const float> weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
  const float draw = Random::Range(kLeastRoll, sum);
  float reached = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    reached += weights[i];
    if (reached >= draw) return i;
  }
  return -1;
}

int RollEqualChance(int count) {
  // The check keeps a count of 0 or less away from the division and the vector's size.
  return count > 0 ? RollChance(std::vector<float>(count, 1.f / static_cast<float>(count))) : -1;
}

std::string RandomName() {
  const std::string given = Random::Pick(kGivenNames);
  return given + ' ' + Random::Pick(kFamilyNames);
}

// On a screen 1600 pixels wide, 100 becomes 200.
float ResizeWidth(float width) { return Screen::Size().x / kLayoutPixels.x * width; }

float ResizeHeight(float height) { return Screen::Size().y / kLayoutPixels.y * height; }

void SetReSizeFont(Ref<Text> label) { label->fontSize *= std::trunc(ResizeWidth(0.5f)); }

void SetText(Ref<Object> object, std::string text) {
  if (object->ChildCount() == 0) return;
  if (const Ref<Text> label = object->Child(0)->Get<Text>()) label->text = std::move(text);
}

Sprite LoadSprite(std::string_view path) { return Sprite::Exists(path) ? Sprite(path) : Sprite(); }

std::vector<Sprite> LoadListSprite(std::string_view path) {
  const std::string folder = std::string(path) + '/';
  std::vector<Sprite> sprites;
  for (const auto& [name, entry] : Resources::ReadJsonFile("art/index.json")["sprites"].Members()) {
    // The slash in the folder's name keeps siblings out: "ui/coin" takes "ui/coin/1" but not
    // "ui/coins".
    if (name == path || name.starts_with(folder)) sprites.emplace_back(name);
  }
  return sprites;
}

bool IsConnection(std::string page) {
  const WebRequest request = Http::Fetch(std::move(page));
  // Polls before each look at the request, and sleeps in between so that the wait does not spin.
  for (Http::Get().Poll(); !request.IsDone(); Http::Get().Poll()) std::this_thread::sleep_for(kPollInterval);
  return request.Response().IsSuccess();
}

}  // namespace dusk::Utils
