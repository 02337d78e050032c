#pragma once

namespace orbitra {

class Object;

/// Adds the menu scene's settings, profile, leaderboard, daily-bonus and invitation pages.
void AddSocialPages(Object& canvas);
/// Puts the countdown to the next daily bonus on the menu's button.
void AddDailyBonusTimer(Object& button);

}  // namespace orbitra
