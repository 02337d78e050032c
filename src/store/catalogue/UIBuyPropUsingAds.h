#pragma once

#include <vector>

#include "core/services/SoundType.h"
#include "store/catalogue/CannonPage.h"

namespace orbitra {

/// Offers, one at a time, the cannons that videos, coins or an invitation would still bring.
class UIBuyPropUsingAds final : public CannonPage {
 public:
  void OnSwipeLeft() { Step(1); }
  void OnSwipeRight() { Step(-1); }

 private:
  void Init() override;
  void OnEnablePage() override;
  void AddListeners();

  /// The video cannons come first, the last of the catalogue in front.
  void LoadPropData();
  void SetPropData(int index);
  /// Goes round at both ends.
  void Step(int by);

  void OnClickBtnCoin();
  void OnVideoCounted(const CCannonItem& cannon, bool isGranted) override;
  void OnClickBtnClose();

  std::vector<CCannonItem> m_AdsPropData;
  int m_CurrIndex = 0;
  /// The last voice, which a cannon without one of its own repeats.
  SoundType soundType = SoundType::Btn_Click;
};

}  // namespace orbitra
