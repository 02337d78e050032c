#pragma once

#include "platform/base/TypeName.h"
#include "platform/scene/Object.h"

/// The pieces of the start scene that have files of their own.
namespace orbitra {

class CGameFSM;
struct Settings;

/// A component on a child object of its own, named like its class.
template <class T>
T& AddService(Object& parent) {
  return parent.AddChild(TypeName(typeid(T))).Add<T>();
}

/// One of each component on `holder`, in order.
template <class... Components>
void AddEach(Object& holder) {
  (holder.Add<Components>(), ...);
}

/// The backend hub with its call objects, the logins and the sync, under the state machine's services hub.
void BuildBackendLink(CGameFSM& fsm, const Settings& settings);
void AddStartUpPages(Object& canvas);

}  // namespace orbitra
