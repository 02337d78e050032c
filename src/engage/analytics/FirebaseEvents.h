/*
 * Holds the names, parameter names and values of the analytics events as plain constants, grouped
 * by the event they belong to. Texts that begin or end in an underscore are pieces for building a
 * longer text, the others are whole.
 */
#pragma once

/// The analytics vocabulary. Reports are keyed on these texts, misspellings included.
namespace orbitra::FirebaseEvents {

inline constexpr const char* FTUE_EVENTNAME = "FTUE";
inline constexpr const char* PARAMETER_FTUE = "ftue";
inline constexpr const char* SPLASH_SCREEN = "splash_screen";
inline constexpr const char* LOGIN_SCREEN = "login_screen";
inline constexpr const char* FTUE_START = "ftue_start";
// The two pieces go around a step's own text: a step called 3 would give ftue_3_complete. The
// underscores are in the pieces, so the text between them needs none.
inline constexpr const char* FTUE_PRE_KEY = "ftue_";
inline constexpr const char* FTUE_POST_KEY = "_complete";
inline constexpr const char* FTUE_END = "ftue_end";

inline constexpr const char* LEVEL_UP_EVENT = "level_up_";
inline constexpr const char* LEVEL_UP_PARAMETER = "level";

inline constexpr const char* INTERSTITIAL_SHOWN_EVENT = "interstitial_shown";
// The text spells interstital, unlike the event's name above; correcting it would start a separate
// parameter in the reports.
inline constexpr const char* INTERSTITIAL_SHOWN_PARAMETER = "interstital_ad_shown";

inline constexpr const char* CHALLENGE_FRIENDS_EVENT = "challenge_friends";
inline constexpr const char* FRIEND_PARAMETER = "friend";
inline constexpr const char* CHALLENGE_FRIENDS_INVITE = "invite_sent";
inline constexpr const char* CHALLENGE_FRIENDS_JOIN = "join_challange";

inline constexpr const char* RV_EVENT_NAME = "rewarded_shown";
inline constexpr const char* RV_EVENT_PARAMETER = "rewarded_ad_shown";
inline constexpr const char* RV_CONTINUE_SUBLEVEL = "continue_sublevel";
inline constexpr const char* RV_POWERUP_KABOOM = "powerup_kaboom";
inline constexpr const char* RV_POWERUP_SLOWTIME = "powerup_slowtime";
inline constexpr const char* RV_PROP = "prop_";
inline constexpr const char* RV_COIN_DOUBLE = "coin_double";

inline constexpr const char* GARAGE_SELECT_EVENT = "garage_select";
inline constexpr const char* GARAGE_SELECT_PARAMETER = "garage";
inline constexpr const char* GARAGE_SELECT_ID = "garage_id_";

inline constexpr const char* LEVEL_AD_WATCH_EVENT = "level_ad_watch";
// Event and parameter share one text here but are separate constants, so a change to one leaves
// the other as it is.
inline constexpr const char* LEVEL_AD_WATCH_PARAMETER = "level_ad_watch";
inline constexpr const char* LEVEL_AD_WATCH_PREE_KEY = "level_ad_";

inline constexpr const char* LEVEL_ATTEMPT_EVENT = "level_attempt";
inline constexpr const char* LEVEL_ATTEMPT_PARAMETER = "level_attempt";
inline constexpr const char* LEVEL_ATTEMPT_PREEkEY = "level_attempts_";

inline constexpr const char* BTN_CLICK_EVENT = "click";
inline constexpr const char* BTN_CLICK_PARAMETER = "clicks";

}  // namespace orbitra::FirebaseEvents
