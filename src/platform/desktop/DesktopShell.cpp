/*
 * Gives the game desktop services: opening links, the clipboard, screenshots and notices. Open
 * starts a separate program and returns; Poll must be called regularly to collect its exit and
 * report an early failure. Notices are blocking calls over the session bus, and the id from
 * ShowNotice is what WithdrawNotice needs to close one.
 */
#include "platform/desktop/DesktopShell.h"

#include <SDL.h>
#include <dbus/dbus.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "platform/desktop/Window.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

// Calls block the calling thread, so this is also the longest a notice waits for its reply.
constexpr int kBusTimeoutMs = 500;
constexpr const char* kOpener = "xdg-open";
/// An opener that finds nothing to open a link with gives up within this. One that is still running has started a
/// program, which may end as it will.
constexpr auto kOpenerVerdict = std::chrono::seconds(5);
constexpr dbus_int32_t kDesktopDecidesExpiry = -1;

using Message = std::unique_ptr<DBusMessage, decltype([](DBusMessage* message) { dbus_message_unref(message); })>;

Status FromSdl(int result) { return result == 0 ? Status(kOk) : Failure{SDL_GetError()}; }

Message NotificationCall(const char* method) {
  constexpr const char* kService = "org.freedesktop.Notifications";
  return Message(dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, method));
}

/// The bus ends the process over a text that is not UTF-8, so such a text goes out empty.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
  const char* letters = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &letters);
}

// The signature is that of one element, which the bus needs even when the list holds none.
void AppendEmptyList(DBusMessageIter& arguments, const char* signature) {
  DBusMessageIter list;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &list);
  dbus_message_iter_close_container(&arguments, &list);
}

/// The reply; none when there is no bus or nobody answers.
Message Call(const Message& call) {
  DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, nullptr);
  if (bus == nullptr) return nullptr;
  // A connection from dbus_bus_get ends the process by default when the bus goes away; this turns
  // that off.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  Message reply(dbus_connection_send_with_reply_and_block(bus, call.get(), kBusTimeoutMs, nullptr));
  // Gives back only this call's reference to the connection that libdbus shares within the
  // process.
  dbus_connection_unref(bus);
  return reply;
}

}  // namespace

void DesktopShell::Open(const std::string& url, Callback<const std::string&> onFailure) {
  // The link is one argument, and no shell reads it.
  std::string program = kOpener;
  // The argument array takes pointers to writable characters, so the link is copied.
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t opener = 0;
  // posix_spawnp returns its error number rather than setting errno. A failure to start is
  // reported at once; later ones come through Poll.
  if (const int error = posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments, environ); error != 0) {
    return onFailure(fmt::format("{} could not be started: {}", kOpener, std::strerror(error)));
  }
  openings_.push_back({opener, Clock::now(), std::move(onFailure)});
}

void DesktopShell::Poll() {
  // Callbacks run only after the sweep, since one that calls Open would add to `openings_` while
  // it is being erased from.
  std::vector<std::pair<Callback<const std::string&>, std::string>> failures;
  std::erase_if(openings_, [&](Opening& opening) {
    int status = 0;
    // Does not block: the result is 0 while the opener runs, and the entry stays. Waiting for this
    // process alone leaves other children to their owners, and collecting it keeps it from
    // lingering as a zombie.
    if (waitpid(opening.opener, &status, WNOHANG) != opening.opener) return false;
    // The time runs until this Poll, not until the actual exit. Code 3 seen after 1 second is
    // reported as "xdg-open gave up with 3"; seen after 10 seconds, it is dropped in silence.
    if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && Clock::now() - opening.startedAt < kOpenerVerdict) {
      failures.emplace_back(std::move(opening.onFailure),
                            WIFEXITED(status) ? fmt::format("{} gave up with {}", kOpener, WEXITSTATUS(status))
                                              : fmt::format("{} was stopped", kOpener));
    }
    return true;
  });
  for (const auto& [onFailure, reason] : failures) onFailure(reason);
}

Status DesktopShell::CopyText(const std::string& text) { return FromSdl(SDL_SetClipboardText(text.c_str())); }

Status DesktopShell::SaveScreen(const Path& file) { return window_.SavePng(file); }

Result<Shell::NoticeId> DesktopShell::ShowNotice(const std::string& title, const std::string& text) {
  constexpr dbus_uint32_t kReplacesNone = 0;
  const Message call = NotificationCall("Notify");
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  // The arguments go by position, so the order and types from here to the expiry must stay as
  // Notify expects them.
  AppendText(arguments, appName_);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNone);
  // The path has to be absolute, as the service that reads it is another process with its own
  // working directory.
  AppendText(arguments, std::filesystem::absolute(Assets::Root() / "art/app_icon.svg"));
  AppendText(arguments, title);
  AppendText(arguments, text);
  AppendEmptyList(arguments, "s");
  AppendEmptyList(arguments, "{sv}");
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kDesktopDecidesExpiry);

  const Message reply = Call(call);
  dbus_uint32_t id = 0;
  // An error reply carries no number as its first argument, so it fails here just as a missing
  // reply does.
  if (!reply || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
    return Failure{"the desktop has no notification service"};
  }
  return id;
}

void DesktopShell::WithdrawNotice(NoticeId id) {
  const Message call = NotificationCall("CloseNotification");
  dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
  // The reply is ignored: the notice may already be gone, and nothing here depends on it.
  Call(call);
}

}  // namespace orbitra
