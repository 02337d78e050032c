/*
 * Sets up ads, sharing, links, reminders and analytics under the app controller's object.
 * `BuildEngagement` calls one helper for most of these and keeps the results that others need on
 * the controller or on `CGameFSM`. The controller's `firebaseManager` must already be set, because
 * the session log is attached to its object. Most link settings go into static constants and not
 * into components, so they hold for the whole program.
 */
#include "scenes/start/Engagement.h"

#include "app/Settings.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdController.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/ads/AdmobFormats.h"
#include "engage/ads/AdmobHandler.h"
#include "engage/ads/SecondNetworkAdHandler.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/analytics/SessionLog.h"
#include "engage/links/CDeepLinkManager.h"
#include "engage/links/CReferralManager.h"
#include "engage/links/ShareHandler.h"
#include "engage/notify/CLocalNotification.h"

namespace orbitra {
namespace {

AdController& BuildAds(Object& hub, const AdSettings& ids) {
  Object& mediation = hub.AddChild("AdController");
  auto& controller = mediation.Add<AdController>();
  // Both networks named here get their handlers below, as children of the controller's object.
  controller.adNetwroks = {AdNetworks::Admob, AdNetworks::SecondNetwork};

  Object& admob = mediation.AddChild("Admob");
  // The main handler takes only the app id. The handlers for the single ad formats are each given
  // the whole set of ids.
  admob.Add<AdmobHandler>().appId = ids.admob.appId;
  admob.AddChild("BannerHandler").Add<AdmobBannerHander>(ids.admob);
  admob.AddChild("RectBannerHandler").Add<AdmobRectBannerHandler>(ids.admob);
  admob.AddChild("InterstitialHandler").Add<AdmobInterstitialHandler>(ids.admob);
  admob.AddChild("RewardedVideoHandler").Add<AdmobNewRVHandler>(ids.admob);
  admob.AddChild("AdmobRIHandler").Add<AdmobRIHandler>(ids.admob);
  mediation.AddChild("SecondNetwork").Add<SecondNetworkAdHandler>(ids.secondNetwork);

  hub.AddChild("AdMasterSettings").Add<AdMasterSettings>();
  return controller;
}

void BuildLinks(Object& hub, const LinkSettings& links) {
  // These are shared static values, so code that reads them before this point doesn't see the
  // configured links.
  GameConstants::PRIVACY_POLICY_URL = links.privacyPolicy;
  GameConstants::ANDROID_LINK_PREFIX = links.storePagePrefix;
  GameConstants::FBShareLink = links.gamePage;
  NetworkConstant::emailID = links.supportMail;
  NetworkConstant::DesignerEmailID = links.designerMail;
  NetworkConstant::currAppleId = links.appStoreId;

  Object& invitations = hub.AddChild("Invitations");
  // Only the host is filled in here. The marks `{0}` and `{1}` stay in the text as places for the
  // referral code and the referrer's name.
  invitations.Add<CReferralManager>().referralDeeplinkUrl =
      "https://" + links.referralHost + "/referral?referralCode={0}&refName={1}";
  auto& deepLinks = invitations.Add<CDeepLinkManager>();
  deepLinks.domainPrefix = links.shortLinkPrefix;
  deepLinks.logoUrl = links.logo;
}

CLocalNotification& BuildReminders(Object& hub) {
  // 7 days of 24 hours of 60 minutes make 10080 minutes.
  constexpr double kMinutesPerWeek = 7 * 24 * 60;
  auto& reminders = hub.AddChild("LocalNotification").Add<CLocalNotification>();
  // `{0}` is the place of the level's number and is still in the text at this point. A message may
  // also do without it, as the first daily-bonus one does.
  reminders.m_LevelNotificationMessage = {"Level {0} is waiting for you!",
                                          "Your cannon is loaded. Ready for level {0}?",
                                          "The rings of level {0} are still turning."};
  reminders.m_DailyBonusNotificationMessage = {"Your daily bonus is ready to collect!",
                                               "Collect your daily bonus, then take on level {0}."};
  // A list with a single entry, made of a title, a text with the same place for the level, and a
  // time in minutes.
  reminders.m_LNData.LNData = {{"Orbitra", "The tower of level {0} is still standing. One more go?", kMinutesPerWeek}};
  return reminders;
}

// Puts the session generator, two recorders and the logger on one object. Of the recorders, only
// the one for the internal server needs an address from the settings.
void BuildSessionLog(Object& analytics, const Settings& settings) {
  analytics.Add<SessionGenerator>();
  analytics.Add<LogRecorderFirebase>();
  analytics.Add<LogRecorderInternalServer>().serverUrl = settings.logServerUrl;
  analytics.Add<Logger>();
}

}  // namespace

void BuildEngagement(AppController& hub, CGameFSM& fsm, const Settings& settings) {
  Object& services = hub.GetObject();
  hub.adController = BuildAds(services, settings.ads);
  hub.shareHandler = services.AddChild("ShareHandler").Add<Kestrova::ShareHandler>();
  BuildLinks(services, settings.links);
  fsm.m_LocalNotification = BuildReminders(services);
  // Goes on the Firebase manager's object, while the other parts are added under the services.
  BuildSessionLog(hub.firebaseManager->GetObject(), settings);
}

}  // namespace orbitra
