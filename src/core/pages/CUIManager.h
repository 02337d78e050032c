#pragma once

#include <vector>

#include "core/pages/CUIPage.h"

namespace orbitra {

/// Shows and hides the registered pages by id and updates the shown ones. There is no page stack. A request for a page
/// that is not registered, or already as asked, does nothing.
class CUIManager final : public Kestrova::CBaseGameManager {
 public:
  static CUIManager& Instance() { return *s_UIManager; }

  CUIPage* GetPageByID(EUIPageId a_PageID) const;
  /// None also when the page with that id is of another class.
  template <class Page>
  Page* GetPage(EUIPageId a_PageID) const {
    return dynamic_cast<Page*>(GetPageByID(a_PageID));
  }
  bool IsPageOn(EUIPageId a_PageID) const;

  /// A callback is kept by the page and called at once, and only when the page was in fact shown or hidden.
  void ShowPage(EUIPageId a_PageID, const CUIPage::OnPageCallBack& a_callBack = {}) const;
  void HidePage(EUIPageId a_PageID, const CUIPage::OnPageCallBack& a_callBack = {}) const;

  /// Starts and registers a scene's page. The first page of an id wins.
  void AddPageIntoList(CUIPage* a_page, EUIPageId a_id);
  /// Hides, stops and unregisters the page with that id.
  void RemovePageFromList(const CUIPage* a_page, EUIPageId a_id);

  /// The start scene's own pages, then those of the loaded scene.
  std::vector<Ref<CUIPage>> m_UIPages;

 private:
  void OnCreate() override { s_UIManager = this; }
  void OnStart() override;
  void OnStop() override;
  void OnGameUpdate(float a_fDeltaTime) override;

  static inline Ref<CUIManager> s_UIManager;
};

/// Sits on a scene's canvas and unregisters the scene's pages when the canvas goes away.
class CanvasLoader final : public Component {
 public:
  std::vector<Ref<CUIPage>> m_ScenePages;

 private:
  void OnDisable() override;
};

}  // namespace orbitra
