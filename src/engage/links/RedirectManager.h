#pragma once

#include <string>

namespace orbitra {

struct ProgressionLevel;

/// The ways out of the game: its store page, its privacy policy and the mails to its makers. A link that cannot be
/// opened is logged and told on screen.
namespace RedirectManager {

void Open(const std::string& url);

void GotoStore();
void GotoPrivacyPolicy();
void GotoComposeMail();
void GotoAccontBlockMail();
/// Mails the figures of the level just won to the designer, in a debug build only.
void GotoComposeMailForProgression(const ProgressionLevel& progression);

}  // namespace RedirectManager
}  // namespace orbitra
