// The two story maps: pages of country, each as wide as the screen, with a button on every stop of the path.
#include "engine/data/resources.h"
#include "engine/render/preload.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_snap.h"
#include "scenes/menu/story/story.h"
#include "scenes/shared/dev_shelf.h"
#include "scenes/shared/guides.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/redraw.h"
#include "screens/story/button_level.h"
#include "screens/story/form_story_play.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr Vec2 kPageSize = Canvas::kReferenceSize;  // What holds a page's levels; its picture has sky above and below.
constexpr float kStopSide = 116;
constexpr float kPreloadDelaySeconds = 0.4f;

Ref<ButtonLevel> AddStop(Ref<FormStoryPlay> form, Ref<Object> path, int level, Vec2 place) {
  const auto stop = Group(path, kStopSide, kStopSide).At(place.x, place.y);
  const auto face = Picture(stop, "ui/round", kStopSide).OnClick(BIND(form, FormStoryPlay, LoadDataBossLevel, level));
  const auto button = stop.Add<ButtonLevel>();
  button->imgBtn = face;
  button->img_lock = Picture(face, Icon::Lock, 56).Tint(kMuted);
  button->imgCount = {Label(face, std::to_string(level + 1), Style::Heading).Size(88, 64)};
  return button;
}

void AddPageControls(Ref<Object> view, Ref<ScrollSnap> pager, int pageCount) {
  const auto previous =
      RoundButton(view, Icon::Back).BottomRight(190, 70).OnClick(BIND(pager, ScrollSnap, PreviousPage));
  const auto next = RoundButton(view, Icon::Next).BottomRight(84, 70).OnClick(BIND(pager, ScrollSnap, NextPage));
  const auto row = Row(Plate(view, kInk.WithAlpha(0.7f), 34.f * pageCount + 30, 40).Bottom(0, 34), 16);
  std::vector<Ref<Image>> dots;
  for (int page = 0; page < pageCount; ++page) dots.push_back(Picture(row, "ui/circle", 18));
  view->Add<Redraw>(
      [=] {
        for (int page = 0; page < pageCount; ++page) dots[page]->color = page == pager->CurrentPage() ? kGold : kEdge;
        previous.Locked(pager->CurrentPage() == 0);
        next.Locked(pager->CurrentPage() == pageCount - 1);
      },
      Redraw::When::EveryFrame);
}

// Whichever way the player swipes, the next page is ready. It waits for the screen before to fade and free its
// pictures.
class NeighbourPages : public Component {
 public:
  NeighbourPages(Ref<ScrollSnap> pager, Ref<Preload> preload, std::vector<Sprite> pictures)
      : pager_(pager), preload_(preload), pictures_(std::move(pictures)) {}

  void OnEnable() override {
    preload_->sprites.clear();
    secondsShown_ = 0;
  }

  void Update() override {
    secondsShown_ += Time::UnscaledDelta();
    if (secondsShown_ > kPreloadDelaySeconds) preload_->sprites = {PageAt(0), PageAt(1), PageAt(-1)};
  }

 private:
  const Sprite& PageAt(int offset) const {
    return pictures_[std::clamp(pager_->CurrentPage() + offset, 0, pager_->pageCount - 1)];
  }

  Ref<ScrollSnap> pager_;
  Ref<Preload> preload_;
  std::vector<Sprite> pictures_;
  float secondsShown_ = 0;
};

Ref<ScrollSnap> AddMap(Ref<FormStoryPlay> form, int map, const Json& pages, std::vector<Ref<ButtonLevel>>& stops) {
  const auto view = Group(form->Self()).Fill().Named("Map").Hidden();
  // Every level of a page is in sight: a page fills the screen's width, or on a wide screen its height, with the pages
  // beside it in view. A taller screen sees more of the sky and the clouds.
  const Vec2 fit = view.Self()->Size() / kPageSize;
  const float zoom = std::min(fit.x, fit.y);
  const float width = kPageSize.x * pages.Count();
  const float artHeight = std::max(Sprite(pages[0]["picture"].String()).Size().y, kPageSize.y);
  const auto content = Group(view, width * zoom, 0).Pivot(0, 0.5f).Left(0).FullHeight();
  const auto path = Group(content, width, artHeight).Scale(zoom);
  const auto centerOf = [width](int page) { return Vec2(kPageSize.x * (page + 0.5f) - width / 2, 0); };

  std::vector<Sprite> pictures;
  for (int page = 0; page < pages.Count(); ++page) {
    Picture(path, pictures.emplace_back(pages[page]["picture"].String())).At(centerOf(page).x, 0);
  }
  // On a still taller screen the country fades into the night above and below it.
  if (view.Self()->Size().y > artHeight * zoom + 1) {
    Picture(path, "ui/fade", width, 160).Tint(kInk).Top(0, 78);
    Picture(path, "ui/fade", width, 160).Tint(kInk).Bottom(0, 78).Turn(180);
  }
  form->lstEffected[map] = Glow(path, kGold, 260).Hidden();
  for (int page = 0; page < pages.Count(); ++page) {
    for (const Json& stop : pages[page]["stops"].Elements()) {
      const Vec2 place = centerOf(page) + Vec2(stop[0].Float(), stop[1].Float());
      stops.push_back(AddStop(form, path, static_cast<int>(stops.size()), place));
    }
  }
  form->lstCats[map] = Group(path).Hidden();
  Figure(form->lstCats[map], kHeroLooks[map].Rig(), 1.5f).Mirror().At(0, 170);

  const auto scroll = view.Add<ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  const auto pager = view.Add<ScrollSnap>();
  pager->pageCount = pages.Count();
  AddPageControls(view, pager, pages.Count());
  view.Add<NeighbourPages>(pager, view.Add<Preload>(), pictures);
  return pager;
}

// Light round the furthest level, with the hero's mask hovering over it.
Ref<Object> AddHighlight(Ref<Object> parent) {
  const auto highlight = Group(parent).Named("Highlight");
  Rays(highlight, 340);
  Picture(highlight, "ui/ring", kStopSide + 30).Tint(kGold).Pulse(0.07f);
  const auto mask = Picture(highlight, Icon::Hero, 120).At(0, 116).Bob(10, 1.4f);
  highlight.Add<Redraw>([mask] { mask.Skin(kHeroLooks.at(ConfigManager::instance->IndexHero - 1).Mask()); });
  return highlight;
}

}  // namespace

void AddStoryMap(const MenuScene& scene) {
  const auto page = Page(scene.screens, "FormStoryPlay").Hidden();
  const auto form = scene.ui->formStoryPlay = page.Add<FormStoryPlay>();
  form->SetTabs(TabId::kStoryMap, TabId::kHome);
  form->lstSpr = {Sprite("ui/round"), Sprite("ui/round_teal")};
  Dimmer(page, 1);

  const Json maps = Resources::LoadJson("story_maps");
  form->scroll_Tarok = AddMap(form, 0, maps["a"], form->lstBtnLevel);
  form->scroll_morrin = AddMap(form, 1, maps["b"], form->lstBtnLevelMorrin);
  form->eff_Selected = AddHighlight(page);
  RoundButton(page, Icon::Home).BottomLeft(84, 70).OnClick(BIND(form, FormStoryPlay, BackHome));

  form->popupLevel = BuildBriefing(scene);
  form->popupRemoveDown = BuildLevelDrop(scene.popups);
  scene.ui->formGuideBooster = BuildBoosterGuide(scene.popups);
  AddDevEntry(scene, "Map marker", [form] { form->StartRoutine(form->IEDeLayShowPopup()); });
}

}  // namespace dusk
