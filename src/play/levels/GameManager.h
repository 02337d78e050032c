#pragma once

#include <vector>

#include "core/services/AudioManager.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class CUIPage;
class InGameHandler;

/// The root of the game scene. It lends the scene's pages and sounds to the app, starts the level, and gives them back
/// on the way out. A level that cannot be played is refused, and the player is taken back to the menu.
class GameManager final : public Component {
 public:
  static inline Ref<GameManager> instance;

  void LoadMenuScene();
  /// Sends what waits in the offline store to the backend in one request, if it may go now.
  static void UpdateOfflineData();
  bool IsLeaving() const { return isLeaving_; }
  /// For the discs and the island: the water's on the sea, and the desert's on a level of any other nature.
  MaterialPtr GroundMaterial() const;

  Ref<InGameHandler> inGameHandler;
  /// Holders for copies of cannon models: the store's, and the one that the player's rig carries in play.
  Ref<Object> m_storeCannonParent;
  Ref<Object> m_gameCannonParent;
  std::vector<Ref<CUIPage>> m_ScenePages;
  SceneClips m_SceneClips;
  /// The desert's ground, then the water's.
  std::vector<MaterialPtr> circleLevelMat;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  Routine LoadMenuSoon();

  bool isLeaving_ = false;
};

}  // namespace orbitra
