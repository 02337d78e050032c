/*
 * Lists the catalogue's power-ups and sends a purchase for the row that is clicked. Init makes a
 * row from the template for each item and DeInit destroys them, so the list is built afresh
 * between the two. The rows and the coin total do not know of each other: the total is read again
 * at each game update, which is how a changed balance reaches the page.
 */
#include "store/catalogue/CPowerUpPage.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Widgets.h"

namespace orbitra {

void CBuyPowerUpItem::SetData(const CPowerUpItem& item) {
  // Kept as a copy, because the animation and the purchase read it after this call has returned.
  m_PowerUpItem = item;
  const Object& row = GetObject();
  row.At<Text>("TxtName").SetText(item.Name);
  row.At<Text>("TxtDescription").SetText(item.Description);
  row.At<Text>("BtnBuy/Text").SetNumber(item.Cost);
}

void CBuyPowerUpItem::OnCreate() {
  Listen(GetObject().At<Button>("BtnBuy").onClick, &CBuyPowerUpItem::OnPurchaseClick);
}

void CBuyPowerUpItem::OnEnable() {
  Log::Info("object name : {}", GetObject().Name());
  AssignAnim(true);
}

void CBuyPowerUpItem::AssignAnim(bool plays) const {
  // ID 0 takes the Karbon sprite and flag; any other ID takes the Slowtime pair.
  const bool isKaboom = m_PowerUpItem.ID == 0;
  GetObject().At<Image>("Picture/Icon").SetSprite(isKaboom ? spriteKarbon : spriteSlowTime);
  GetObject().Require<Animator>().SetFlag(isKaboom ? "Karbon" : "Slowtime", plays);
}

void CBuyPowerUpItem::OnPurchaseClick() {
  CGameFSM& fsm = CGameFSM::Instance();
  fsm.purchaseItem(fsm.m_VersionData.CatalogVersion, m_PowerUpItem.ItemId, m_PowerUpItem.VirtualCurrency,
                   m_PowerUpItem.Cost);
}

void CBuyPowerUpPage::Init() {
  Object& m_Content = GetObject().At("Offers/Viewport/Content");
  for (const CPowerUpItem& item : m_GameFSM().m_AllPowerUpData.ListOfPowerUps) {
    CBuyPowerUpItem& row = m_BuyPowerUpItem.Instantiate(m_Content);
    row.SetData(item);
    row.GetObject().SetName(item.ItemId);
    m_listOfPowerUpsItem.emplace_back(row.GetObject());
  }
  // Fills in the coins at once instead of at the first update.
  OnGameUpdate(0);
}

void CBuyPowerUpPage::OnGameUpdate(float /*a_fDeltaTime*/) {
  GetObject().At<Text>("Coins/Text").SetNumber(AppController::Instance().userDataHnadler->GetTotalCoin());
}

void CBuyPowerUpPage::DeInit() {
  // The member is emptied before the first row is destroyed, so a repeated call finds nothing left
  // to destroy.
  for (const Ref<Object>& row : std::exchange(m_listOfPowerUpsItem, {})) row->Destroy();
}

void CPowerUpPage::Init() {
  CBuyPowerUpPage::Init();
  Listen(GetObject().At<Button>("BtnClose").onClick, [] { m_GameFSM().ChangeToPreviousState(); });
}

}  // namespace orbitra
