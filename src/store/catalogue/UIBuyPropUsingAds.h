#pragma once

#include <vector>

#include "core/services/SoundType.h"
#include "store/catalogue/CannonPage.h"

namespace orbitra {

/// Offers, one at a time, the cannons that videos, coins or an invitation would still bring.
class UIBuyPropUsingAds final : public CannonPage {
 public:
  void OnSwipeLeft() { OnClickBtnRight(); }
  void OnSwipeRight() { OnClickBtnLeft(); }

 private:
  void Init() override;
  void OnEnablePage() override;
  void AddListeners();

  /// The video cannons come first, the last of the catalogue in front.
  void LoadPropData();
  void SetPropData(int index);
  /// Hides the badges and the three actions.
  void DisableEverything() const;
  void SetProgressionBar(int totalVideo, int watchVideo) const;
  /// Both go round at the ends, and do nothing for a single cannon.
  void OnClickBtnLeft() { Step(-1); }
  void OnClickBtnRight() { Step(1); }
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
