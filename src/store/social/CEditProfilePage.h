#pragma once

#include <optional>
#include <vector>

#include "store/social/SocialPage.h"

namespace orbitra {

/// One cell of the avatar grid.
class CProfilePic final : public Component {
 public:
  explicit CProfilePic(int id) : m_id(id) {}

  const int m_id;

 private:
  void OnCreate() override;
};

/// Lets the player choose an avatar and a name. Nothing is stored before Save; a name that cannot be used leaves the
/// old one. Both ways out lead to the settings.
class CEditProfilePage final : public AccountPage {
 public:
  /// Shows the avatar that `CGameFSM::m_selectedPic` names.
  void OnPicSelect() const;
  void OnClickBtnClose();
  void OnBackKey() override { OnClickBtnClose(); }
  static void ShareLink();

  /// Cell i stands for built-in avatar i.
  std::vector<Ref<CProfilePic>> m_ProfilePicPhotos;

 private:
  void Init() override;
  void ShowAccount() override { SetLoginButton(); }
  /// The panel to sign in, or the one to sign out, with the player's name and picture.
  void SetLoginButton();
  void OnClickBtnLoginFb() override;
  void OnClickBtnLogout() override;

  std::string NameToSave() const;
  void OnSaveClick();
  void Leave() const;

  /// The stored name that the field was last filled with.
  std::optional<std::string> nameInField_;
};

}  // namespace orbitra
