/*
 * Grants the cannons earned by levels or videos, and places their models on the map or in the
 * showcase. LoadUnlockCannonLevelNo fills the list that the granting and the map read, so it comes
 * first. A model is made once for an id, kept in cannonList and moved between a map node and
 * m_ParentCannons, so it stands in one place at a time. grantedUnannounced_ links the grants made
 * in bulk to the later question whether a level has a cannon to announce.
 */
#include "store/catalogue/CannonsStore.h"

#include <algorithm>

#include "core/services/SoundType.h"
#include "core/states/CGameFSM.h"
#include "play/balls/Cannon.h"
#include "screens/menu/CMapItem.h"
#include "store/catalogue/CannonOwnership.h"

namespace orbitra {
namespace {

constexpr Vec3 kOnTopOfTower{0, 1.47f, 0};
constexpr float kScaleOnMap = 2;

}  // namespace

// Appends without clearing the list, so it is meant to run once. A level of 0 marks a cannon that
// no level brings.
void CannonsStore::LoadUnlockCannonLevelNo() {
  for (const CCannonItem& cannon : CGameFSM::Instance().m_AllCannonData.cannonItemList) {
    if (cannon.UnlockByLevel != 0) m_ListUnlockPropsByLevel.push_back(cannon);
  }
}

void CannonsStore::CheckPreviousLevelsForUnlockProps() {
  CGameFSM& fsm = CGameFSM::Instance();
  std::vector<int> due;
  for (const CCannonItem& cannon : m_ListUnlockPropsByLevel) {
    // Earlier levels count too: at level 12 the cannons of levels 5 and 12 are due, and that of
    // level 15 only if its videos are complete.
    const bool isReached = fsm.m_playerData.m_LevelData.m_Level >= cannon.UnlockByLevel;
    if (IsOwned(cannon) || !(isReached || HasAllVideos(cannon))) continue;
    // This runs before the popup queue, which would otherwise never find a cannon to announce.
    if (!HasAllVideos(cannon)) grantedUnannounced_.insert(cannon.ID);
    due.push_back(cannon.ID);
  }
  fsm.GrantCannons(due);
}

// Asking has an effect. A cannon neither owned nor paid for with videos is granted here, and the
// answer is true. One granted in bulk gives true once, as its id is erased from the set, and false
// from then on.
bool CannonsStore::IsLevelUnlockProp(int a_LevelNo) {
  const auto cannon = std::ranges::find(m_ListUnlockPropsByLevel, a_LevelNo, &CCannonItem::UnlockByLevel);
  if (cannon == m_ListUnlockPropsByLevel.end()) return false;
  if (IsOwned(*cannon) || HasAllVideos(*cannon)) return grantedUnannounced_.erase(cannon->ID) > 0;
  CGameFSM::Instance().GrantCannon(cannon->ID);
  return true;
}

bool CannonsStore::ISAllPropUnlock() const { return std::ranges::all_of(m_ListUnlockPropsByLevel, IsOwned); }

void CannonsStore::CheckLevelNo(int a_LevelNO, CMapItem& a_CannonParent, LevelStatus a_LevelStatus,
                                bool a_bCameraAnimation) {
  // The showcase or another node may have taken the model since. It goes back as it is: on show or not.
  const Ref<Cannon> held = std::exchange(a_CannonParent.m_CannonObj, nullptr);
  if (held && held->GetObject().Parent() == &a_CannonParent.GetObject()) {
    // Parent and position are reset but the map's scale is not; SelectCannon sets the scale
    // whenever it places the model again.
    held->GetObject().SetParent(*m_ParentCannons, Object::Keep::LocalPose);
    held->GetObject().SetLocalPosition({});
  }
  if (a_LevelStatus != LevelStatus::INCOMPLETED) return;

  for (const CCannonItem& cannon : m_ListUnlockPropsByLevel) {
    if (cannon.UnlockByLevel != a_LevelNO) continue;
    // An earned cannon no longer waits on the map, so no model is placed for it, and one still on
    // show is put away.
    if (IsOwned(cannon) || HasAllVideos(cannon)) {
      const auto isShownModel = [&cannon](const Ref<Cannon>& model) {
        return model->ID == cannon.ID && model->GetObject().IsShown();
      };
      if (const auto shown = std::ranges::find_if(cannonList, isShownModel); shown != cannonList.end())
        PutAway(**shown);
      return;
    }
    SelectCannon(cannon.ID, &a_CannonParent, a_bCameraAnimation);
  }
}

// A null parent means the showcase. There the other models are hidden first, and the chosen one
// stands at the origin in scale 1, with its rotation reset and its plane visible. On a map node it
// is raised by 1.47, doubled in size and shown without the plane. The hiding comes before the
// lookup, so an id without a template leaves the showcase empty.
void CannonsStore::SelectCannon(int m_cannonID, CMapItem* a_CannonParent, bool a_bCameraAnimation) {
  const bool isForShowcase = a_CannonParent == nullptr;
  if (isForShowcase) ResetAllCannons();
  Cannon* model = ModelOf(m_cannonID);
  if (model == nullptr) return;

  Object& object = model->GetObject();
  object.SetParent(isForShowcase ? *m_ParentCannons : a_CannonParent->GetObject(), Object::Keep::LocalPose);
  object.SetLocalPosition(isForShowcase ? Vec3() : kOnTopOfTower);
  object.SetLocalScale(isForShowcase ? 1 : kScaleOnMap);
  if (isForShowcase) object.SetLocalEuler({});
  // During the cannon tour a model waits hidden for its own stop, which grows it from nothing. Shown at once, each
  // upcoming cannon would stand in view before its turn, and its stop's growth would begin by making it vanish.
  object.SetActive(isForShowcase || !a_bCameraAnimation);
  model->isRotate = true;
  model->plane->SetActive(isForShowcase);
  // Lets CheckLevelNo find the model on this node later and hand it back.
  if (!isForShowcase) a_CannonParent->m_CannonObj = model;
}

void CannonsStore::AddCannon(int id) {
  // A model that already exists is left as it is. Without this test ModelOf would return it and
  // PutAway would hide it, even while it is on show.
  if (std::ranges::any_of(cannonList, [id](const Ref<Cannon>& cannon) { return cannon && cannon->ID == id; })) return;
  Cannon* model = ModelOf(id);
  if (model == nullptr) return;
  model->isRotate = true;
  PutAway(*model);
}

// Searches the models already made before the templates, which keeps them to one for each id. Null
// means that no template has the id.
Cannon* CannonsStore::ModelOf(int id) {
  const auto hasId = [id](const auto& cannon) { return cannon->ID == id; };
  if (const auto made = std::ranges::find_if(cannonList, hasId); made != cannonList.end()) return made->Get();
  const auto recipe = std::ranges::find_if(cannonTemplates, hasId);
  return recipe != cannonTemplates.end() ? cannonList.emplace_back(recipe->Instantiate(*m_ParentCannons)).Get()
                                         : nullptr;
}

void CannonsStore::PutAway(Cannon& model) const {
  model.SetActive(false);
  model.GetObject().SetParent(*m_ParentCannons, Object::Keep::LocalPose);
}

// Only hides them: a model on a map node stays attached to that node.
void CannonsStore::ResetAllCannons() const {
  for (const Ref<Cannon>& model : cannonList) model->SetActive(false);
}

// The namespace has to be written out, because the plain name would find this member, which takes
// one argument, and not the free function.
SoundType CannonsStore::GetPropSoundType(int ID) { return orbitra::GetPropSoundType(ID, SoundType::Btn_Click); }

}  // namespace orbitra
