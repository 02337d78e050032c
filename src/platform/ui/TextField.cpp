/*
 * Keeps one line of typed characters and mirrors it into two child objects. Typing and erasing
 * each build the whole new text and hand it to Edit, which goes through SetText and raises the
 * event only if the stored text changed.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace orbitra {
namespace {

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character <= 0x9F); }

}  // namespace

void TextField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Control characters go before the cut, so they use up none of the length: with a limit of 3,
  // "a", a line break and "bcd" become "abc".
  std::erase_if(characters, IsControl);
  text_ = EncodeUtf8(characters.substr(0, maxLength_));
  Refresh();
}

bool TextField::HasFocus() const { return Interface::Get().FocusedField() == this; }

void TextField::Focus() { Interface::Get().SetFocus(this); }

void TextField::OnRelease(bool isTap) {
  if (isTap) Focus();
}

void TextField::OnDisable() {
  if (HasFocus()) Interface::Get().SetFocus(nullptr);
}

void TextField::Type(std::string_view typed) { Edit(text_ + std::string(typed)); }

void TextField::Erase() {
  const std::u32string characters = DecodeUtf8(text_);
  if (!characters.empty()) Edit(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextField::Edit(std::string_view text) {
  const std::string before = text_;
  SetText(text);
  // Typing into a full field changes nothing, so nothing is raised.
  if (text_ != before) onChange.Raise(text_);
}

void TextField::Refresh() {
  if (!IsAlive()) return;
  Text& label = GetObject().At<Text>("Text");
  label.SetText(text_);
  label.showsCaret = HasFocus();
  GetObject().At("Placeholder").SetActive(text_.empty() && !HasFocus());
}

}  // namespace orbitra
