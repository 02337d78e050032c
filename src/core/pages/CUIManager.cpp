/*
 * Keeps the list of registered pages and finds them by id to show, hide, start, stop and update
 * them. A page is started as it joins the list and is hidden and stopped before it leaves. Scene
 * pages are taken out when their loader is disabled.
 */
#include "core/pages/CUIManager.h"

#include "platform/base/Log.h"

namespace orbitra {

// Empty references are passed over, and the first match wins.
CUIPage* CUIManager::GetPageByID(EUIPageId a_PageID) const {
  for (const Ref<CUIPage>& page : m_UIPages) {
    if (page && page->m_pageID == a_PageID) return page.Get();
  }
  return nullptr;
}

bool CUIManager::IsPageOn(EUIPageId a_PageID) const {
  const CUIPage* page = GetPageByID(a_PageID);
  return page != nullptr && page->Active;
}

void CUIManager::ShowPage(EUIPageId a_PageID, const CUIPage::OnPageCallBack& a_callBack) const {
  CUIPage* page = GetPageByID(a_PageID);
  if (page == nullptr || page->Active || !page->CanShow()) return;
  page->showPage();
  // Without a callback, the one stored by an earlier call stays in place and is not run.
  if (!a_callBack) return;
  page->showPageCallBack = a_callBack;
  page->ShowPageCallBack();
}

void CUIManager::HidePage(EUIPageId a_PageID, const CUIPage::OnPageCallBack& a_callBack) const {
  CUIPage* page = GetPageByID(a_PageID);
  if (page == nullptr || !page->Active) return;
  page->HidePage();
  if (!a_callBack) return;
  page->hidePageCallBack = a_callBack;
  page->HidePageCallBack();
}

void CUIManager::AddPageIntoList(CUIPage* a_page, EUIPageId a_id) {
  if (a_page == nullptr) return;
  // Tested before the start, so a duplicate id leaves the new page untouched and the registered
  // one in place.
  if (GetPageByID(a_id) != nullptr) return Log::Info("Page is Alreday There ");
  a_page->DoStart();
  m_UIPages.emplace_back(a_page);
}

void CUIManager::RemovePageFromList(const CUIPage* a_page, EUIPageId a_id) {
  if (a_page == nullptr) return;
  CUIPage* registered = GetPageByID(a_id);
  if (registered == nullptr) return Log::Info("Page is not there ");
  // Nothing could hide the page once it is unregistered, and it would go on listening.
  HidePage(a_id);
  // The page stopped and erased is the one found under the id; the pointer passed in is only
  // checked for null.
  registered->DoStop();
  std::erase(m_UIPages, registered);
}

void CUIManager::OnStart() {
  for (const Ref<CUIPage>& page : m_UIPages) page->DoStart();
}

void CUIManager::OnStop() {
  for (const Ref<CUIPage>& page : m_UIPages) page->DoStop();
}

void CUIManager::OnGameUpdate(float a_fDeltaTime) {
  // By index: a page's update may lead to a scene change that unregisters pages.
  for (std::size_t index = 0; index < m_UIPages.size(); ++index) {
    CUIPage* page = m_UIPages[index].Get();
    if (page != nullptr && page->Active) page->GameUpdate(a_fDeltaTime);
  }
}

void CanvasLoader::OnDisable() {
  // The loop walks the loader's own list, so erasing from the manager's does not disturb it.
  for (const Ref<CUIPage>& page : m_ScenePages) {
    if (page) CUIManager::Instance().RemovePageFromList(page.Get(), page->m_pageID);
  }
}

}  // namespace orbitra
