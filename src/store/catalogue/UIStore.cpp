#include "store/catalogue/UIStore.h"

#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"

namespace orbitra {

void UIStore::OpenOn(int cannonId) {
  if (auto* store = m_UIManager().GetPage<UIStore>(EUIPageId::UIStore)) store->selectedPropId = cannonId;
  m_GameFSM().ChangeToStoreState();
}

}  // namespace orbitra
