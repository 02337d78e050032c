#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

/// Reports a score by the backend's older script, past the offline store.
class APICloudScript final : public Component {
 public:
  void UpdateScore(const std::string& _levelName, float _score);
  void TestScoreUpdate() { UpdateScore("G_L1", 30); }
};

/// Asks for the account's details, as a check of the session.
class APIGetPlayfabInfo final : public Component {
 public:
  void GetAccountInfo();
};

}  // namespace orbitra
