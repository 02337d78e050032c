#pragma once

namespace orbitra {

class AppController;
class CGameFSM;
struct Settings;

/// Adds the ads, links, reminders and the session log to the hub, which must have its `firebaseManager` already.
void BuildEngagement(AppController& hub, CGameFSM& fsm, const Settings& settings);

}  // namespace orbitra
