#pragma once

namespace orbitra {

class TowerHandler;

/// Gives a base's tower selector one hidden tower of each kind.
void AddTowers(TowerHandler& selector);

}  // namespace orbitra
