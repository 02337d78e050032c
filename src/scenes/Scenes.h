#pragma once

namespace orbitra {

class Object;
struct Settings;

/// Each builds a scene's objects under `root` and links their components. No hook runs until it returns.

/// What lasts for the whole run: the state machine, the services and the start-up pages.
void BuildStartScene(Object& root, const Settings& settings);
/// The level map, the cannon store and their pages.
void BuildMenuScene(Object& root, const Settings& settings);
/// The play field and its pages.
void BuildGameScene(Object& root, const Settings& settings);

}  // namespace orbitra
