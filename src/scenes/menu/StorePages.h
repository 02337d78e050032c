#pragma once

namespace orbitra {

class CSwipeManager;
class MenuManager;
class Object;

/// Adds the cannon store, the cannon popups and the power-up pages to the menu's canvas, and builds the store's
/// showcase in front of the menu's camera.
void AddStorePages(Object& canvas, const MenuManager& menu, CSwipeManager& swipes);

}  // namespace orbitra
