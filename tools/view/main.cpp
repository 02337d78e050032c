// Renders a model, an effect or a page to a PNG file.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cstdlib>

#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace orbitra {
namespace {

// A fixed step, so how far things have moved does not depend on how fast the machine renders.
constexpr float kFrameSeconds = 1.0f / Engine::kDefaultFrameRate;

using Point = std::array<float, 3>;

// The initial values apply to options that are left out, and the help text shows them as defaults.
struct Options {
  std::vector<std::string> models;
  std::vector<std::string> effects;
  std::vector<std::string> pages;
  std::vector<std::string> toggled;
  std::string file = "view.png";
  std::string size = "540x540";
  std::string background;
  Point from{0, 1, -2};
  Point to{0, 0, 0};
  float fieldOfView = 36;
  float seconds = 0;
};

Vec3 ToVec3(Point point) { return {point[0], point[1], point[2]}; }

// Checks the texts that need parsing before it opens a window, then builds the scene, runs it for
// the time asked and saves the last frame. Expected failures come back as a Status; exceptions
// from the calls pass through to main.
Status View(const Options& options) {
  const std::optional<Vec2> size = ParseWindowSize(options.size);
  if (!size) return Failure{"--size: not a size such as 540x540"};
  const std::optional<Color> background = Color::Parse(options.background);
  // Leaving the option out is valid, so only a text that was given and cannot be read is an error.
  if (!background && !options.background.empty()) return Failure{"--background: not a colour such as #2F8BFF"};
  // Declared before the engine, so it is destroyed after the engine and its scene.
  Result<Window> window = Window::OpenOffscreen();
  if (!window) return Failure{window.Error()};

  Engine engine;
  engine.screenSize = *size;
  Object& scene = engine.StartScene();
  for (const std::string& model : options.models) AddModel(scene, model);
  for (const std::string& effect : options.effects) scene.Add<ParticleSystem>(effect);

  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  for (const std::string& page : options.pages) BuildLayout(canvas, "pages/" + page).SetActive(true);
  // Runs once all pages are built, because a path starts at the canvas with the name of its page.
  // An entry given twice ends up as it began.
  for (const std::string& path : options.toggled) canvas.At(path).SetActive(!canvas.At(path).IsActive());

  Object& eye = scene.AddChild("Camera", ToVec3(options.from));
  // The view direction is the difference of the two points, so they must not be the same.
  eye.SetRotation(LookRotation(ToVec3(options.to) - eye.Position()));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = options.fieldOfView;
  camera.background = background;

  // The test comes last, so at least one frame is drawn even when the time is 0.
  do {
    engine.RunFrame(kFrameSeconds);
  } while (!engine.HasReached(options.seconds));
  return window->SavePng(options.file, Window::Alpha::Keep);
}

}  // namespace
}  // namespace orbitra

int main(int argc, char** argv) try {
  orbitra::Options options;
  CLI::App commandLine("Renders models, effects and pages to a PNG file.", "orbitra-view");
  // Has to come before the options, which copy these defaults as they are added. The comma lets
  // one argument such as 0,1,-2 fill all three coordinates, and lets names be given as a list.
  commandLine.option_defaults()->always_capture_default()->delimiter(',');
  commandLine.add_option("models", options.models, "Names under assets/models/, all shown at the origin");
  commandLine.add_option("--effect", options.effects, "Names under assets/effects/");
  commandLine.add_option("--page", options.pages, "Names under assets/pages/, back to front");
  commandLine.add_option("--toggle", options.toggled, "Entries to show if hidden and hide if shown: PAGE/CHILD/...");
  commandLine.add_option("-o,--output", options.file, "The picture to write");
  commandLine.add_option("--size", options.size, "In pixels");
  commandLine.add_option("--background", options.background, "#RRGGBB or #RRGGBBAA in place of the sky");
  commandLine.add_option("--from", options.from, "Where the camera is: X,Y,Z");
  commandLine.add_option("--to", options.to, "What it looks at: X,Y,Z");
  commandLine.add_option("--fov", options.fieldOfView, "Degrees from left to right");
  commandLine.add_option("--seconds", options.seconds, "How long things move before the picture is taken");
  // This macro returns from main by itself, both on a bad argument and after printing the help, so
  // nothing below runs then.
  CLI11_PARSE(commandLine, argc, argv);

  std::string fault;
  // Thrown errors end up in the same text as returned ones, so both are reported in one place; an
  // empty text means success.
  try {
    fault = orbitra::View(options).Error();
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (fault.empty()) return EXIT_SUCCESS;
  fmt::print(stderr, "orbitra-view: {}\n", fault);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  // The command line itself may fail too; it gets a message, not an unexplained abort.
  fmt::print(stderr, "orbitra-view: {}\n", error.what());
  return EXIT_FAILURE;
}
