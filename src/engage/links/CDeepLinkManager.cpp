/*
 * Turns the player's referral code and name into a short invitation link and shares it, and stores
 * the code and name from a link that arrives. Sharing is asynchronous: `ShareGameInviteLink`
 * starts `GenerateDeepLink`, whose answer fills `genDeepLink`, and `ShareLink` then reads it from
 * there. Links are listened for only while the component is enabled. Both directions rely on
 * `CReferralManager`, which holds the link template and the stored invitation.
 */
#include "engage/links/CDeepLinkManager.h"

#include <exception>

#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/services/AppController.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/links/CReferralManager.h"
#include "engage/links/ShareHandler.h"
#include "platform/base/Log.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

/// All before the path, in lower case: "https://host:port". Empty for anything but an https link.
std::string OriginOf(std::string url) {
  constexpr std::string_view kScheme = "https://";
  // Scheme and host ignore case, so two spellings of one origin must compare equal. The letter is
  // taken as unsigned because `tolower` is undefined for negative values.
  std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
  // The search starts at index 8, behind the scheme's own slashes. A link with nothing after its
  // host gives npos, and the whole text is the origin.
  return url.starts_with(kScheme) ? url.substr(0, url.find_first_of("/?#", kScheme.size())) : "";
}

/// Escaped for a query, with a blank as "+": a receiver that turns only "+" back shows "Blue Fox" as it was.
std::string QueryValue(std::string_view text) {
  std::string value;
  // The "+" is added in the loop's step, so it stands only between pieces. For "Blue Fox" the
  // first pass takes "Blue" and sets `begin` to 5; the second finds no blank, appends "Fox" and
  // returns "Blue+Fox".
  for (std::size_t begin = 0;; value += '+') {
    const std::size_t blank = text.find(' ', begin);
    value += EscapeUrlPart(text.substr(begin, blank - begin));
    if (blank == std::string_view::npos) return value;
    begin = blank + 1;
  }
}

}  // namespace

void CDeepLinkManager::OnCreate() {
  if (!Instance) Instance = this;
}

void CDeepLinkManager::OnEnable() {
  Listen(Services::Get().links->onLinkReceived, [this](const std::string& link) { OnDynamicLinkReceived(link); });
}

void CDeepLinkManager::ShareGameInviteLink(const std::string& appPackageId) {
  const CReferralManager& referral = *CReferralManager::m_Instance;
  const std::string longLink =
      fmt::format(fmt::runtime(referral.referralDeeplinkUrl), QueryValue(referral.m_MyReferralCode),
                  QueryValue(PlayerDataHandler::playerData.name));
  GenerateDeepLink(longLink, appPackageId, true);
  // Counts the attempt, not the share: it is logged without waiting for the short link, and also
  // when the request has failed.
  FirebaseManager::instance->LogEvent(FirebaseEvents::CHALLENGE_FRIENDS_EVENT, FirebaseEvents::FRIEND_PARAMETER,
                                      FirebaseEvents::CHALLENGE_FRIENDS_INVITE);
}

void CDeepLinkManager::GenerateDeepLink(const std::string& longLink, const std::string& appPackageId, bool isInvite) {
  // Cleared first, so that a failure leaves no earlier link behind to be taken for the new one.
  genDeepLink.clear();
  GameUIHandler::instance->ShowSimpleLoading(false, "");

  // Whatever else goes wrong on the way, from the request to the share, ends as a failure does: the overlay goes and
  // the player is told. What a language exception carries is its text; the throw's own stack is gone by the catch.
  const auto onError = [isInvite](const std::exception& error) {
    GameUIHandler::instance->HideSimpleLoading();
    Log::Error("GetShortLinkAsync exception: {}", error.what());
    if (isInvite) ShowToast(GameConstants::somethingWentWrong);
  };
  const auto onAnswer = [this, appPackageId, isInvite, onError](const DynamicLinks::ShortLinkAnswer& answer) {
    // The outer try covers only the making of the request. An answer that comes later runs outside
    // it and needs its own.
    try {
      GameUIHandler::instance->HideSimpleLoading();
      using enum DynamicLinks::ShortLinkAnswer::Kind;
      if (answer.kind != Completed) {
        answer.kind == Canceled ? Log::Error("GetShortLinkAsync was canceled.")
                                : Log::Error("GetShortLinkAsync encountered an error: {}", answer.error);
        // For a link that is not an invitation the failure is only logged, and `genDeepLink` stays
        // empty.
        if (isInvite) ShowToast(GameConstants::somethingWentWrong);
        return;
      }
      const DynamicLinks::ShortLink& link = answer.link;
      Log::Info("Generated short link {}", link.url);
      for (const std::string& warning : link.warnings) Log::Info("ShortDynamicLink generation warning: {}", warning);
      // Must be set before the share, which takes the link from this member and not as an
      // argument.
      genDeepLink = link.url;
      if (isInvite) ShareLink(appPackageId);
    } catch (const std::exception& error) {
      onError(error);
    }
  };
  try {
    Services::Get().links->Shorten({.link = longLink,
                                    .domainPrefix = domainPrefix,
                                    .packageName = NetworkConstant::CurrPackageName,
                                    .appStoreId = NetworkConstant::GetAppleID(),
                                    .previewTitle = GAME_NAME,
                                    .previewImageUrl = logoUrl},
                                   {this, onAnswer});
  } catch (const std::exception& error) {
    onError(error);
  }
}

void CDeepLinkManager::ShareLink(const std::string& appPackageId) const {
  const AppController& hub = AppController::Instance();
  // When the check is true, the text offers the gift to the friend alone; otherwise it offers it
  // to both sides.
  const char* text = hub.userDataHnadler->CheckPropBuy(GameConstants::referPropId)
                         ? "Hey! Install Orbitra using the link below and get D-EZOZI for free.\n"
                         : "Hey! Install Orbitra using the link below and we both get D-EZOZI Cannon for free!!\n";
  hub.shareHandler->ShareText(GAME_NAME, text + genDeepLink, appPackageId);
}

void CDeepLinkManager::OnDynamicLinkReceived(const std::string& link) const {
  Log::Info("Received Dynamic Link {}", link);
  if (link.empty()) return;

  // Without the referral state there is nowhere to keep an invitation, and no host of ours to know it by.
  if (!CReferralManager::m_Instance) {
    Log::Alert("The link is ignored: there is no referral manager");
    return Services::Get().links->ForgetReceivedLink();
  }
  const std::string origin = OriginOf(link);
  const std::string& ownLink = CReferralManager::m_Instance->referralDeeplinkUrl;
  // A link that is not https has an empty origin, and so has a `domainPrefix` that is not set.
  // Without the first test the two would be equal and the link would be accepted.
  if (!origin.empty() && (origin == OriginOf(ownLink) || origin == OriginOf(domainPrefix))) {
    // The fragment is cut off before parsing, or it would end up in the last value:
    // "refName=Ann#top" has to give "Ann".
    auto query = Utility::GetQueryParameters(link.substr(0, link.find('#')));
    CReferralManager::FriendCode.Set(UnescapeQueryValue(query["referralCode"]));
    CReferralManager::FriendName.Set(UnescapeQueryValue(query["refName"]));
  } else {
    Log::Alert("The link is ignored: an invitation begins with {}", OriginOf(ownLink));
  }
  // Reached by accepted and ignored links alike, and only after an accepted one has been stored.
  Services::Get().links->ForgetReceivedLink();
}

}  // namespace orbitra
