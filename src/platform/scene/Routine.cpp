/*
 * Drives a coroutine from wait to wait: `Advance` tests the current wait and, once it is over,
 * resumes the routine until it waits again or the task stops.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Engine.h"

namespace orbitra {

void RoutineTask::RunToNextWait() {
  wait_ = Resume(routine_);
  if (wait_ == nullptr) return Stop();
  waitingSince_ = Engine::Get().Time();
  waitingSinceFrame_ = Engine::Get().FrameNumber();
}

void RoutineTask::Advance(FramePhase phase) {
  if (IsWaitOver(phase)) RunToNextWait();
}

// The innermost awaited routine runs first; when it finishes, the one awaiting it goes on within
// the same call. The returned pointer leads into a suspended routine's promise and holds until
// that routine is resumed.
const Routine::Wait* RoutineTask::Resume(Routine& routine) {
  Routine::promise_type& promise = routine.handle_.promise();
  while (IsRunning()) {
    if (promise.inner) {
      if (const Routine::Wait* wait = Resume(*promise.inner)) return wait;
      promise.inner.reset();
      continue;
    }
    routine.handle_.resume();
    if (routine.handle_.done()) break;
    if (promise.inner) continue;
    const auto* until = std::get_if<Until>(&promise.wait);
    if (until == nullptr || !until->Holds()) return &promise.wait;
  }
  return nullptr;
}

bool RoutineTask::IsWaitOver(FramePhase phase) const {
  if (std::holds_alternative<EndOfFrame>(*wait_)) return phase == FramePhase::EndOfFrame;
  if (std::holds_alternative<NextFixedStep>(*wait_)) return phase == FramePhase::FixedStep;

  const Engine& engine = Engine::Get();
  // Even `Seconds{0}` begun in frame 10 ends in frame 11 at the earliest.
  if (phase != FramePhase::Frame || engine.FrameNumber() == waitingSinceFrame_) return false;
  if (const auto* seconds = std::get_if<Seconds>(wait_)) return engine.HasReached(waitingSince_ + seconds->duration);
  const auto* until = std::get_if<Until>(wait_);
  return until == nullptr || until->Holds();
}

}  // namespace orbitra
