/*
 * Sends log lines to standard error or to a redirection that replaces it. The filter lives in two
 * atomics, which `Accepts` reads without a lock; `Write` does not consult it, so callers that want
 * filtering ask first.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <string>

namespace orbitra::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<Level> minimumLevel = Level::Info;
std::mutex sinkMutex;
std::function<void(Level, std::string_view)> redirection;

std::string WithoutMarkup(std::string_view line) {
  std::string plain(line);
  for (const std::string_view tag : {"<color=", "</color"}) {
    // The search resumes at `start` because erasing moves the following text there:
    // "<color=red>Hi</color>" becomes "Hi". A tag without a closing ">" stays.
    for (auto start = plain.find(tag); start != std::string::npos; start = plain.find(tag, start)) {
      const auto end = plain.find('>', start);
      if (end == std::string::npos) break;
      plain.erase(start, end - start + 1);
    }
  }
  return plain;
}

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    // This sink type does no locking of its own and depends on `sinkMutex`, which `Write` holds.
    spdlog::logger logger("orbitra", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%H:%M:%S.%e %^%l%$ %v");
    return logger;
  }();
  return console;
}

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

void SetMinimumLevel(Level level) { minimumLevel = level; }

bool Accepts(Level level) { return isEnabled && level >= minimumLevel; }

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  // The redirection gets the line with its markup, and runs under the lock: it must not log or
  // call `Redirect` itself.
  if (redirection) return redirection(level, line);
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Console().log(kLevels[static_cast<int>(level)], WithoutMarkup(line));
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  const std::scoped_lock lock(sinkMutex);
  redirection = std::move(sink);
}

}  // namespace orbitra::Log
