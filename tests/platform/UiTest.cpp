/*
 * Builds pages from layout text under a Canvas and checks where widgets land, which of them takes
 * a press, how lists and text fields behave, and what pictures and the painter produce. The
 * fixture runs a frame after building and after each event it sends, so positions and clicks are
 * up to date when a test reads them. Positions are in canvas units with the origin in the middle
 * and y upwards; on the default screen the edges are at 540 and 960, two units to a pixel. The
 * picture tests need no engine, and the painter tests compare single pixels of a saved window.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>

#include "core/services/RectTransformExtensions.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PngFile.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Pointer = PointerEvent::Kind;

/// Stands for the 3D world behind the widgets.
struct World final : System {
  // Accepts whatever reaches it but counts presses alone, so a test can tell whether a press got
  // past the widgets. For an event of another kind get_if gives null and the sum adds 0.
  bool HandleInput(const InputEvent& event) override {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    presses += pointer != nullptr && pointer->kind == Pointer::Press;
    return true;
  }
  int presses = 0;
};

class UiTest : public testing::Test {
 protected:
  UiTest() { canvas.Add<Canvas>(); }

  // Wraps the given entries as children of one page, whose name "Page" comes from the file name.
  // The click listeners are attached once, to the buttons that exist at that moment. The frame at
  // the end lays the page out; without it the edges would not be settled.
  Object& Build(const std::string& children) {
    Object& page = BuildLayoutFromText(canvas, "pages/Page.json", R"({"children": [)" + children + "]}");
    for (Button* button : page.GetAllInChildren<Button>()) {
      button->onClick.Add(button, [this, button] { clicks.push_back(button->GetObject().Name()); });
    }
    Run();
    return page;
  }

  void Run(int frames = 1) {
    while (frames-- > 0) engine.RunFrame(1.0f / 60);
  }
  // One event to a frame, so its effect is complete before the next one is sent.
  void Send(InputEvent event) {
    engine.input.Push(std::move(event));
    Run();
  }
  void Send(Pointer kind, Vec2 units) { Send(PointerEvent{kind, Canvas::ToScreen(units)}); }
  void Tap(Vec2 units) {
    Send(Pointer::Press, units);
    Send(Pointer::Release, units);
  }

  /// Left, bottom, right, top.
  static std::vector<float> Edges(const Object& object) {
    const Box box = object.Require<Widget>().LocalBox().Moved(object.Position());
    return {box.min.x, box.min.y, box.max.x, box.max.y};
  }

  // The order of these members matters: the canvas and the world are references obtained from the
  // engine, so it has to be constructed first.
  Engine engine;
  Object& canvas = engine.StartScene().AddChild("Canvas");
  World& world = engine.GetSystem<World>();
  std::vector<std::string> clicks;
};

TEST_F(UiTest, WidgetsFollowTheirAnchorsToATallerScreen) {
  Object& page = Build(R"({"name": "Corner", "anchor": "top-right", "at": [-40, -60], "size": [200, 100]},
                          {"name": "Bar", "anchor": "bottom", "size": ["fill", 150], "margin": [20, 10]})");
  // The right edge is 540 - 40 = 500 and the top 960 - 60 = 900. The bar loses its margin of 20 on
  // both sides and stands 10 above the bottom at -960.
  EXPECT_THAT(Edges(page.At("Corner")), ElementsAre(300, 800, 500, 900));
  EXPECT_THAT(Edges(page.At("Bar")), ElementsAre(-520, -950, 520, -800));

  page.At<Widget>("Bar").SetAnchoredPosition({0, 180});
  engine.screenSize = {1080, 2400};
  Run();
  // The taller screen has its edges at 1200 and -1200. The corner keeps its 60 from the top,
  // giving 1140, and the bar stands 180 + 10 above the bottom, giving -1010.
  EXPECT_THAT(Edges(page.At("Corner")), ElementsAre(300, 1040, 500, 1140));
  EXPECT_THAT(Edges(page.At("Bar")), ElementsAre(-520, -1010, 520, -860));
}

TEST_F(UiTest, EachSideOfAFillingWidgetCanBeMovedInOnItsOwn) {
  Object& page = Build(R"({"name": "Panel", "size": "fill"})");
  auto& panel = page.At<Widget>("Panel");
  RectTransformExtensions::SetLeft(panel, 10);
  RectTransformExtensions::SetRight(panel, 20);
  RectTransformExtensions::SetTop(panel, 30);
  RectTransformExtensions::SetBottom(panel, 40);
  Run();
  // Each value is a distance inwards from its own side: -540 + 10, -960 + 40, 540 - 20 and 960 -
  // 30.
  EXPECT_THAT(Edges(page.At("Panel")), ElementsAre(-530, -920, 520, 930));

  RectTransformExtensions::SetLeft(panel, 0);
  Run();
  EXPECT_THAT(Edges(page.At("Panel")), ElementsAre(-540, -920, 520, 930)) << "the other sides stay";
}

TEST_F(UiTest, RowsColumnsAndGridsLineUpWhatIsShown) {
  Object& page = Build(R"({"name": "Column", "size": [400, "fit"], "column": 10, "pad": 20, "children": [
    {"name": "Row", "row": 10, "children": [{"name": "A", "size": [100, 50]}, {"name": "B", "size": "fill"}]},
    {"name": "Grid", "grid": [2, 20], "children": [{"name": "Cell", "repeat": 3, "size": ["fill", 60]}]},
    {"name": "Badge", "anchor": "top-left", "size": 10}]})");
  // The height adds up to 240: padding 20, row 50, gap 10, a grid of two lines of 60 with 20
  // between them, padding 20. The badge has an anchor of its own and so takes no place in the
  // column.
  EXPECT_THAT(Edges(page.At("Column")), ElementsAre(-200, -120, 200, 120));
  // Of the 360 units inside the padding, A takes 100 and the gap 10, which leaves 250 for B.
  EXPECT_THAT(Edges(page.At("Column/Row/B")), ElementsAre(-70, 50, 180, 100));
  // Two cells share 360 - 20 units, so each is 170 wide. The third one starts a second line at the
  // left.
  EXPECT_THAT(Edges(page.At("Column/Grid/Cell1")), ElementsAre(10, -20, 180, 40));
  EXPECT_THAT(Edges(page.At("Column/Grid/Cell2")), ElementsAre(-180, -100, -10, -40));

  page.At("Column/Grid/Cell0").SetActive(false);
  Run();
  // With one cell hidden the others move up a place, so the third now stands second in the first
  // line. The grid loses a line and its gap, 80 units, and the column shrinks to 160 around its
  // middle.
  EXPECT_THAT(Edges(page.At("Column/Grid/Cell2")), ElementsAre(10, -60, 180, 0));
  EXPECT_THAT(Edges(page.At("Column/Badge")), ElementsAre(-200, 70, -190, 80));
}

TEST_F(UiTest, TheTopmostBlockingWidgetTakesThePress) {
  // The picture comes last and lies over both buttons, yet it takes no press, because a colour
  // alone does not make a widget block.
  Object& page = Build(R"({"name": "Over", "canvas": 5, "hidden": true, "blocks": true},
                          {"name": "Low", "button": true, "size": 400}, {"name": "High", "button": true, "size": 100},
                          {"name": "Picture", "color": "red"})");
  Tap({0, 0});
  // High reaches 50 units from the middle and Low 200, so 150 meets Low alone and 300 below meets
  // neither.
  Tap({150, 0});
  EXPECT_THAT(clicks, ElementsAre("High", "Low"));
  EXPECT_EQ(world.presses, 0);
  Tap({300, 0});
  EXPECT_EQ(world.presses, 1);

  clicks.clear();
  page.At<Button>("High").SetInteractable(false);
  // A button that cannot be used still blocks: the press reaches neither Low beneath it nor the
  // world.
  Tap({0, 0});
  const auto controls = Interface::Get().Controls();
  ASSERT_EQ(controls.size(), 2);
  // The topmost control comes first. Its centre is in screen pixels, half of 540 by 960. Low
  // counts as covered because High lies over its centre.
  EXPECT_EQ(controls[0].path, "Canvas/Page/High");
  EXPECT_EQ(controls[0].center, Vec2(270, 480));
  EXPECT_FALSE(controls[0].isInteractable);
  EXPECT_TRUE(controls[1].isCovered);

  // Its higher canvas puts it above the buttons although it is listed before them.
  page.At("Over").SetActive(true);
  Tap({150, 0});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(world.presses, 1);
}

TEST_F(UiTest, APressKeepsItsWidgetUntilTheRelease) {
  Object& page = Build(R"({"name": "Area", "touch": true}, {"name": "Button", "button": true, "size": 200})");
  TouchArea& area = page.At<TouchArea>("Area");
  int releases = 0;
  area.onRelease.Add(&area, [&] { ++releases; });

  Send(Pointer::Press, {400, 0});
  EXPECT_TRUE(area.IsHeld());
  // The finger lifts over the button, but the release goes to the area that took the press.
  Send(Pointer::Release, {0, 0});
  EXPECT_EQ(releases, 1);

  Send(Pointer::Press, {0, 0});
  // Leaving the button before the release cancels the click, and the area, which never took this
  // press, gets no release.
  Send(Pointer::Release, {400, 0});

  Send(Pointer::Press, {0, 0});
  // Pausing lifts the finger without a click, even though it was on the button.
  engine.SetPaused(true);
  Run();
  engine.SetPaused(false);

  Send(Pointer::Press, {0, 0});
  // The widget that holds the press is gone by the release, which then must not fall to whatever
  // lies there now.
  page.At("Button").Destroy();
  Send(Pointer::Release, {0, 0});
  EXPECT_THAT(clicks, IsEmpty());

  Send(Pointer::Press, {400, 0});
  area.SetActive(false);
  Send(Pointer::Release, {400, 0});
  // Hiding the held area and then lifting the finger gives one release together, not two and not
  // none. The presses on the button added nothing here.
  EXPECT_EQ(releases, 2);
}

TEST_F(UiTest, AListScrollsFromItsButtonsAndStaysInRange) {
  Object& page = Build(R"({"name": "List", "use": "list", "size": 400, "children": [{"name": "Viewport/Content",
    "column": 0, "pad": 0, "children": [{"name": "Row", "repeat": 10, "button": true, "size": ["fill", 100]}]}]})");
  ScrollView& list = page.At<ScrollView>("List");
  Object& content = page.At("List/Viewport/Content");
  float reported = 0;
  list.onScroll.Add(&list, [&](float progress) { reported = progress; });

  // The viewport ends 200 below the middle, so the row at -250 is cut off from view and from
  // touch.
  Tap({0, -250});
  EXPECT_EQ(world.presses, 1) << "a row outside the viewport takes no press";

  Send(Pointer::Press, {0, -150});
  Send(Pointer::Move, {0, 150});
  // Holding the finger still before lifting it takes the speed out of the drag, so no fling
  // follows.
  Run(30);
  Send(Pointer::Release, {0, 150});
  Run(30);
  // Ten rows of 100 in a viewport of 400 leave 600 to scroll, and the drag covered 300 of them.
  EXPECT_FLOAT_EQ(reported, 0.5f);
  Tap({0, 150});
  // The point lies 50 below the top of the viewport, and with 300 scrolled that is 350 into the
  // content, in Row3. The drag itself began on a row and clicked nothing.
  EXPECT_THAT(clicks, ElementsAre("Row3"));

  Send(Pointer::Press, {0, 0});
  Send(Pointer::Move, {0, 100});
  // Lifted straight after the move, so the speed carries the list from 400 to its end at 600.
  Send(Pointer::Release, {0, 100});
  Run(120);
  EXPECT_FLOAT_EQ(reported, 1) << "a fling runs on to the end";

  list.Reveal(content.At("Row2"));
  // Row2 spans 200 to 300 of the content and lay above the view; the list moves just far enough to
  // bring its top edge in.
  EXPECT_FLOAT_EQ(content.Require<Widget>().AnchoredPosition().y, 200);
  for (int index = 3; index < 10; ++index) content.Child(index).SetActive(false);
  Run(2);
  // Three rows of 100 fit into 400, so nothing is left to scroll and the content returns to its
  // start.
  EXPECT_EQ(content.Require<Widget>().AnchoredPosition(), Vec2());
}

TEST_F(UiTest, AFieldTakesWholeCharactersWhileItHasTheKeys) {
  Object& page = Build(R"({"name": "Name", "use": "field", "maxLength": 4})");
  TextField& field = page.At<TextField>("Name");
  // Nothing has been tapped yet, so the field does not have the keys and ignores the text.
  Send(TextEvent{"no"});
  Tap({0, 0});
  Send(TextEvent{"a\n\xff€üx"});
  // The line break is dropped and the invalid byte becomes the replacement character. That makes
  // four characters, though nine bytes, so the limit of 4 leaves out the x.
  EXPECT_EQ(field.GetText(), "a\uFFFD€ü");
  Send(KeyEvent{Key::Backspace, true});
  Tap({0, 500});
  Send(TextEvent{"no"});
  // Backspace took away both bytes of the ü. The tap outside the field gave up the keys, so the
  // last text went nowhere.
  EXPECT_EQ(page.At<Text>("Name/Text").GetText(), "a\uFFFD€");
  EXPECT_FALSE(page.At("Name/Placeholder").IsActive());
}

TEST_F(UiTest, TextNeverLeavesItsRectangle) {
  const Vec2 room(400, 130);
  for (const bool wraps : {false, true}) {
    for (const std::string& words : {std::string("Short"), std::string("A line that is too long"),
                                     std::string(300, 'W'), std::string("Привет, мир ★ \xff")}) {
      const Text text({.size = 60, .wraps = wraps}, words);
      const auto& [lines, fontSize] = text.FittedInto(room);
      // The size stays at 60 for the short word, and for the middling texts when they may wrap, as
      // two lines of 60 fit into 130. The length counts bytes, which keeps the Cyrillic text below
      // 50 too.
      EXPECT_EQ(fontSize == 60, words == "Short" || (wraps && words.size() < 50)) << words;
      // Shrinking has a floor: 300 letters without a space do not fit even then, so they are cut
      // and end in an ellipsis, wrapped or not.
      EXPECT_EQ(lines.back().ends_with("…"), words.size() == 300) << words;
      EXPECT_LE(fontSize * static_cast<float>(lines.size()), room.y);
      // MeasureLine gives the width at size 1, so it is multiplied by the size. One unit is
      // allowed for rounding.
      for (const std::string& line : lines) EXPECT_LE(MeasureLine(Font::Black, line) * fontSize, room.x + 1) << line;
    }
  }
}

TEST_F(UiTest, StylesTakeParametersAndChangesToTheirChildren) {
  Object& page = Build(R"({"name": "Popup", "use": "popup", "title": "Hello", "close": "BtnBack", "children": [
    {"name": "Title", "color": "#FF0000"}, {"name": "Body", "use": "body", "text": "One line"},
    {"name": "Ok", "use": "button", "label": "OK"}]})");
  // The child named Title meets the one the style brings and changes just its colour; the text
  // still comes from the popup's parameter.
  EXPECT_EQ(page.At<Text>("Popup/Title").GetText(), "Hello");
  EXPECT_EQ(page.At<Text>("Popup/Title").GetColor(), Color::Hex(0xFF0000));
  EXPECT_NE(page.At("Popup/BtnBack").Get<Button>(), nullptr);
  // No icon was given to the button, so the style leaves that child out.
  EXPECT_EQ(page.Find("Popup/Ok/Icon"), nullptr);

  const float height = page.At<Widget>("Popup").Size().y;
  page.At<Text>("Popup/Body").SetText("A text that is much too long for one line of the popup");
  Run();
  // The popup fits its height to its content, so a body that wraps onto more lines makes it
  // taller.
  EXPECT_GT(page.At<Widget>("Popup").Size().y, height);
}

TEST_F(UiTest, AFaultyLayoutIsRefusedWithItsFileAndPlace) {
  const std::pair<const char*, const char*> cases[] = {{R"("colour": "red")", "unknown key \"colour\""},
                                                       {R"("use": "buton")", "there is no style \"buton\""},
                                                       {R"("size": [1, 2, 3])", "\"size\" takes"},
                                                       {R"("color": "reddish")", "\"color\" takes"},
                                                       {R"("image": "icons/none")", "\"image\" takes"},
                                                       {R"("anchor": "north")", "\"anchor\" takes"},
                                                       {R"("text": 7)", "\"text\" takes"},
                                                       {R"("text": "$x")", "there is no parameter \"x\""},
                                                       {R"("children": {})", "\"children\" takes"},
                                                       {R"("repeat": -1)", "\"repeat\" takes"}};
  for (const auto& [keys, fault] : cases) {
    // The fault is put two levels down, so the message has to name the whole path and not just the
    // page.
    const std::string entry = std::string(R"({"name": "A", "children": [{"name": "B", )") + keys + "}]}";
    EXPECT_THAT([&] { Build(entry); },
                ThrowsMessage<AssetError>(HasSubstr(std::string("pages/Page.json: at Page/A/B: ") + fault)));
  }
  // A style that uses itself has to end in an error, not in endless recursion.
  EXPECT_THROW(BuildLayoutFromText(canvas, "Loop.json", R"({"use": "a", "styles": {"a": {"use": "a"}}})"), AssetError);
  EXPECT_FALSE(Sprite::Decode("\x89PNG\r\n\x1a\n cut short"));
  EXPECT_FALSE(Sprite::Decode(""));
}

/// A small JPEG of `width` by `height`, as a camera or a picture service would send it.
std::string Jpeg(int width, int height) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  // The stream writes into this fixed 64 KiB and cannot grow it; a picture that does not fit fails
  // to save and gives an empty string.
  std::string bytes(std::size_t{1} << 16, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open, because its position is needed afterwards as the number of bytes
  // written.
  const bool isSaved = IMG_SaveJPG_RW(surface.get(), stream, 0, 90) == 0;
  bytes.resize(isSaved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return bytes;
}

TEST(Pictures, AreMeasuredBeforeTheyAreUnpacked) {
  std::string png = Assets::Read("art/cannons/0.png");
  std::string jpeg = Jpeg(8, 4);
  ASSERT_TRUE(Sprite::Decode(png));
  const Result<Sprite> photo = Sprite::Decode(jpeg);
  ASSERT_TRUE(photo) << photo.Error();
  EXPECT_EQ(photo->Size(), Vec2(8, 4));

  // Sixty thousand pixels a side would take gigabytes once unpacked.
  png.replace(16, 4, std::string("\0\0\xEA\x60", 4));
  // After the frame marker come 2 bytes of length, 1 of precision and 2 of height, so the width is
  // at offset 7.
  jpeg.replace(jpeg.find("\xFF\xC0") + 7, 2, "\xEA\x60");
  for (const std::string& bytes : {png, jpeg}) EXPECT_EQ(Sprite::Decode(bytes).Error(), "the picture is too large");
  EXPECT_FALSE(Sprite::Decode(jpeg.substr(0, jpeg.find("\xFF\xC0")))) << "cut short before its size";
}

TEST(Pictures, ACornerIsCutFromThePhotographStretchedOverItsTexture) {
  constexpr Rgba kRed{255, 0, 0, 255};
  constexpr Rgba kBlue{0, 0, 255, 255};
  Bitmap quarters(64, 64);
  for (int y = 0; y < 64; ++y) {
    // Row 0 is the top one, so the red quarter is at the bottom left.
    for (int x = 0; x < 64; ++x) quarters.At(x, y) = x < 32 && y >= 32 ? kRed : kBlue;
  }
  const TemporaryFolder folder;
  ASSERT_TRUE(WritePng(folder.path() / "quarters.png", quarters));
  const Result<Sprite> photo = Sprite::Decode(*ReadFile(folder.path() / "quarters.png"));
  ASSERT_TRUE(photo);

  // The photograph is stretched from 64 to 128, so a corner of 50 covers 25 of its own pixels,
  // well inside the red 32.
  const Sprite corner = photo->Corner({128, 128}, {50, 50});
  EXPECT_EQ(corner.Size(), Vec2(50, 50));
  EXPECT_NE(corner, *photo);
  const Bitmap piece = corner.Rasterize(50, 50);
  ASSERT_EQ(piece.width, 50);
  for (const Rgba& pixel : piece.pixels) EXPECT_EQ(pixel.r, 255) << "only the red bottom left quarter is in it";
  // For this named icon the corner is the sprite itself, unchanged.
  EXPECT_EQ(Sprite::Named("icons/coin").Corner({128, 128}, {50, 50}), Sprite::Named("icons/coin"));
}

TEST(Pictures, ADrawingThatTheBuildRasterisedLooksAsTheGameWouldDrawIt) {
  constexpr int kWidth = 540;
  constexpr int kHeight = 1260;
  // Asserted first, since the comparison is meant for a raster that was made ahead at exactly this
  // size.
  ASSERT_TRUE(Assets::Exists(fmt::format("rasters/splash@{}x{}.png", kWidth, kHeight)));
  const std::string svg = Assets::Read("art/splash.svg");
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The stream reads from the string without copying it, so the string has to stay alive until the
  // stream is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const Surface loaded(IMG_LoadSizedSVG_RW(stream, kWidth, kHeight), SDL_FreeSurface);
  SDL_RWclose(stream);
  ASSERT_TRUE(loaded);
  // Brings the drawing into the byte order of Rgba, without which the bytes could not be compared.
  const Surface drawn(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  ASSERT_TRUE(drawn);

  // The splash is opaque, so its colours are the same multiplied by the alpha or not.
  const Bitmap read = Sprite::Named("splash").Rasterize(kWidth, kHeight);
  // Must hold before the comparison, which reads as many bytes from the surface as the bitmap has.
  ASSERT_EQ(read.width * read.height, drawn->w * drawn->h);
  EXPECT_EQ(std::memcmp(read.pixels.data(), drawn->pixels, read.pixels.size() * sizeof(Rgba)), 0);
  EXPECT_EQ(Sprite::Named("splash").Rasterize(kWidth / 2, kHeight / 2).width, kWidth / 2) << "any other size is drawn";
}

TEST(Pictures, ALargeDrawingRasterisedWhileTheCallerWorksIsTheSame) {
  // A size that the build rasterised no splash for, as a window fitted to a framed desktop has.
  constexpr int kWidth = 600;
  constexpr int kHeight = 1400;
  const Sprite splash = Sprite::Named("splash");
  int worked = 0;
  // The callback is the caller's own work, done once during the rasterising, and it must not
  // affect a single byte of the result.
  const Bitmap aside = splash.Rasterize(kWidth, kHeight, [&] { ++worked; });
  EXPECT_EQ(worked, 1);
  const Bitmap here = splash.Rasterize(kWidth, kHeight);
  ASSERT_EQ(aside.width, here.width);
  ASSERT_EQ(aside.height, here.height);
  EXPECT_EQ(std::memcmp(aside.pixels.data(), here.pixels.data(), here.pixels.size() * sizeof(Rgba)), 0);
}

TEST_F(UiTest, ThePainterFillsClipsAndOutlivesAFullAtlas) {
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  Object& page =
      Build(R"({"color": "black"}, {"at": [0, 600], "size": 400, "color": "white", "fill": "radial", "amount": 0.25},
    {"size": 200, "clip": true, "children": [{"size": 600, "color": "white", "radius": 40}]},
    {"name": "Words", "at": [0, -600], "text": "", "fontSize": 400})");
  // Forty different numbers in very large type, each drawn once, use up the atlas. The "I" set
  // afterwards must still find room and show correctly.
  for (int number = 0; number < 40; ++number) {
    page.At<Text>("Words").SetNumber(1000 + number);
    window->Draw();
  }
  page.At<Text>("Words").SetText("I");

  const TemporaryFolder folder;
  ASSERT_TRUE(window->SavePng(folder.path() / "page.png"));
  const Bitmap picture = Sprite::Decode(*ReadFile(folder.path() / "page.png"))->Rasterize(540, 960);
  // The quarter of the radial fill runs clockwise from the top, so just the upper right part is
  // white. The clip ends 100 units from the middle: 90 is inside and 110 outside, although the
  // child is 600 wide.
  const std::pair<Vec2, int> cases[] = {{{80, 680}, 255}, {{-80, 680}, 0},  {{80, 520}, 0},  {{90, 0}, 255},
                                        {{110, 0}, 0},    {{0, -600}, 255}, {{150, -600}, 0}};
  for (const auto& [units, brightness] : cases) {
    const glm::ivec2 pixel = Canvas::ToScreen(units);
    // ToScreen counts y from the bottom and the bitmap its rows from the top, hence the
    // subtraction. For (80, 680) the pixel is (310, 820), which is row 140.
    EXPECT_EQ(picture.At(pixel.x, picture.height - pixel.y).g, brightness) << units.x << ", " << units.y;
  }
}

TEST_F(UiTest, PicturesKeptBeforeTheAtlasGrowsStillShowWhereTheyWere) {
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  // Each radius has corners of its own, and together they need more room than the atlas has at first.
  const Vec2 centre(-180, -360);
  std::string panels = R"({"color": "black"}, {"at": [-180, -360], "size": 120, "color": "white", "radius": 60})";
  // The size is twice the radius, so these are full circles. They stay to the right of the first
  // panel and cannot cover the points tested.
  for (int radius = 66; radius <= 150; radius += 6) {
    panels += fmt::format(R"(, {{"at": [120, {}], "size": {}, "color": "white", "radius": {}}})", (radius - 105) * 8,
                          2 * radius, radius);
  }
  Build(panels);
  window->Draw();
  // The second draw uses pictures that were kept during the first, some of them from before the
  // atlas grew.
  window->Draw();

  const TemporaryFolder folder;
  ASSERT_TRUE(window->SavePng(folder.path() / "page.png"));
  const Bitmap picture = Sprite::Decode(*ReadFile(folder.path() / "page.png"))->Rasterize(540, 960);
  // The first panel is a disc: white well inside its rim and black beyond it at the corners.
  const std::pair<Vec2, int> cases[] = {{centre + Vec2(40, 40), 255},
                                        {centre + Vec2(-40, -40), 255},
                                        {centre + Vec2(56, 56), 0},
                                        {centre + Vec2(-56, 56), 0}};
  // (40, 40) is about 57 units from the centre, inside the radius of 60. (56, 56) is about 79
  // away, outside the disc but still within the panel's square, so lost corners would show there.
  for (const auto& [units, brightness] : cases) {
    const glm::ivec2 pixel = Canvas::ToScreen(units);
    EXPECT_EQ(picture.At(pixel.x, picture.height - pixel.y).g, brightness) << units.x << ", " << units.y;
  }
}

TEST_F(UiTest, EveryShippedLayoutBuilds) {
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "pages")) {
    // The stem drops the extension, as BuildLayout takes the name without it. Going through the
    // folder means that a new page is covered without a change here.
    EXPECT_NO_THROW(BuildLayout(canvas, "pages/" + file.path().stem().string())) << file;
  }
}

}  // namespace
}  // namespace orbitra
