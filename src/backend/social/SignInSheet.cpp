/*
 * Asks for an account name and reports it, or the cancelling, through the callbacks given to Open.
 * The sign-in button follows the length of the entered name.
 */
#include "backend/social/SignInSheet.h"

#include "core/data/PlayerData.h"
#include "platform/base/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

constexpr const char* kNameField = "Panel/InputName";
constexpr const char* kSignInButton = "Panel/BtnSignIn";

}  // namespace

void SignInSheet::OnCreate() {
  Listen(GetObject().At<TextField>(kNameField).onChange, [this] { ShowValidity(); });
  Listen(GetObject().At<Button>(kSignInButton).onClick, &SignInSheet::SignIn);
  Listen(GetObject().At<Button>("Panel/BtnCancel").onClick, &SignInSheet::Cancel);
}

void SignInSheet::Open(Callback<const std::string&> onSignIn, Callback<> onCancel) {
  onSignIn_ = std::move(onSignIn);
  onCancel_ = std::move(onCancel);
  SetActive(true);
  TextField& field = GetObject().At<TextField>(kNameField);
  field.SetText(PlayerDataHandler::playerData.name);
  field.Focus();
  // Sets the button for the name just filled in, before the player has typed anything.
  ShowValidity();
}

std::string SignInSheet::EnteredName() const {
  return std::string(Trimmed(GetObject().At<TextField>(kNameField).GetText()));
}

void SignInSheet::ShowValidity() const {
  // Characters are counted after trimming, not bytes: "é" takes two bytes in UTF-8 but counts
  // once.
  GetObject().At<Button>(kSignInButton).SetInteractable(DecodeUtf8(EnteredName()).size() >= PlayerData::kShortestName);
}

void SignInSheet::SignIn() {
  // Hidden before the callback runs, so a callback that opens the sheet again finds it left open.
  SetActive(false);
  onSignIn_(EnteredName());
}

void SignInSheet::Cancel() {
  SetActive(false);
  onCancel_();
}

}  // namespace orbitra
