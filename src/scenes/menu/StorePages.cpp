/*
 * Builds the menu's pages for cannons and power-ups, and the showcase in which the store presents
 * a cannon. `AddStorePages` expects a manager whose cannon store and camera are already set.
 * `BuildShowcase` moves the store's anchor into the view of the store's camera and returns a
 * hidden backdrop, which a `Backdrop` component on the store page then shows and hides with that
 * page. The cannon path is filled once from the game's cannon list, so later changes to that list
 * don't reach it.
 */
#include "scenes/menu/StorePages.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/states/CGameFSM.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/ui/Widgets.h"
#include "scenes/Pages.h"
#include "screens/menu/CSwipeManager.h"
#include "screens/menu/MenuManager.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CPowerUpPage.h"
#include "store/catalogue/CUnlockPropPopup.h"
#include "store/catalogue/CannonsStore.h"
#include "store/catalogue/UIBuyPropUsingAds.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {
namespace {

// The showcase, in the space of the store's camera. The pedestal leans back, so that a cannon is seen more from the
// side than the camera's steep pitch would allow, and is turned so that a cannon first shows its face.
constexpr Vec3 kPedestalPosition{0, 0.1f, 1.17f};
constexpr Vec3 kPedestalLean{-21, 0, 0};
constexpr Vec3 kPedestalTurn{0, 140, 0};
constexpr Vec3 kBackdropPosition{0, 0.46f, 2.2f};
constexpr Vec3 kFacingCamera{-90, 0, 0};

/// Shows the backdrop in place of the sky for as long as its page is shown. The map would see it from afar.
class Backdrop final : public Component {
 public:
  Backdrop(Ref<Object> model, Ref<Camera> camera) : model_(std::move(model)), camera_(std::move(camera)) {}

 private:
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

  void Show(bool isShown) const {
    // If either the model or the camera is gone, nothing is changed, not even the one that is
    // left.
    if (!model_ || !camera_) return;
    model_->SetActive(isShown);
    // An empty value hands the background back to the sky when the page closes.
    camera_->background = isShown ? std::optional(kBlack) : std::nullopt;
  }

  Ref<Object> model_;
  Ref<Camera> camera_;
};

/// Puts the store's anchor in its place, and returns the hidden backdrop.
Object& BuildShowcase(const CannonsStore& cannons) {
  // This object takes the pose that the camera has in the store, so the positions below can be
  // given as that camera sees them.
  Object& view = cannons.GetObject().AddChild("View");
  view.SetLocalPosition(UIStore::kCameraPosition);
  view.SetLocalEuler(UIStore::kCameraAngles);

  Object& anchor = *cannons.m_ParentCannons;
  // The anchor's local pose is carried over unchanged, and its position and rotation are then
  // replaced.
  anchor.SetParent(view, Object::Keep::LocalPose);
  anchor.SetLocalPosition(kPedestalPosition);
  // The right-hand rotation applies first: the pedestal turns by 140 degrees about its upright
  // axis and only then leans back by 21. The other way round, the turn would swing the lean off to
  // another side.
  anchor.SetLocalRotation(FromEuler(kPedestalLean) * FromEuler(kPedestalTurn));

  Object& backdrop = view.AddChild("Backdrop");
  // Stays hidden until the store page is enabled.
  backdrop.SetActive(false);
  backdrop.SetLocalPosition(kBackdropPosition);
  backdrop.SetLocalEuler(kFacingCamera);
  AddModel(backdrop, "map/showcase");
  return backdrop;
}

void AddStore(Object& canvas, const MenuManager& menu) {
  auto& store = AddPage<UIStore>(canvas, "pages/Cannons#Store", EUIPageId::UIStore);
  store.cellTemplate = LayoutTemplate<CPropItem>("pages/Cannons#Cell");
  store.GetObject().Add<ShowRewardedVideo>();
  // `BuildShowcase` has to run for the store to have its anchor in place, and not just for the
  // backdrop that it returns.
  store.GetObject().Add<Backdrop>(BuildShowcase(*menu.cannonsStore), menu.menuCamera);
}

void AddOffer(Object& canvas, CSwipeManager& swipes) {
  auto& offer = AddPage<UIBuyPropUsingAds>(canvas, "pages/Cannons#Offer", EUIPageId::UIBuyPropUsingAds);
  offer.GetObject().Add<ShowRewardedVideo>();
  swipes.OnSwipeLeft.Add(&offer, &UIBuyPropUsingAds::OnSwipeLeft);
  swipes.OnSwipeRight.Add(&offer, &UIBuyPropUsingAds::OnSwipeRight);
}

void AddCannonPath(Object& canvas) {
  const auto& page = AddPage<CUIPropsPathPopup>(canvas, "pages/Cannons#Path", EUIPageId::UIPropPath);
  // A copy, so that the filtering and sorting below leave the game's own list as it is.
  std::vector<CCannonItem> cannons = CGameFSM::Instance().m_AllCannonData.cannonItemList;
  // Level 0 marks a cannon that no level unlocks, so it has no stop on the path.
  std::erase_if(cannons, [](const CCannonItem& cannon) { return cannon.UnlockByLevel == 0; });
  // The stable sort keeps cannons of the same level in their listed order. Unlock levels 0, 12, 5
  // and 12 become 5, 12 and 12, with the earlier 12 still first.
  std::ranges::stable_sort(cannons, {}, &CCannonItem::UnlockByLevel);
  // Stops are added in sorted order under one parent, so the order of building is the order of the
  // path.
  for (const CCannonItem& cannon : cannons) {
    const Object& stop = BuildLayout(page.GetObject().At("Panel/BlueBG/Stops/Viewport/Content"), "pages/Cannons#Stop");
    stop.At<Image>("ImgProp").SetSprite(CannonThumbnail(cannon.ID));
    stop.At<Text>("TxtName").SetText(cannon.Name);
    stop.At<Text>("Level/Text").SetText(fmt::format("Level {}", cannon.UnlockByLevel));
  }
}

void AddPowerUpPages(Object& canvas) {
  // Both power-up pages share this one row template. The callback adds the row's component itself,
  // because it also has to give it the two icons.
  const auto row = LayoutTemplate<CBuyPowerUpItem>("pages/PowerUps#Row", [](Object& object) {
    auto& item = object.Add<CBuyPowerUpItem>();
    item.spriteKarbon = Sprite::Named("icons/kaboom");
    item.spriteSlowTime = Sprite::Named("icons/slow_time");
  });
  AddPage<CPowerUpPage>(canvas, "pages/PowerUps#WithClose", EUIPageId::POWERUP_PAGE).m_BuyPowerUpItem = row;
  AddPage<CBuyPowerUpPage>(canvas, "pages/PowerUps#List", EUIPageId::BUY_POWERUP_PAGE).m_BuyPowerUpItem = row;
}

}  // namespace

void AddStorePages(Object& canvas, const MenuManager& menu, CSwipeManager& swipes) {
  AddStore(canvas, menu);
  AddOffer(canvas, swipes);
  AddPage<CUnlockPropPopup>(canvas, "pages/Cannons#Unlocked", EUIPageId::UIUnlockProps);
  AddCannonPath(canvas);
  AddPowerUpPages(canvas);
}

}  // namespace orbitra
