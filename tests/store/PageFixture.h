#pragma once

#include "backend/GameFixture.h"
#include "platform/ui/Text.h"

namespace orbitra {

inline Object& PageObject(EUIPageId page) { return CUIManager::Instance().GetPageByID(page)->GetObject(); }

inline const std::string& TextOn(EUIPageId page, std::string_view path) {
  return PageObject(page).At<Text>(path).GetText();
}

/// Puts a result on the level's board, as winning the level would.
inline void PostScore(Game& game, int level, int score) {
  Game::Store().SetOffLineScore({.levelNo = level, .score = score, .totalTime = 30, .scoreDisk = score});
  Game::Fsm().SyncOfflineData();
  game.Play("wait 0.5");
}

struct LoginAnswer {
  LoginResult data;
  ORBITRA_RECORD(data)
};

/// Makes an account for somebody else's device on the game's backend, and returns its session ticket.
inline std::string LogInAnotherPlayer(Game& game, const std::string& name) {
  const LoginRequest login{.AndroidDeviceId = "device of " + name, .CreateAccount = true};
  const Result<std::string> answer = game.driver.backend->Handle({"LoginWithAndroidDeviceID", ToJson(login)});
  return FromJson<LoginAnswer>(*answer)->data.SessionTicket;
}

/// Fills in the open sign-in sheet.
inline void SignInAs(Game& game, const std::string& name) {
  for (int letter = 0; letter < 25; ++letter) game.driver.PressKey(Key::Backspace);
  game.Play("type " + name + "\ntap BtnSignIn\nwait 2");
}

}  // namespace orbitra
