/*
 * Registers the script commands that tap a control, save a picture and list what can be tapped,
 * all on the script's one driver.
 */
#include <ostream>

#include "drive/Commands.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "platform/desktop/Window.h"
#include "platform/storage/Record.h"

namespace orbitra::drive {
namespace {

void Shoot(Driver& driver, const Path& file) {
  driver.Start();
  // The first shot opens the window and leaves it with the driver, so later shots reuse it.
  auto& window = driver.Kept<std::optional<Window>>();
  if (!window) {
    Result<Window> opened = Window::OpenOffscreen();
    if (!opened) throw ScriptFailure(opened.Error());
    window = std::move(*opened);
  }
  if (const Status saved = window->SavePng(file); !saved) throw ScriptFailure(saved.Error());
}

}  // namespace

void AddScreenCommands(Script& script) {
  Driver& driver = script.driver;
  // The rest of the line is one path, so a name with blanks needs no quotes.
  script.AddCommand("tap", [&](Arguments& arguments) { TapButton(driver, arguments.Rest()); });
  script.AddCommand("shot", [&](Arguments& arguments) { Shoot(driver, arguments.Rest()); });
  // Reads no arguments, so RunLine rejects extra words, but only after the list is printed.
  script.AddCommand("widgets", [&](Arguments&) {
    driver.Start();
    script.output << ToJson(TappablePaths()) << std::endl;
  });
}

}  // namespace orbitra::drive
