#pragma once

#include <string>

#include "platform/ui/Button.h"

namespace orbitra {

/// One line that the player types, shown in the child "Text"; the child "Placeholder" shows while it is empty. A tap
/// gives it the keys; Enter, a press elsewhere or hiding takes them away.
class TextField final : public PointerTarget {
 public:
  /// `maxLength` counts characters.
  explicit TextField(int maxLength) : maxLength_(maxLength) {}

  const std::string& GetText() const { return text_; }
  /// Raises nothing.
  void SetText(std::string_view text);

  bool HasFocus() const;
  void Focus();

  /// After each change by the player.
  Event<const std::string&> onChange;
  /// When it loses the keys.
  Event<const std::string&> onEndEdit;

 private:
  friend class Interface;

  void OnRelease(bool isTap) override;
  void OnDisable() override;
  void Type(std::string_view typed);
  void Erase();
  void Edit(std::string_view text);
  void Refresh();

  int maxLength_;
  std::string text_;
};

}  // namespace orbitra
