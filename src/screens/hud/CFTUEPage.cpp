/*
 * Switches the tutorial's hints, one child object for each step, with the step's value as the
 * index into `kHints`.
 */
#include "screens/hud/CFTUEPage.h"

#include <array>

#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

/// In the order of `FTUEState`.
constexpr std::array kHints = {"LoginPage", "InGamePlay", "PowerUpsBtn", "MenuPage", "GameOverPage"};

}  // namespace

void CFTUEPage::Show(FTUEState step) {
  m_UIManager().GetPage<CFTUEPage>(EUIPageId::FTUE_PAGE)->currFTUEState = step;
  m_GameFSM().CheckFTUEState(true);
}

void CFTUEPage::Init() {
  ResetAnimation(true);
  Log::Info("Ftue page enable");
}

void CFTUEPage::DeInit() {
  ResetAnimation(false);
  Log::Info("Ftue page disable");
}

void CFTUEPage::ResetAnimation(bool b) {
  ResetAllFingers();
  // The hints are all hidden by now, so at most one shows: `POWERUPS_STATE` is 2 and picks
  // "PowerUpsBtn". A value beyond the table leaves them all hidden.
  if (const auto step = static_cast<std::size_t>(currFTUEState); step < kHints.size()) {
    GetObject().At(kHints[step]).SetActive(b);
  }
}

void CFTUEPage::ResetAllFingers() const {
  for (const char* hint : kHints) GetObject().At(hint).SetActive(false);
}

}  // namespace orbitra
