/*
 * Runs the popup that offers the cannons still to be earned or bought, one card at a time. Init
 * copies the offers out of the catalogue into a list, and the arrows and video results then work
 * on that copy through an index. SetPropData moves the index and redraws the whole card, so the
 * index it gets must lie inside the list.
 */
#include "store/catalogue/UIBuyPropUsingAds.h"

#include <fmt/core.h>

#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Widgets.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonOwnership.h"
#include "store/catalogue/UIStore.h"

namespace orbitra {
namespace {

constexpr const char* kCard = "Panel/BlueBG/WhiteBG";

}  // namespace

void UIBuyPropUsingAds::Init() {
  AddListeners();
  LoadPropData();
}

void UIBuyPropUsingAds::AddListeners() {
  const Object& card = GetObject().At(kCard);
  Listen(GetObject().At<Button>("Panel/BlueBG/BtnClose").onClick, &UIBuyPropUsingAds::OnClickBtnClose);
  Listen(card.At<Button>("BtnLeft").onClick, &UIBuyPropUsingAds::OnClickBtnLeft);
  Listen(card.At<Button>("BtnRight").onClick, &UIBuyPropUsingAds::OnClickBtnRight);
  Listen(card.At<Button>("BtnWatchAd").onClick, &UIBuyPropUsingAds::OnClickBtnWatchAd);
  Listen(card.At<Button>("BtnCoin").onClick, &UIBuyPropUsingAds::OnClickBtnCoin);
  Listen(card.At<Button>("BtnReferAndEarn").onClick, &UIBuyPropUsingAds::OnClickBtnReferAndEarn);
}

void UIBuyPropUsingAds::OnEnablePage() {
  // With nothing left to offer the page closes itself; going on would read element 0 of an empty
  // list.
  if (m_AdsPropData.empty()) return m_UIManager().HidePage(m_pageID);
  SetPropData(0);
  // Looked up only after SetPropData, which has just put the first offer into
  // m_currentSelectedCannon.
  soundType = GetPropSoundType(m_currentSelectedCannon.ID, soundType);
  PlaySound(soundType);
  StartPropSoundTimer(soundType);
}

void UIBuyPropUsingAds::LoadPropData() {
  // Starting empty keeps a repeated call from listing each offer twice.
  m_AdsPropData.clear();
  for (const CCannonItem& cannon : m_GameFSM().m_AllCannonData.cannonItemList) {
    if (cannon.buyType == CurrencyType::Ads) {
      // Inserting at the front reverses the video cannons: a catalogue of video A, coin B, video C
      // gives C, A, B. A video cannon leaves the offers once it is usable, the others once they
      // are owned.
      if (!IsUsable(cannon)) m_AdsPropData.insert(m_AdsPropData.begin(), cannon);
    } else if (cannon.buyType == CurrencyType::Coins || cannon.buyType == CurrencyType::ReferAndEarn) {
      if (!IsOwned(cannon)) m_AdsPropData.push_back(cannon);
    }
  }
}

void UIBuyPropUsingAds::SetPropData(int index) {
  m_CurrIndex = index;
  const CCannonItem& cannon = m_currentSelectedCannon = m_AdsPropData[index];
  const Object& card = GetObject().At(kCard);
  // The lines below only switch things on, so what the previous card showed has to be hidden
  // first.
  DisableEverything();
  card.At<Image>("ImgProp").SetSprite(BuiltInThumbnail(cannon.ID));
  card.At<Widget>("ImgProp").RestartMotions();
  ShowNameAndBadges(GetObject().At("Panel/BlueBG/ImgPropName"), card.At("Powerup"));
  for (const char* arrow : {"BtnLeft", "BtnRight"}) card.At(arrow).SetActive(m_AdsPropData.size() > 1);

  card.At<Text>("BtnCoin/TxtCoin").SetNumber(cannon.RquiredCurrency);
  SetProgressionBar(cannon.totalVideo, VideosWatched(cannon));
  if (cannon.buyType == CurrencyType::Coins) card.At("BtnCoin").SetActive(true);
  if (cannon.buyType == CurrencyType::Ads) card.At("BtnWatchAd").SetActive(true);
  if (cannon.buyType == CurrencyType::ReferAndEarn) card.At("BtnReferAndEarn").SetActive(true);
}

void UIBuyPropUsingAds::DisableEverything() const {
  const Object& card = GetObject().At(kCard);
  card.At("Powerup").SetActive(false);
  for (const char* action : {"BtnCoin", "BtnWatchAd", "BtnReferAndEarn"}) card.At(action).SetActive(false);
}

void UIBuyPropUsingAds::SetProgressionBar(int totalVideo, int watchVideo) const {
  GetObject().At(kCard).At<Text>("BtnWatchAd/TxtRemainingAds").SetText(fmt::format("{}/{}", watchVideo, totalVideo));
}

void UIBuyPropUsingAds::Step(int by) {
  const int count = static_cast<int>(m_AdsPropData.size());
  // Adding count keeps the left operand from going negative, where % would give a negative index.
  // With three offers, left from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives 6 % 3 = 0.
  if (Active && count > 1) SetPropData((m_CurrIndex + by + count) % count);
}

void UIBuyPropUsingAds::OnClickBtnCoin() {
  if (!BuyWithCoins(m_currentSelectedCannon)) return;
  OnClickBtnClose();
  UIStore::OpenOn(m_currentSelectedCannon.ID);
}

void UIBuyPropUsingAds::OnVideoCounted(const CCannonItem& cannon, bool isGranted) {
  // The same card is drawn again so that its watched count moves on.
  if (!isGranted) return SetPropData(m_CurrIndex);
  // After the removal the old index may lie past the end, as index 2 of three does once two are
  // left, so the card restarts at 0.
  std::erase_if(m_AdsPropData, [&](const CCannonItem& offer) { return offer.ID == cannon.ID; });
  if (!m_AdsPropData.empty()) return SetPropData(0);
  OnClickBtnClose();
  m_GameFSM().ChangeToStoreState();
}

void UIBuyPropUsingAds::OnClickBtnClose() {
  PlayClickSound();
  m_UIManager().HidePage(m_pageID);
}

}  // namespace orbitra
