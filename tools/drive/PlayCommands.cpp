#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "drive/Aim.h"
#include "drive/Commands.h"
#include "drive/IslandWatch.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "platform/desktop/HouseAds.h"
#include "play/balls/Ball.h"
#include "play/balls/BallPool.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/levels/PlayBase.h"
#include "play/levels/ScoreHandler.h"

namespace orbitra::drive {
namespace {

constexpr Vec2 kFireSpot{0.5f, 0.5f};
/// With nothing gained for this long, a level counts as stuck.
constexpr float kStuckSeconds = 120;

/// How early or late a press may be and still do what it should. The player asks for less the longer no chance comes.
constexpr float kWantedMargin = 0.06f;
constexpr float kLeastMargin = 0.015f;
constexpr float kImpatienceSeconds = 12;
constexpr float kFlightSeconds = 0.35f;
/// A shaky hand chooses its moment so many deviations ahead, which an early press seldom beats.
constexpr float kLeadDeviations = 3;
/// A person's finger follows what the eye has seen this much later, so nothing that happens in between changes a shot.
constexpr float kReactionSeconds = 0.25f;
/// Until it grows impatient, it also wants the margin wider by so many deviations.
constexpr float kMarginDeviations = 2;
/// Where within the margin, in shares of it, a press is tried before the moment counts as a chance.
constexpr std::array kTriedShares = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f};

/// The timing of the player's hand.
struct Hand {
  float deviation = 0;
  std::optional<Random> random;
};

bool IsShown(EUIPageId page) { return CUIManager::Instance().IsPageOn(page); }

/// Plays with single taps, one ball in the air at a time.
class Player {
 public:
  explicit Player(Driver& driver)
      : driver_(driver), hand_(driver.Kept<Hand>()), islandWatch_(driver.Kept<IslandWatch>()) {}

  void PlayStage() {
    while (!IsShown(EUIPageId::UISublevelCompleted)) {
      if (!PassPage()) Step({Outcome::Hit});
    }
  }

  void PlayLevel() {
    while (!IsShown(EUIPageId::UIWinGame) || !CanTap("BtnHome")) {
      if (!PassPage()) Step({Outcome::Hit});
    }
  }

  void LandShots(int count) {
    driver_.WaitUntil(CanFire, "play to open");
    while (count > 0) count -= Step({Outcome::Hit});
  }

  /// Where no such mistake can be made, it plays on to a sub-level where it can.
  void Fail(const std::vector<Outcome>& mistakes) {
    while (!PassPageOrErr(mistakes)) {
    }
    driver_.WaitUntil([] { return IsShown(EUIPageId::UIGameOver); }, "the game-over page");
  }

 private:
  static bool CanFire() {
    if (!GameManager::instance || !GameConstants::isIngame || !IsShown(EUIPageId::UIGame)) return false;
    const PlayBase* base = InGameHandler::Get().CurrentBase();
    if (base == nullptr || !base->FiringPool().isBallEnable || InGameHandler::Get().Controller().IsTurning())
      return false;
    return std::ranges::none_of(base->FiringPool().Balls(), [](const Ref<Ball>& ball) { return ball->IsRunning(); });
  }

  /// Also closes an interstitial, as a player does; a video that was asked for is left to pay.
  bool PassPage() {
    if (HouseAds::OnScreen() == "interstitial" && CanTap("BtnCloseAd")) {
      TapButton(driver_, "BtnCloseAd");
      return true;
    }
    for (const char* button : {"BtnNoThanks", "UIRateUs/BG/BtnClose"}) {
      if (!CanTap(button)) continue;
      TapButton(driver_, button);
      return true;
    }
    return false;
  }

  bool PassPageOrErr(const std::vector<Outcome>& mistakes) {
    if (IsShown(EUIPageId::UIWinGame)) throw ScriptFailure("the level left no chance to fail");
    if (PassPage()) return false;
    if (CanFire() && CanErr(mistakes)) return Step(mistakes) && HasFailed();
    Step({Outcome::Hit});
    return false;
  }

  static bool CanErr(const std::vector<Outcome>& mistakes) {
    const SubLevels& subLevel = SubLevelAt(GameConstants::currSubLevel);
    if (InGameHandler::Get().CurrentBase()->RemainingTiles() == 0 || IsAimLesson() || IsKaboomLesson()) return false;
    return std::ranges::any_of(mistakes, [&](Outcome mistake) {
      return mistake == Outcome::WrongRing ? !subLevel.ringOff
                                           : !IsSingleStack(subLevel.tower_type) || subLevel.tower_up_down;
    });
  }

  static bool HasFailed() { return !GameConstants::isIngame; }

  /// Takes a shot if one with a wanted outcome is to be had, and else lets a frame pass. Returns whether it fired.
  bool Step(const std::vector<Outcome>& wanted) {
    if (IsShown(EUIPageId::UIGameOver)) throw ScriptFailure("game over");
    if (waited_ > kStuckSeconds) throw ScriptFailure("found no shot to take");

    if (CanFire() && IsKaboomLesson() && !InGameHandler::Get().IsKaboomArmed() && CanTap("BtnKaboom")) {
      TapButton(driver_, "BtnKaboom");
    }
    // A hand that may be early must choose its moment ahead, and a person's at least as far as a reaction takes.
    const float lead = hand_.deviation > 0 ? std::max(kReactionSeconds, kLeadDeviations * hand_.deviation) : 0;
    if (!CanFire() || !IsChance(wanted, lead)) {
      driver_.RunFrame();
      waited_ += Driver::kFrameSeconds;
      return false;
    }
    if (hand_.deviation > 0) driver_.Wait(std::max(0.0f, lead + hand_.random->Normal(hand_.deviation)));
    Shoot();
    return true;
  }

  bool IsChance(const std::vector<Outcome>& wanted, float lead) const {
    const float margin =
        Lerp(kWantedMargin + kMarginDeviations * hand_.deviation, kLeastMargin, waited_ / kImpatienceSeconds);
    // Only the perfect player knows when the rings will turn round.
    if (hand_.deviation == 0 && MayTurnRoundWithin(margin + kFlightSeconds)) return false;
    // Only the perfect player reads the island's timer; a person goes by the stays it has watched.
    const float untilLanded = lead + margin + kFlightSeconds;
    if (hand_.deviation == 0 ? WillLeaveWithin(untilLanded) : islandWatch_.ExpectsTurnWithin(untilLanded)) return false;
    // A colour that no tile has any more can only be fired away.
    const std::vector<Outcome> accepted = HasTarget() ? wanted : std::vector{Outcome::Wasted};
    return std::ranges::all_of(kTriedShares, [&](float share) {
      return std::ranges::count(accepted, PredictShot(lead + share * margin)) > 0;
    });
  }

  void Shoot() {
    const float score = AppController::Instance().scoreHandler->currentScore;
    const bool isAtCoin = InGameHandler::Get().CurrentBase()->RemainingTiles() == 0;
    driver_.Press(Engine::Get().screenSize * kFireSpot);
    driver_.Wait(BallPool::kStartingTime + Driver::kFrameSeconds);
    driver_.Release();
    for (float flown = 0; !CanFire() && flown < kFlightSeconds; flown += Driver::kFrameSeconds) driver_.RunFrame();
    const bool hasGained = isAtCoin || AppController::Instance().scoreHandler->currentScore > score;
    waited_ = hasGained ? 0 : waited_ + kFlightSeconds;
  }

  Driver& driver_;
  Hand& hand_;
  const IslandWatch& islandWatch_;
  float waited_ = 0;
};

void Play(Driver& driver, Arguments& arguments) {
  const std::string goal = arguments.Choice({"stage", "level", "shots", "fail"});
  driver.Start();
  Player player(driver);
  if (goal == "stage") return player.PlayStage();
  if (goal == "level") return player.PlayLevel();
  if (goal == "shots") return player.LandShots(static_cast<int>(arguments.Number()));
  if (arguments.IsEmpty()) return player.Fail({Outcome::WrongRing, Outcome::WrongTile});
  player.Fail({arguments.Choice({"ring", "tile"}) == "ring" ? Outcome::WrongRing : Outcome::WrongTile});
}

void SetJitter(Driver& driver, Arguments& arguments) {
  Hand& hand = driver.Kept<Hand>();
  hand.deviation = std::max(0.0f, arguments.Number());
  hand.random.emplace(driver.options.seed);
  driver.afterFrame = [&driver] {
    driver.Kept<IslandWatch>().Look(static_cast<double>(driver.FramesRun()) * Driver::kFrameSeconds);
  };
}

void ReportPlay(Json& status) {
  const CGameFSM& fsm = CGameFSM::Instance();
  const UserDataHnadler& store = *AppController::Instance().userDataHnadler;
  const PlayBase* base = GameManager::instance ? InGameHandler::Get().CurrentBase() : nullptr;
  status["level"] = GameConstants::currLevel;
  status["subLevel"] = GameConstants::currSubLevel;
  status["reached"] = fsm.m_playerData.m_LevelData.m_Level;
  status["tiles"] = base != nullptr ? base->RemainingTiles() : 0;
  status["score"] = static_cast<int>(AppController::Instance().scoreHandler->currentScore);
  status["coins"] = store.GetTotalCoin();
  status["kaboom"] = store.GetTotalKaboom();
  status["slowtime"] = store.GetTotalSlowtime();
  status["cannon"] = fsm.m_playerData.m_propID;
  status["owned"] = Json::array();
  for (const CCannonItem& cannon : fsm.m_AllCannonData.cannonItemList) {
    if (store.CheckPropBuy(cannon.ID)) status["owned"].push_back(cannon.ID);
  }
}

}  // namespace

void AddPlayCommands(Script& script) {
  Driver& driver = script.driver;
  script.AddCommand("play", [&](Arguments& arguments) { Play(driver, arguments); });
  script.AddCommand("jitter", [&](Arguments& arguments) { SetJitter(driver, arguments); });
  script.AddStatus(ReportPlay);
}

}  // namespace orbitra::drive
