#pragma once

#include <vector>

#include "platform/scene/Engine.h"

namespace orbitra {

/// The running components of one kind, in the order in which they were enabled. A component joins in `OnEnable` and
/// leaves in `OnDisable`, so whoever draws or tests them need not walk the scene.
template <class T>
class Roster final : public System {
 public:
  static void Join(T& member) { List().push_back(&member); }
  static void Leave(T& member) { std::erase(List(), &member); }
  static const std::vector<T*>& Members() { return List(); }

 private:
  static std::vector<T*>& List() { return Engine::Get().GetSystem<Roster>().members_; }

  std::vector<T*> members_;
};

}  // namespace orbitra
