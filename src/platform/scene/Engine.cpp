/*
 * Runs the game in frames: RunFrame advances the clock, takes input, hooks, systems and tasks
 * through a fixed order, and changes scenes last. Enlist puts a new component on a waiting list;
 * once its first-frame hook is due it moves to the hook lists, which RunHook walks and then
 * prunes. Destruction and scene changes are only queued during the frame, so that objects in use
 * stay allocated until its end.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace orbitra {
namespace {

// In seconds. Sixty frame times may sum to 0.99999, which must still count as 1.
constexpr double kTimeTolerance = 1e-4;
constexpr double kExactStepSeconds = 0.02;

Engine* current = nullptr;

}  // namespace

Engine::Engine(std::uint64_t seed) : random(seed), effectsRandom(~seed), startScene_(new Object("Start", nullptr)) {
  assert(current == nullptr);
  current = this;
  startScene_->RefreshShown();
}

// `current` is cleared last, so that destructors run from here can still call `Get`. Systems go
// newest first: one that asks for another in its constructor is added after it, and so is
// destroyed before it.
Engine::~Engine() {
  if (loadedScene_) loadedScene_->EndLives();
  startScene_->EndLives();
  tasks_.clear();
  loadedScene_.reset();
  startScene_.reset();
  while (!systems_.empty()) systems_.pop_back();
  ResetPerRunValues();
  current = nullptr;
}

Engine& Engine::Get() {
  assert(current != nullptr);
  return *current;
}

void Engine::BuildStartScene(const Object::Builder& build) {
  assert(startScene_->ChildCount() == 0);
  startScene_->Construct(build);
}

void Engine::DefineScene(std::string name, Object::Builder build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

void Engine::LoadScene(std::string name) {
  // A name that passes here is still there for the `at` in LoadPendingScene, since builders are
  // replaced but not removed.
  if (!sceneBuilders_.contains(name)) return Log::Alert("there is no scene \"{}\" to load", name);
  pendingScene_ = std::move(name);
}

void Engine::UnloadScene(std::string name, std::function<void(const std::string&, int)> onUnloaded) {
  scenesToUnload_.emplace_back(std::move(name), std::move(onUnloaded));
}

void Engine::RunFrame(float frameSeconds, const std::function<void()>& draw) {
  // A phone gives an app in the background no frames, and a touch there reaches whatever is in front.
  if (isPaused_) return input.DropQueued();
  // A stall of 0.5 s advances the game by 0.1 s, which is about five fixed steps instead of 25.
  frameSeconds_ = std::min(frameSeconds, kLongestFrameSeconds);
  time_ += frameSeconds_;
  ++frameNumber_;

  RunFirstFrameHooks();
  DeliverInput();
  RunFixedSteps();
  RunHook(frameHooks_, Component::kFrame, &Component::OnFrame, frameSeconds_);
  AdvanceTasks(FramePhase::Frame);
  RunHook(lateFrameHooks_, Component::kLateFrame, &Component::OnLateFrame, frameSeconds_);
  for (System* system : Systems()) system->FinishFrame(frameSeconds_);
  if (draw) draw();
  AdvanceTasks(FramePhase::EndOfFrame);
  FreeDestroyed();
  UnloadPendingScene();
  LoadPendingScene();
}

bool Engine::HasReached(double time) const { return Time() + kTimeTolerance >= time; }

// Multiplied from the count rather than summed, so that rounding does not build up: step 50 is at
// 1 second.
double Engine::StepTime() const { return static_cast<double>(stepNumber_) * kExactStepSeconds; }

// Uses `time_`, since `Time()` is the step's own time inside a step. At 0.05 s two steps are done
// and the result is 0.5. The tolerance can let a step run just ahead of `time_`, hence the clamp.
float Engine::StepFraction() const { return Clamp01(static_cast<float>((time_ - StepTime()) / kExactStepSeconds)); }

void Engine::SetPaused(bool paused) {
  if (paused == isPaused_) return;
  isPaused_ = paused;
  if (paused) LiftFinger();
  TellRunningComponents([paused](Component& component) { component.OnAppFocus(!paused); });
  TellRunningComponents([paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::LiftFinger() {
  // No frame follows to deliver it. What had not reached the game yet is lost with the focus.
  input.DropQueued();
  if (!input.IsPointerHeld()) return;
  input.Push(PointerEvent{PointerEvent::Kind::Release, input.PointerPosition()});
  DeliverInput();
}

void Engine::Quit() {
  // The flag is set before the hooks run, so that a hook may call Quit again without a second
  // round.
  if (std::exchange(hasQuit_, true)) return;
  TellRunningComponents([](Component& component) { component.OnAppQuit(); });
}

void Engine::TellRunningComponents(const std::function<void(Component&)>& tell) const {
  for (const Object* scene : {startScene_.get(), loadedScene_.get()}) {
    if (scene == nullptr) continue;
    for (Component* component : scene->ComponentsOfSubtree()) {
      if (component->IsRunning()) tell(*component);
    }
  }
}

void Engine::Enlist(Component& component) {
  if (!component.hadFirstFrame_) return void(awaitingFirstFrame_.emplace_back(component));
  const auto list = [&component](Components& listed, std::uint8_t hook) {
    // The listed bit prevents a second entry, and the unused bit keeps out a hook already found to
    // be the empty base. With 1 listed and 2 unused, only 4 is added.
    if (((component.unusedHooks_ | component.listedHooks_) & hook) != 0) return;
    component.listedHooks_ |= hook;
    listed.emplace_back(component);
  };
  list(fixedStepHooks_, Component::kFixedStep);
  list(frameHooks_, Component::kFrame);
  list(lateFrameHooks_, Component::kLateFrame);
}

void Engine::Schedule(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }

System* Engine::FindSystem(std::type_index type) const {
  for (const auto& [systemType, system] : systems_) {
    if (systemType == type) return system.get();
  }
  return nullptr;
}

System& Engine::AddSystem(std::type_index type, std::unique_ptr<System> system) {
  return *systems_.emplace_back(type, std::move(system)).second;
}

std::vector<System*> Engine::Systems() const {
  std::vector<System*> systems;
  systems.reserve(systems_.size());
  for (const auto& entry : systems_) systems.push_back(entry.second.get());
  return systems;
}

void Engine::DeliverInput() {
  input.BeginFrame();
  for (const InputEvent& event : input.Events()) {
    std::vector<System*> systems = Systems();
    // Interface sorts before World, and the stable sort keeps systems of one layer in the order in
    // which they were added.
    std::ranges::stable_sort(systems, {}, &System::InputLayer);
    for (System* system : systems) {
      if (system->HandleInput(event)) break;
    }
  }
}

void Engine::RunFixedSteps() {
  while (HasReached(StepTime() + kExactStepSeconds)) {
    ++stepNumber_;
    isInFixedStep_ = true;
    RunHook(fixedStepHooks_, Component::kFixedStep, &Component::OnFixedStep, kStepSeconds);
    for (System* system : Systems()) system->FixedStep(kStepSeconds);
    AdvanceTasks(FramePhase::FixedStep);
    // Must be cleared before the loop tests again: inside a step `Time()` is that step's time,
    // which never reaches the next one.
    isInFixedStep_ = false;
  }
}

void Engine::RunFirstFrameHooks() {
  // By index, since a hook may enable further components.
  for (std::size_t index = 0; index < awaitingFirstFrame_.size(); ++index) {
    Component* component = awaitingFirstFrame_[index].Get();
    if (component == nullptr || !component->IsRunning() || component->hadFirstFrame_) continue;
    // Set before Enlist, which would otherwise put the component back on this very list and keep
    // the loop from ending.
    component->hadFirstFrame_ = true;
    Enlist(*component);
    component->OnFirstFrame();
  }
  awaitingFirstFrame_.clear();
}

void Engine::RunHook(Components& listed, std::uint8_t hook, void (Component::*call)(float), float seconds) {
  RunFirstFrameHooks();
  // What a hook enables joins the list's end and waits for the next round.
  for (std::size_t index = 0, count = listed.size(); index < count; ++index) {
    Component* component = listed[index].Get();
    if (component != nullptr && component->IsRunning()) (component->*call)(seconds);
  }
  // Prunes after the round, because an empty base hook marks itself unused only when it is called.
  // Clearing the listed bit lets a component that was merely disabled be listed again.
  std::erase_if(listed, [hook](const Ref<Component>& component) {
    if (!component) return true;
    if (component->IsRunning() && (component->unusedHooks_ & hook) == 0) return false;
    component->listedHooks_ &= ~hook;
    return true;
  });
}

void Engine::AdvanceTasks(FramePhase phase) {
  // Tasks added from here on wait for the next phase. Nothing is erased until the passes are over,
  // so the indices hold.
  const std::size_t count = tasks_.size();
  for (const Task::Kind kind : {Task::Kind::Call, Task::Kind::Routine, Task::Kind::Tween}) {
    for (std::size_t index = 0; index < count; ++index) {
      Task& task = *tasks_[index];
      if (task.kind == kind && task.IsRunning()) task.Advance(phase);
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

void Engine::FreeDestroyed() {
  if (doomed_.empty()) return;
  // Every destroy hook runs before anything is freed, so that a hook can still read the objects that go with it.
  for (std::size_t index = 0; index < doomed_.size(); ++index) {
    for (Component* component : doomed_[index]->ComponentsOfSubtree()) {
      // The flag is cleared first, so that a component below two doomed objects gets OnDestroy
      // once.
      if (std::exchange(component->isCreated_, false)) component->OnDestroy();
    }
  }
  for (const Ref<Object>& object : doomed_) {
    if (object) object->EndLives();
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
  for (const Ref<Object>& object : std::exchange(doomed_, {})) {
    if (object && object->Parent() != nullptr) object->LeaveParent();
  }
}

void Engine::UnloadPendingScene() {
  // Requests made by a callback wait for the next frame. A second request for the same name finds
  // no scene and calls nothing back.
  for (auto& [name, onUnloaded] : std::exchange(scenesToUnload_, {})) {
    if (!loadedScene_ || loadedScene_->Name() != name) continue;
    loadedScene_->Destroy();
    FreeDestroyed();
    loadedScene_.reset();
    if (onUnloaded) onUnloaded(name, sceneHandle_);
  }
}

void Engine::LoadPendingScene() {
  if (!pendingScene_) return;
  if (loadedScene_) {
    loadedScene_->Destroy();
    FreeDestroyed();
  }
  // Emptied before Construct, so that a creation hook can ask for another scene, which then loads
  // at the end of the next frame.
  const std::string name = *std::exchange(pendingScene_, std::nullopt);
  ++sceneHandle_;
  loadedScene_.reset(new Object(name, nullptr));
  loadedScene_->Construct(sceneBuilders_.at(name));
}

}  // namespace orbitra
