/*
 * Checks how records become JSON and come back, how assets are read ahead, how files are written
 * and moved aside, and how times are written as text. Failures mostly come back as a Result whose
 * error text the tests compare, while a failed asset load throws. The file tests work in a
 * temporary folder and provoke real trouble, a full device and a killed process, to show that the
 * earlier content survives.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <random>

#include "platform/base/Clock.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Record.h"

namespace orbitra {
namespace {

using testing::HasSubstr;

enum class Kind { Plain, Special };

struct Item {
  int id = 7;
  Kind kind = Kind::Plain;
  // The names listed here are the keys of the JSON, and their order is the order they are written
  // in.
  ORBITRA_RECORD(id, kind)
};

struct Shelf {
  std::string name = "shelf";
  float width = 0.1f;
  bool isOpen = true;
  Vec3 place;
  // The default holds one item on purpose: a list that is read has to replace it, not add to it.
  std::vector<Item> items{Item{}};
  std::optional<int> limit;
  ORBITRA_RECORD(name, width, isOpen, place, items, limit)
};

TEST(Record, IsWrittenInFieldOrderAndReadBack) {
  const std::string text = R"({"name":"shelf","width":0.1,"isOpen":true,"place":{"x":1.0,"y":2.0,"z":3.0},)"
                           R"("items":[{"id":4,"kind":1}]})";
  // The width is written as 0.1, not with the extra digits a float has as a double. The enum is
  // written as its number, and the empty limit is left out altogether.
  EXPECT_EQ(ToJson(Shelf{.place = {1, 2, 3}, .items = {{4, Kind::Special}}}), text);
  EXPECT_EQ(ToJson(*FromJson<Shelf>(text)), text);
}

TEST(Record, AbsentKeysKeepTheirDefaults) {
  // A null counts as absent, an empty object gives an item with its default id 7, a vector may
  // also be a list of three numbers, and the unknown key is skipped by default.
  const auto shelf = FromJson<Shelf>(R"({"name":null,"items":[{},{"id":2}],"place":[4,5,6],"newer":1})");
  ASSERT_TRUE(shelf) << shelf.Error();
  EXPECT_EQ(shelf->name, "shelf");
  EXPECT_EQ(shelf->place, Vec3(4, 5, 6));
  ASSERT_EQ(shelf->items.size(), 2u);
  EXPECT_EQ(shelf->items[0].id, 7);
  EXPECT_FALSE(shelf->limit);
}

TEST(Record, AFaultIsNamedWithItsPlace) {
  // The place is given down to the index of the list. 3000000000 is whole but above the largest
  // int, 2147483647, and 1e300 is beyond what a float holds; both are refused, not cut down.
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1"},
      {R"({"name":"cut)", "line 1"},
      {"[]", "expected an object"},
      {"null", "expected an object"},
      {R"({"items":[{},{"id":"2"}]})", "items[1].id: expected a whole number"},
      {R"({"items":[{"id":3000000000}]})", "items[0].id: expected a whole number"},
      {R"({"items":{}})", "items: expected a list"},
      {R"({"width":1e300})", "width: expected a number"},
      {R"({"items":[{"idd":1}]})", "items[0]: unknown key \"idd\""},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT(FromJson<Shelf>(text, UnknownKeys::Refuse).Error(), HasSubstr(fault));
  }
}

TEST(Json, NestingIsLimitedWhereverItIsButNotInsideTexts) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(ParseJson(nested(100)));
  EXPECT_EQ(ParseJson(nested(101)).Error(), "nested too deeply");
  // Three levels surround the 99 inner ones, making 102, so the limit of 100 counts from the root
  // and not from each value.
  EXPECT_EQ(ParseJson(R"({"a": [{"b": )" + nested(99) + "}]}").Error(), "nested too deeply");
  // Brackets in a text, after an escaped quote too, are letters.
  const Result<Json> text = ParseJson(R"({"name": "\"[)" + std::string(200, '[') + R"("})");
  ASSERT_TRUE(text) << text.Error();
  // One quote, one bracket and 200 more brackets make 202 characters.
  EXPECT_EQ((*text)["name"].get<std::string>().size(), 202U);
}

TEST(Assets, ARecordReadAheadIsTakenOnceAndBringsItsFault) {
  Assets::Prefetch<Shelf>("pages/Toast.json", UnknownKeys::Skip);
  const Shelf read = Assets::Load<Shelf>("pages/Toast.json", UnknownKeys::Skip);
  EXPECT_EQ(ToJson(read), ToJson(Assets::LoadNow<Shelf>("pages/Toast.json", UnknownKeys::Skip)));
  // Load has used up what Prefetch read, so nothing is left to take.
  EXPECT_FALSE(Assets::TakeRead("pages/Toast.json")) << "a second load reads the file again";

  // Reading ahead does not throw for a missing file; the fault is kept and comes out at the Load.
  Assets::Prefetch<Shelf>("pages/NoSuchPage.json");
  EXPECT_THROW(static_cast<void>(Assets::Load<Shelf>("pages/NoSuchPage.json")), AssetError);
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "inner/save";
  ASSERT_TRUE(WriteFile(file, "old"));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, std::filesystem::perms(0600));

  // Writes go to a ".tmp" neighbour first. On Linux each write to /dev/full fails for lack of
  // space, so the new text never gets as far as replacing the old file.
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
  EXPECT_THAT(WriteFile(file, "new").Error(), HasSubstr("No space left"));
  EXPECT_EQ(*ReadFile(file), "old");
}

TEST(Files, AKilledWriterLeavesTheOldTextOrTheNew) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "save";
  // Large enough that a kill often lands in the middle of one.
  const std::string texts[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
  ASSERT_TRUE(WriteFile(file, texts[0]));
  std::mt19937 random(5);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child writes without end and leaves this loop only by being killed, so it never runs
      // on into the rest of the test. It begins with the second text, as the first is already
      // there.
      for (int round = 1;; ++round) (void)WriteFile(file, texts[round % 2]);
    }
    usleep(std::uniform_int_distribution(1000, 20000)(random));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    // Waits until the writer is really gone, so that no write is under way during the read.
    // SIGKILL cannot be caught, which leaves the child no chance to tidy up.
    ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
    const Result<std::string> kept = ReadFile(file);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(*kept == texts[0] || *kept == texts[1]) << "a kill left " << kept->size() << " bytes";
  }
}

TEST(Files, MovingAsideNeverOverwritesAnEarlierFile) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "save";
  for (const char* content : {"first", "second"}) {
    ASSERT_TRUE(WriteFile(file, content));
    ASSERT_TRUE(MoveAside(file));
  }
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(*ReadFile(folder.path() / "save.corrupt"), "first");
  // The first free name is taken: ".corrupt", then ".corrupt.1".
  EXPECT_EQ(*ReadFile(folder.path() / "save.corrupt.1"), "second");
}

TEST(Clock, Iso8601RoundTripsAndRefusesOtherTexts) {
  // A quarter of a second is exact in binary, so the times can be compared for equality. The
  // fraction is written with three digits.
  EXPECT_EQ(ToIso8601(ManualClock::kDefaultStart + 0.25), "2026-01-05T12:00:00.250Z");
  EXPECT_EQ(ParseIso8601("2026-01-05T12:00:00.250Z"), ManualClock::kDefaultStart + 0.25);
  for (const char* text : {"", "yesterday", "2026-01-05", "2026-01-05T12:00:00Zx"}) EXPECT_FALSE(ParseIso8601(text));
}

}  // namespace
}  // namespace orbitra
