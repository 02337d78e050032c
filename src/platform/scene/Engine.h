#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/Random.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Task.h"

namespace orbitra {

/// Something the engine has one of, made when first asked for: the physics world, the UI, a cache.
class System {
 public:
  /// The UI is offered input before the 3D world is.
  enum class Layer { Interface, World };

  virtual ~System() = default;
  virtual Layer InputLayer() const { return Layer::World; }
  /// Returns true to keep the event from the layers behind.
  virtual bool HandleInput(const InputEvent& /*event*/) { return false; }
  /// After the components' fixed-step hooks.
  virtual void FixedStep(float /*stepSeconds*/) {}
  /// After the late hooks, before drawing.
  virtual void FinishFrame(float /*frameSeconds*/) {}
};

/// The scenes and the frame loop. One exists at a time; it needs no window, and the same seed, frame times and input
/// give the same run.
///
/// A frame: input; the fixed steps that are due (hooks, then physics); per-frame hooks; delayed calls, routines and
/// tweens; late hooks; drawing; end-of-frame routines; destruction; a pending scene load.
class Engine {
 public:
  static constexpr float kStepSeconds = 0.02f;
  /// A longer stall counts as this long.
  static constexpr float kLongestFrameSeconds = 0.1f;
  static constexpr int kDefaultFrameRate = 60;

  explicit Engine(std::uint64_t seed = 0);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Frees every object without running a hook, as if the process were killed, and puts the `PerRun` values back.
  ~Engine();

  static Engine& Get();

  /// Builds the scene that lasts for the whole run, then runs its creation hooks.
  void BuildStartScene(const Object::Builder& build);
  void DefineScene(std::string name, Object::Builder build);
  /// Replaces the loaded scene at the end of this frame. Of two requests in one frame the later counts.
  void LoadScene(std::string name);
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }
  /// Unloads the loaded scene at the end of this frame, before any scene is loaded, when it carries this name; the
  /// start scene is then the active one. `onUnloaded` hears its name and its handle. Any other name unloads nothing.
  void UnloadScene(std::string name, std::function<void(const std::string& scene, int handle)> onUnloaded);
  /// Counts the scenes loaded in this run: the loaded scene's count is its handle.
  int SceneHandle() const { return sceneHandle_; }
  Object& StartScene() const { return *startScene_; }
  /// The root of the loaded scene, which carries its name; the start scene ("Start") until one is loaded.
  Object& ActiveScene() const { return loadedScene_ ? *loadedScene_ : *startScene_; }

  void RunFrame(float frameSeconds, const std::function<void()>& draw = {});

  /// Seconds of play since the start; inside a fixed step, the time of that step.
  double Time() const { return isInFixedStep_ ? StepTime() : time_; }
  /// Forgives the rounding of summed frame times, so that a wait of one second lasts exactly sixty frames.
  bool HasReached(double time) const;
  float FrameSeconds() const { return frameSeconds_; }
  long FrameNumber() const { return frameNumber_; }
  long StepNumber() const { return stepNumber_; }
  bool IsInFixedStep() const { return isInFixedStep_; }
  /// How far this frame is from the last fixed step to the next, from 0 to 1.
  float StepFraction() const;

  /// Tells every running component of a change. While paused, as in the background, `RunFrame` does nothing: no time
  /// passes and input is dropped. A held finger is lifted at once, and counts as no tap.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }
  /// Runs the quit hooks once; the loop around `RunFrame` then ends.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

  template <class T>
  T& GetSystem() {
    System* system = FindSystem(typeid(T));
    return static_cast<T&>(system != nullptr ? *system : AddSystem(typeid(T), std::make_unique<T>()));
  }

  Input input;
  /// For the rules. Effects draw from `effectsRandom`, so that a new sparkle never changes how a level plays.
  Random random;
  Random effectsRandom;
  /// The game's frame, in pixels.
  Vec2 screenSize{540, 960};
  int targetFrameRate = kDefaultFrameRate;
  /// Set for a weak device, which is drawn more cheaply.
  std::optional<int> qualityLevel;

 private:
  friend class Component;
  friend class Object;

  using Components = std::vector<Ref<Component>>;

  void Enlist(Component& component);
  void Schedule(std::shared_ptr<Task> task);
  void DestroyAtEndOfFrame(Object& object) { doomed_.emplace_back(object); }
  System* FindSystem(std::type_index type) const;
  System& AddSystem(std::type_index type, std::unique_ptr<System> system);
  std::vector<System*> Systems() const;

  double StepTime() const;
  void DeliverInput();
  void LiftFinger();
  void RunFixedSteps();
  void RunFirstFrameHooks();
  void RunHook(Components& listed, std::uint8_t hook, void (Component::*call)(float), float seconds);
  void AdvanceTasks(FramePhase phase);
  void FreeDestroyed();
  void UnloadPendingScene();
  void LoadPendingScene();
  void TellRunningComponents(const std::function<void(Component&)>& tell) const;

  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
  std::map<std::string, Object::Builder> sceneBuilders_;
  std::unique_ptr<Object> startScene_;
  std::unique_ptr<Object> loadedScene_;
  std::optional<std::string> pendingScene_;
  std::vector<std::pair<std::string, std::function<void(const std::string&, int)>>> scenesToUnload_;
  int sceneHandle_ = 0;
  std::vector<Ref<Object>> doomed_;

  Components awaitingFirstFrame_;
  Components fixedStepHooks_;
  Components frameHooks_;
  Components lateFrameHooks_;
  std::vector<std::shared_ptr<Task>> tasks_;

  double time_ = 0;
  float frameSeconds_ = 0;
  long frameNumber_ = 0;
  long stepNumber_ = 0;
  bool isInFixedStep_ = false;
  bool isPaused_ = false;
  bool hasQuit_ = false;
};

}  // namespace orbitra
