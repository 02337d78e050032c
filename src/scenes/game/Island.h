#pragma once

namespace orbitra {

class InGameHandler;

/// Gives the play field what circular levels need, all hidden: the turning island with its controller, and the central
/// pool on the cannon's rig.
void AddIsland(InGameHandler& game);

}  // namespace orbitra
