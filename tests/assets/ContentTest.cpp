/*
 * Loads the game's JSON content and runs a table of rules over it, each a name and a function that
 * returns its faults as text, so an empty list means that the rule holds. One test expects no
 * fault in the content as it stands. The other damages its own copy in memory and expects the
 * rules to name the damage. Rules therefore have to collect and return what they find, and not
 * assert, or the second test could not read it.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/records/AllLevelData.h"
#include "core/records/CCannonItem.h"
#include "core/records/CGameData.h"
#include "core/records/CMapData.h"
#include "core/records/DailyBonusData.h"
#include "platform/storage/Assets.h"
#include "play/levels/LevelCheck.h"
#include "scenes/art/Pieces.h"

namespace orbitra {
namespace {

using testing::IsEmpty;

constexpr int kWaterLevels = 25;
constexpr int kDesertLevels = 25;
constexpr int kFewestSubLevels = 3;
/// The first levels teach one thing at a time, and a ring that may turn back is none of them.
constexpr int kTeachingLevels = 5;
constexpr int kPathSceneries = 3;
/// Three water sceneries, three desert ones and the island's, in the order in which the game picks them.
constexpr int kLayouts = 2 * kPathSceneries + 1;
constexpr int kIslandLayout = kLayouts - 1;
constexpr int kTileShapes = 7;
constexpr int kBonusDays = 7;
/// Ring and tower motions this close to a ratio of 1:2, 1:1 or 2:1 repeat together.
constexpr float kInStepTolerance = 0.03f;

/// Everything under `content/` that the game plays and shows.
struct Content {
  AllLevelData levels = Assets::Load<AllLevelData>("content/LevelData.json");
  CGameData tuning = Assets::Load<CGameData>("content/GameData.json");
  CMenuMapData menuMap = Assets::Load<CMenuMapData>("content/MenuMapData.json");
  CGameEnvirnments sceneries = Assets::Load<CGameEnvirnments>("content/GameMapData.json");
  CCannonItemStore cannons = Assets::Load<CCannonItemStore>("content/CannonData.json");
  AllDailyBonusData bonus = Assets::Load<AllDailyBonusData>("content/DailyBonusData.json");

  /// The level nodes of the menu map, one for each level and the last for those to come.
  std::vector<CMapData> MapLevels() const {
    // Filters a copy and keeps the order, so a node's position in the result is the index of its
    // level.
    std::vector<CMapData> nodes = menuMap.m_MenuMapData;
    std::erase_if(nodes, [](const CMapData& node) { return node.m_type != CMapData::kLevelKind; });
    return nodes;
  }

  NatureType NatureOf(int levelIndex) const {
    const std::vector<CMapData> nodes = MapLevels();
    // A level beyond the last node gets None instead of a read out of range. LayoutOf then treats
    // it like water, and the rule that counts the nodes reports the gap.
    return levelIndex < std::ssize(nodes) ? nodes[levelIndex].m_nature : NatureType::None;
  }

  /// The scenery layout that the game builds for a level.
  int LayoutOf(int levelIndex) const {
    const Level& level = levels.AllLevel[levelIndex];
    if (level.level_type == LevelType::CIRCULAR_LEVEL) return kIslandLayout;
    // mapNo counts from 1 and layouts from 0. On water mapNo 2 gives layout 1, in the desert 2 - 1
    // + 3 = 4. A mapNo of 4 on water would land on the first desert layout, so its range needs a
    // rule of its own.
    return level.mapNo - 1 + (NatureOf(levelIndex) == NatureType::Desert ? kPathSceneries : 0);
  }
};

std::string NameOf(const Content& content, int levelIndex) {
  return fmt::format("level {} ({})", levelIndex + 1, content.levels.AllLevel[levelIndex].LevelName);
}

using Faults = std::vector<std::string>;

/// Calls `check` with each sub-level, and names the level and sub-level of each fault it returns.
Faults EachSubLevel(const Content& content, const std::function<std::string(const Level&, const SubLevels&)>& check) {
  Faults faults;
  for (int index = 0; index < std::ssize(content.levels.AllLevel); ++index) {
    const Level& level = content.levels.AllLevel[index];
    // The number moves on at the end of the body, so a `continue` added above it would make later
    // faults name the wrong sub-level.
    for (int number = 1; const SubLevels& sub : level.subLevels) {
      // An empty text means no fault, so a check reports at most one fault for a sub-level: the
      // first it meets.
      if (std::string fault = check(level, sub); !fault.empty())
        faults.push_back(fmt::format("{}, sub-level {}: {}", NameOf(content, index), number, fault));
      ++number;
    }
  }
  return faults;
}

// The numbers from 0 to count - 1, as a set to compare with what is played. A count of 7 gives 0
// to 6.
std::set<int> FirstNumbers(int count) {
  std::set<int> numbers;
  for (int number = 0; number < count; ++number) numbers.insert(number);
  return numbers;
}

bool AreInStep(float one, float other) {
  // A tower or ring that does not turn is in step with nothing, and this also keeps zero out of
  // the division.
  if (one <= 0 || other <= 0) return false;
  // The tolerance grows with the ratio: around 2 it is 0.06. So 45 against 22.9 (about 1.97) is in
  // step, and 45 against 21 (about 2.14) is not.
  return std::ranges::any_of(std::array{0.5f, 1.0f, 2.0f},
                             [&](float ratio) { return std::abs(one / other - ratio) < kInStepTolerance * ratio; });
}

struct Rule {
  const char* name;
  std::function<Faults(const Content&)> faults;
};

const std::vector<Rule> kRules = {
    {"every level can be built and finished: tiles, bobbing, spin, colours and ring segments",
     [](const Content& content) {
       Faults faults;
       for (int index = 0; index < std::ssize(content.levels.AllLevel); ++index) {
         // The check's own text already names the sub-level, so only the level is put in front of
         // it.
         if (const Status sound = CheckLevel(content.levels.AllLevel[index]); !sound)
           faults.push_back(fmt::format("{}: {}", NameOf(content, index), sound.Error()));
       }
       return faults;
     }},
    {"a level has a name of its own, 3 to 7 sub-levels, and on a path one of the three sceneries",
     [](const Content& content) {
       Faults faults;
       std::set<std::string> names;
       for (int index = 0; index < std::ssize(content.levels.AllLevel); ++index) {
         const Level& level = content.levels.AllLevel[index];
         // The upper limit is also the number of bases that each path layout must offer, so
         // raising it asks more of the sceneries as well.
         if (level.no_of_sublevels < kFewestSubLevels || level.no_of_sublevels > kMostPathBases)
           faults.push_back(fmt::format("{}: {} sub-levels", NameOf(content, index), level.no_of_sublevels));
         if (level.level_type == LevelType::PATH_LEVEL && (level.mapNo < 1 || level.mapNo > kPathSceneries))
           faults.push_back(fmt::format("{}: there is no scenery {}", NameOf(content, index), level.mapNo));
         // The name is inserted only if it is not empty, and `second` is false if it was there
         // before. Of two levels with one name, the later is reported.
         if (level.LevelName.empty() || !names.insert(level.LevelName).second)
           faults.push_back(fmt::format("{}: its name is empty or taken", NameOf(content, index)));
       }
       return faults;
     }},
    {"the tutorial's stage is on a path, with rings and a still stack of 4 tiles or more",
     [](const Content& content) {
       // Both tutorial numbers count from 1. A level of 0 becomes -1 and is caught by the range
       // check before it is used as an index.
       const int level = content.tuning.TLevel - 1;
       if (level < 0 || level >= std::ssize(content.levels.AllLevel)) return Faults{"there is no tutorial level"};
       if (const Status sound = CheckTutorial(content.levels.AllLevel[level], content.tuning.TSubLevel - 1); !sound)
         return Faults{
             fmt::format("{}, sub-level {}: {}", NameOf(content, level), content.tuning.TSubLevel, sound.Error())};
       return Faults{};
     }},
    {"every ring turns, and one that never turns back is not in step with a tower that spins",
     [](const Content& content) {
       return EachSubLevel(content, [](const Level&, const SubLevels& sub) -> std::string {
         if (sub.ringOff) return "";
         const bool isDouble = sub.ring_type == RingType::DOUBLE;
         // The inner speed counts only for a double ring. For other rings 1.0 takes its place,
         // which passes the check whatever the data holds.
         for (const float speed : {sub.outer_ring_Speed, isDouble ? sub.inner_ring_Speed : 1.0f}) {
           if (speed <= 0) return "a ring stands still";
         }
         // The ratio below compares two written speeds, which says something only while ring and
         // tower each keep turning one way. ClockwiseDirection being false is read here, as in the
         // next rule, as a ring that may turn back.
         if (sub.speed_in_runtime || !sub.ClockwiseDirection || IsSingleStack(sub.tower_type) ||
             sub.towerRotaionType == TowerRotationType::Both) {
           return "";
         }
         if (AreInStep(sub.outer_ring_Speed, sub.tower_rotation_speed) ||
             (isDouble && AreInStep(sub.inner_ring_Speed, sub.tower_rotation_speed))) {
           return fmt::format("a ring at {} and a tower at {} turn in step", sub.outer_ring_Speed,
                              sub.tower_rotation_speed);
         }
         return "";
       });
     }},
    {"no ring of the first five levels turns back",
     [](const Content& content) {
       Faults faults;
       for (int index = 0; index < std::min<int>(kTeachingLevels, std::ssize(content.levels.AllLevel)); ++index) {
         for (int number = 1; const SubLevels& sub : content.levels.AllLevel[index].subLevels) {
           if (!sub.ringOff && !sub.ClockwiseDirection)
             faults.push_back(fmt::format("{}, sub-level {}: its ring may turn back", NameOf(content, index), number));
           ++number;
         }
       }
       return faults;
     }},
    {"the map has a node for each level and one for those to come: 25 on water, then 25 in the desert",
     [](const Content& content) {
       Faults faults;
       const std::vector<CMapData> nodes = content.MapLevels();
       const int levels = static_cast<int>(content.levels.AllLevel.size());
       if (levels != kWaterLevels + kDesertLevels) faults.push_back(fmt::format("there are {} levels", levels));
       if (std::ssize(nodes) != levels + 1)
         faults.push_back(fmt::format("the map has {} level nodes for {} levels", nodes.size(), levels));
       // A wrong count does not end the rule, so the loop stops at the shorter of the two lists.
       // Index 24 is the last that must be on water and 25 the first in the desert. With one node
       // more than levels, the extra node's nature is not checked.
       for (int index = 0; index < std::min<int>(levels, static_cast<int>(nodes.size())); ++index) {
         const NatureType wanted = index < kWaterLevels ? NatureType::Water : NatureType::Desert;
         if (nodes[index].m_nature != wanted)
           faults.push_back(fmt::format("{} is not {}", NameOf(content, index),
                                        index < kWaterLevels ? "on water" : "in the desert"));
       }
       return faults;
     }},
    {"there are seven scenery layouts; each path one has a base for the longest path, the island's none",
     [](const Content& content) {
       Faults faults;
       const auto& layouts = content.sceneries.m_GameMapDataList;
       // A wrong count ends the rule at once, because the loop reads exactly 2 * 3 + 1 = 7
       // layouts.
       if (layouts.size() != kLayouts) return Faults{fmt::format("there are {} layouts", layouts.size())};
       for (int index = 0; index < kLayouts; ++index) {
         const auto bases = std::ranges::count(layouts[index].m_MapDataList, CMapData::kLevelKind, &CMapData::m_type);
         const bool isIsland = index == kIslandLayout;
         // Path layouts may have more bases than the longest path needs, but the island's must
         // have none at all.
         if (isIsland ? bases != 0 : bases < kMostPathBases)
           faults.push_back(fmt::format("layout {} has {} bases", index + 1, bases));
       }
       return faults;
     }},
    {"every tower kind, tile shape and scenery layout is played",
     [](const Content& content) {
       std::set<int> kinds, shapes, layouts;
       for (int index = 0; index < std::ssize(content.levels.AllLevel); ++index) {
         layouts.insert(content.LayoutOf(index));
         for (const SubLevels& sub : content.levels.AllLevel[index].subLevels) {
           kinds.insert(static_cast<int>(sub.tower_type));
           shapes.insert(static_cast<int>(sub.total_no_shape));
         }
       }
       Faults faults;
       // The sets must be equal, so a value outside the list fails just as one that no level uses.
       // Kind 5 is left out of the tower kinds because the level check knows no such tower.
       const std::map<const char*, std::pair<std::set<int>, std::set<int>>> uses = {
           {"tower kinds", {kinds, {1, 2, 3, 4, 6, 7, 8}}},
           {"tile shapes", {shapes, FirstNumbers(kTileShapes)}},
           {"scenery layouts", {layouts, FirstNumbers(kLayouts)}}};
       for (const auto& [what, used] : uses) {
         if (used.first != used.second)
           faults.push_back(fmt::format("{} played: {}", what, fmt::join(used.first, " ")));
       }
       return faults;
     }},
    {"twelve cannons with names of their own, and a seven-day bonus that ends in one of them",
     [](const Content& content) {
       Faults faults;
       const auto& cannons = content.cannons.cannonItemList;
       std::set<std::string> names;
       for (int id = 0; id < std::ssize(cannons); ++id) {
         // An id must equal its position in the list, so two swapped cannons are reported at both
         // places.
         if (cannons[id].ID != id) faults.push_back(fmt::format("cannon {} has id {}", id, cannons[id].ID));
         if (!names.insert(cannons[id].Name).second)
           faults.push_back(fmt::format("two cannons are {}", cannons[id].Name));
       }
       if (cannons.size() != kCannonCount) faults.push_back(fmt::format("there are {} cannons", cannons.size()));
       const auto& days = content.bonus.dailyBonusDatas;
       if (days.size() != kBonusDays) faults.push_back(fmt::format("the bonus lasts {} days", days.size()));
       for (int day = 1; const DailyBonusData& bonus : days) {
         const bool givesCannon =
             bonus.rewardType == DailyBonusRewardType::Cannon || bonus.rewardType == DailyBonusRewardType::Combo;
         // The cannon is looked up only on days that give one. On the other days cannonType may
         // hold anything.
         if (givesCannon && content.cannons.Find(bonus.cannonType) == nullptr)
           faults.push_back(fmt::format("day {} gives cannon {}, which does not exist", day, bonus.cannonType));
         if (day == std::ssize(days) && !givesCannon) faults.push_back("the last day gives no cannon");
         ++day;
       }
       return faults;
     }},
};

TEST(ShippedContent, KeepsEveryLimitOfPlayAndScenery) {
  const Content content;
  // EXPECT rather than ASSERT, so that one broken rule does not hide what the later ones find. The
  // rule's name is printed with its faults.
  for (const Rule& rule : kRules) EXPECT_THAT(rule.faults(content), IsEmpty()) << rule.name;
}

/// The rules must see the faults they are for.
TEST(ShippedContent, RulesNameTheLevelAndSubLevelOfAFault) {
  Content content;
  Level& second = content.levels.AllLevel.at(1);
  second.subLevels.at(1).tower_type = TowerType::TOWER5;
  second.mapNo = 4;
  second.subLevels.at(0).ClockwiseDirection = false;
  SubLevels& ringed = content.levels.AllLevel.at(2).subLevels.at(0);
  // The in-step rule returns early for a ring that is off or may turn back, so both are ruled out
  // first. Equal speeds of 45 then give a ratio of exactly 1.
  ringed.ringOff = false, ringed.ClockwiseDirection = true, ringed.outer_ring_Speed = 45;
  ringed.tower_type = TowerType::TOWER4, ringed.tower_rotation_speed = 45, ringed.no_of_tiles = 6;
  content.sceneries.m_GameMapDataList.pop_back();
  // Ids run from 0 to kCannonCount - 1, so this is the first one that no cannon has.
  content.bonus.dailyBonusDatas.back().cannonType = kCannonCount;

  std::string all;
  // The faults of all rules go into one text, and the test asks only that each expected line is in
  // it. One piece of damage may break several rules, and those extra faults do no harm here.
  for (const Rule& rule : kRules) {
    for (const std::string& fault : rule.faults(content)) all += fault + "\n";
  }
  for (const std::string& expected :
       {fmt::format("level 2 ({}): sub-level 2: there is no tower of kind 5", second.LevelName),
        fmt::format("level 2 ({}): there is no scenery 4", second.LevelName),
        fmt::format("level 2 ({}), sub-level 1: its ring may turn back", second.LevelName),
        fmt::format("level 3 ({}), sub-level 1: a ring at 45 and a tower at 45 turn in step",
                    content.levels.AllLevel[2].LevelName),
        std::string("there are 6 layouts"), fmt::format("day 7 gives cannon {}, which does not exist", kCannonCount)}) {
    EXPECT_THAT(all, testing::HasSubstr(expected));
  }
}

}  // namespace
}  // namespace orbitra
