#include "backend/social/SignInSheet.h"

#include "core/data/PlayerData.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

constexpr const char* kNameField = "Panel/InputName";
constexpr const char* kSignInButton = "Panel/BtnSignIn";
/// The backend takes no shorter name.
constexpr std::size_t kShortestName = 3;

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
  ShowValidity();
}

std::string SignInSheet::EnteredName() const {
  std::string name = GetObject().At<TextField>(kNameField).GetText();
  name.erase(name.find_last_not_of(' ') + 1);
  return name.erase(0, name.find_first_not_of(' '));
}

void SignInSheet::ShowValidity() const {
  GetObject().At<Button>(kSignInButton).SetInteractable(DecodeUtf8(EnteredName()).size() >= kShortestName);
}

void SignInSheet::SignIn() {
  SetActive(false);
  onSignIn_(EnteredName());
}

void SignInSheet::Cancel() {
  SetActive(false);
  onCancel_();
}

}  // namespace orbitra
