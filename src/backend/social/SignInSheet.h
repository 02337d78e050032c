#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

/// Stands where a social network's own login dialog would: it asks for the name of a local test account. Like such a
/// dialog it lies over whatever page is showing, and each opening ends in exactly one of its two callbacks.
class SignInSheet final : public Component {
 public:
  void Open(Callback<const std::string&> onSignIn, Callback<> onCancel);
  bool IsOpen() const { return GetObject().IsActive(); }
  /// What the back key does.
  void Cancel();

 private:
  void OnCreate() override;

  std::string EnteredName() const;
  void ShowValidity() const;
  void SignIn();

  Callback<const std::string&> onSignIn_;
  Callback<> onCancel_;
};

}  // namespace orbitra
