#pragma once

#include <vector>

#include "core/pages/CUIPage.h"
#include "core/records/CPowerUpItem.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

/// One offer of a power-up page. The backend takes the price, so nothing is bought without it.
class CBuyPowerUpItem final : public Component {
 public:
  /// Before the row is shown.
  void SetData(const CPowerUpItem& item);

  Sprite spriteKarbon;
  Sprite spriteSlowTime;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void AssignAnim(bool plays) const;
  void OnPurchaseClick();

  CPowerUpItem m_PowerUpItem;
};

/// The player's coins and a row for each power-up of the catalogue. Whoever shows this page also hides it.
class CBuyPowerUpPage : public CUIPage {
 public:
  Template<CBuyPowerUpItem> m_BuyPowerUpItem;

 protected:
  void Init() override;

 private:
  void OnGameUpdate(float a_fDeltaTime) override;
  void DeInit() override;

  std::vector<Ref<Object>> m_listOfPowerUpsItem;
};

/// The same list as the page of the power-up state, with a button that leaves the state.
class CPowerUpPage final : public CBuyPowerUpPage {
 private:
  void Init() override;
};

}  // namespace orbitra
