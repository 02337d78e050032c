#pragma once

#include <vector>

#include "core/services/AudioManager.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Camera;
class CannonsStore;
class CMenuMapManager;
class CUIPage;

/// The root of the menu scene. At its start it either passes straight on to the game scene (a retry, or the next level
/// after a win) or sets the menu up: its pages, its sounds, the map and what is due after a visit to the game.
class MenuManager final : public Component {
 public:
  static inline Ref<MenuManager> instance;

  /// The map and the cannon store take turns in front of the camera.
  void EnableMenuEnvirnment() const;
  void EnableCannonStoreEnvirnment() const;

  /// Both show the loading page first.
  void LoadGameScene();
  void LoadMainMenuScene();

  /// The scene's canvas, whose children are its pages.
  Ref<Object> uIManager_OverLey;
  Ref<CannonsStore> cannonsStore;
  Ref<Object> menuEnvirnment;
  Ref<Camera> menuCamera;
  Ref<CMenuMapManager> m_MenuMapManager;
  std::vector<Ref<CUIPage>> m_ScenePages;
  SceneClips clips;
  /// The water look and the desert look of the rocks that serve both.
  std::vector<MaterialPtr> desertRockMat;
  /// The ring colours of the current level's node.
  std::vector<MaterialPtr> colorMaterial;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  /// The scene is going, by whatever way it was left: the two pages that it holds as a guest are handed back first.
  void OnDisable() override;
  /// The debug keys.
  void OnFrame(float frameSeconds) override;

  static bool TakeShortcut();
  static bool GetLevelDataAndLoadScene(int a_currentLevel);
  static void ChooseFirstLevelShown();
  void StartMenu();
  /// Opens the reward page of a friend's invitation, once in a run.
  static void CheckReferandearnpop();
  void OnMenuStart();
  void UnloadMainMenu();
  /// The tutorial hints and the loading page: the scene's pages while it shows, the common canvas's between scenes.
  static void MoveSharedPages(Object& canvas);
};

}  // namespace orbitra
