#pragma once

namespace orbitra {

/// A component whose opacity an `Animator` can drive.
class Fadeable {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  virtual ~Fadeable() = default;
};

}  // namespace orbitra
