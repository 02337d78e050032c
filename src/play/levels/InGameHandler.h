#pragma once

#include <vector>

#include "core/records/LevelData.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class BaseHandler;
class CannonHandler;
class GameMapManager;
class LevelController;
class PlayBase;
class WaterEffect;

/// The root of one level. Showing it builds and starts the level; hiding it takes the level down.
class InGameHandler final : public Component {
 public:
  /// That of the game scene, which must be loaded.
  static InGameHandler& Get();

  /// Whether the level in play can be built here and finished.
  Status CheckContent() const;
  /// Builds the level anew in the loaded scene.
  void RestartLevel();
  /// Hands over the gains of a level that was not won, and leaves the scene.
  void GoToMainMenu();

  LevelController& Controller() const;
  /// None while no level is built.
  PlayBase* CurrentBase() const;
  /// A kaboom ball is loaded or in flight.
  bool IsKaboomArmed() const;

  void CalculateScore(bool isWin) const;
  /// Hands the level's gains to the backend, or to the offline store.
  static void UpdateInGameData();
  static void AttempFirebaseEvent();
  void ResetGameEVS(bool shown) const { gameEnvirnment->SetActive(shown); }

  /// The palette. A colour is one of these objects, and is compared by identity.
  std::vector<MaterialPtr> materials;
  Ref<CannonHandler> cannonHandler;
  Ref<BaseHandler> baseHandler;
  Ref<LevelController> circularModeHandler;
  Ref<GameMapManager> gameMapManager;
  Ref<WaterEffect> waterEffect;
  Ref<Object> gameEnvirnment;
  /// The scenery made for this level.
  std::vector<Ref<Object>> inGameObjects;
  /// One entry for each sub-level.
  ProgressionLevel progressionLevel;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbitra
