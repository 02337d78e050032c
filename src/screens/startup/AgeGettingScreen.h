#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

/// Asks the player's age, once, before any ad is requested. There is no way past it but OK.
class AgeGettingScreen final : public CUIPage {
 public:
  static void OnBack();

 private:
  void Init() override;
  void DisplayAge() const;
  /// One year more or less, from 1 to 100.
  void OnPlus();
  void OnMinus();
  void OnOk();

  int age = 0;
};

}  // namespace orbitra
