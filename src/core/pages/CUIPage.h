#pragma once

#include "core/pages/CObjectBehaviour.h"
#include "core/pages/EUIPageId.h"

namespace orbitra {

class CGameFSM;
class CUIManager;
class FirebaseManager;

/// The base of every screen and popup. `Init` runs at every show, before the page is visible, and `DeInit` at every
/// hide, so a page reads fresh data each time. What it attaches with `Listen` is detached when it is hidden.
class CUIPage : public CObjectBehaviour {
 public:
  using OnPageCallBack = Callback<CUIPage&>;

  /// Only the page manager shows and hides pages.
  void showPage();
  void HidePage();
  virtual bool CanShow() { return true; }
  /// The back key has chosen this page. Most pages close.
  virtual void OnBackKey();
  /// The page's banner or rectangle is about to show.
  virtual void MakeRoomForAd() {}

  /// Call the callback that the page manager last stored with a show or a hide of this page.
  virtual void ShowPageCallBack() { showPageCallBack(*this); }
  virtual void HidePageCallBack() { hidePageCallBack(*this); }

  OnPageCallBack showPageCallBack;
  OnPageCallBack hidePageCallBack;
  EUIPageId m_pageID = EUIPageId::None;
  bool Active = false;

 protected:
  static constexpr const char* kBackKeyRefusal = "Back Key is not allow";

  virtual void Init() {}
  virtual void DeInit() {}

  static CGameFSM& m_GameFSM();
  static CUIManager& m_UIManager();
  static FirebaseManager& firebaseManager();
};

}  // namespace orbitra
