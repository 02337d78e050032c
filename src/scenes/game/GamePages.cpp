/*
 * Builds the play scene's pages from layouts and attaches the components that the layouts' nodes
 * need. Nodes are found by path, by name prefix or by position among their siblings, so renaming
 * or reordering them in a layout also affects this code. The tutorial hints and the rating dialog
 * have their own entry point because they go on a different canvas.
 */
#include "scenes/game/GamePages.h"

#include "engage/ads/ShowRewardedVideo.h"
#include "platform/ui/Layout.h"
#include "scenes/PageEffects.h"
#include "scenes/Pages.h"
#include "screens/hud/CFTUEPage.h"
#include "screens/hud/SubLevel.h"
#include "screens/hud/UIGame.h"
#include "screens/hud/UIPause.h"
#include "screens/menu/CoinAnimation.h"
#include "screens/menu/UIRateUs.h"
#include "screens/results/UIGameOver.h"
#include "screens/results/UISubLevelCompleted.h"
#include "screens/results/UIWinGame.h"
#include "screens/results/WinEffects.h"

namespace orbitra {
namespace {

constexpr Vec2 kStarReach{440, 320};
constexpr float kSecondFireworksDelay = 0.7f;

template <class Page>
Page& AddVideoPage(Object& canvas, std::string_view layout, EUIPageId id) {
  Page& page = AddPage<Page>(canvas, layout, id);
  // The video component sits on the page's own object. The word `template` is required because the
  // object's type depends on `Page`.
  page.GetObject().template Add<ShowRewardedVideo>();
  return page;
}

void BuildHud(Object& canvas) {
  auto& hud = AddVideoPage<UIGame>(canvas, "pages/Hud", EUIPageId::UIGame);
  Object& page = hud.GetObject();
  hud.coinAnimationParent = AddCoinFlyIn(page, page.At("TopBar/UICoin/Icon"));

  const std::array pictures{Sprite::Named("hud/pending"), Sprite::Named("hud/running"), Sprite::Named("hud/completed")};
  for (Object* child : page.At("Level/GridParent").Children()) {
    // Only children whose name starts with "Marker" become stage marks; others in the grid are
    // left alone. The pictures are passed in the order pending, running, completed.
    if (child->Name().starts_with("Marker")) child->Add<SubLevel>(pictures);
  }
}

void BuildPause(Object& canvas) {
  auto& pause = AddPage<UIPause>(canvas, "pages/Pause", EUIPageId::UIPause);
  // Each direct child of the page becomes a panel, so a node added at that level of the layout
  // gets one too.
  for (Object* layout : pause.GetObject().Children()) layout->Add<PausePanel>();
}

void BuildWin(Object& canvas) {
  auto& win = AddPage<UIWinGame>(canvas, "pages/LevelWon", EUIPageId::UIWinGame);
  Object& page = win.GetObject();
  win.coinAnimationParent = AddCoinFlyIn(page, page.At("TopBar/Coins/Icon"));
  page.At("Stars").Add<WinStarAnimation>(LayoutTemplate("pages/LevelWon#Star"), kStarReach);
  // The left side starts without delay and the right 0.7 later, so the two do not go off together.
  win.fireworksEffect = {page.At("FireworksLeft").Add<Fireworks>(0.0f).GetObject(),
                         page.At("FireworksRight").Add<Fireworks>(kSecondFireworksDelay).GetObject()};
}

}  // namespace

void BuildGamePages(Object& overlay) {
  BuildHud(overlay);
  BuildPause(overlay);
  AddVideoPage<UIGameOver>(overlay, "pages/GameOver", EUIPageId::UIGameOver);
  AddVideoPage<UISubLevelCompleted>(overlay, "pages/StageCleared", EUIPageId::UISublevelCompleted);
  BuildWin(overlay);
}

void BuildLastingGamePages(Object& canvas) {
  AddPage<CFTUEPage>(canvas, "pages/TutorialHints", EUIPageId::FTUE_PAGE);

  const Object& stars =
      AddPage<UIRateUs>(canvas, "pages/RateUs", EUIPageId::UIRateUs).GetObject().At("BG/BG/StarButtons");
  const std::array pictures{Sprite::Named("icons/star_empty"), Sprite::Named("icons/star_full")};
  // A star's number is its position among the children, from 0. Another node placed among them
  // would become a star and shift the numbers after it.
  for (int index = 0; index < stars.ChildCount(); ++index) stars.Child(index).Add<Star>(index, pictures);
}

}  // namespace orbitra
