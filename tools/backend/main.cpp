// Serves the local backend over HTTP, so that several players can share leaderboards and invitations.

#include <fmt/core.h>
#include <httplib.h>

#include <sys/socket.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "local_backend/LocalBackend.h"
#include "platform/storage/Assets.h"
#include "platform/storage/ContentKey.h"

namespace orbitra {
namespace {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8470;
  Path dataFolder;
  Path contentFolder = Assets::Root() / "content";
  std::string appVersion = ORBITRA_TITLE_VERSION;
};

// Each connection holds a worker from its first byte to its last, so a client that is slow to send, or idle between
// requests, holds one too. These keep such a client from costing the others anything: it is let go soon, and while it
// is held there are workers enough for everyone else.
constexpr int kWorkers = 256;
/// The longest silence within a request, or while an answer is taken.
constexpr std::chrono::seconds kReadWriteTimeout{2};
/// How long a connection may wait, idle, for its next request; the game sends its requests seconds apart.
constexpr time_t kKeepAliveSeconds = 2;
constexpr std::size_t kRequestsPerConnection = 100;
/// Connections that the system holds for the server while every worker is busy.
constexpr int kBacklog = 1024;

int Fail(std::string_view reason) {
  fmt::print(stderr, "orbitra-backend: {}\n", reason);
  return EXIT_FAILURE;
}

int Serve(const Options& options) {
  const Result<std::string> key = FindContentKey("", options.dataFolder, KeyUse::OtherTexts);
  if (!key) return Fail(key.Error());
  if (std::getenv(kContentKeyVariable) == nullptr) {
    fmt::print(stderr, "orbitra-backend: {} is not set, so the players' games need the key kept in {}\n",
               kContentKeyVariable, options.dataFolder.string());
  }
  const SystemClock clock;
  LocalBackend backend(options.dataFolder / "backend.sqlite", {options.contentFolder, *key, options.appVersion}, clock);

  httplib::Server server;
  socket_t listening = INVALID_SOCKET;
  // The library's own choice would let a second server take the same port, and with it half of the requests.
  server.set_socket_options([&](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = socket;
  });
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_read_timeout(kReadWriteTimeout);
  server.set_write_timeout(kReadWriteTimeout);
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  server.set_keep_alive_max_count(kRequestsPerConnection);
  // An answer goes out in more than one write, and the system would hold back the second until the first is
  // acknowledged.
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(LocalBackend::kMaxRequestSize);
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    // The size limit sees only a declared length, and only before unpacking.
    const bool isPlain = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                         !request.has_header("Content-Encoding");
    if (isPlain) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 411;
    return httplib::Server::HandlerResponse::Handled;
  });
  server.Post(R"(/Client/(\w{1,64}))", [&](const httplib::Request& request, httplib::Response& response) {
    const std::string answer =
        backend.Handle({request.matches[1], request.body, request.get_header_value("X-Authorization")});
    response.status = FromJson<BackendError>(answer)->code;
    response.set_content(answer, "application/json");
  });

  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) return Fail(fmt::format("cannot listen on {}:{}", options.host, options.port));
  // The library listens with a backlog of a few connections, and the system refuses the rest; listening again on the
  // same socket only lengthens it.
  if (listen(listening, kBacklog) != 0) return Fail(fmt::format("cannot listen on {}:{}", options.host, port));
  fmt::print("http://{}:{}\n", options.host, port);
  std::fflush(stdout);
  return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orbitra

int main(int argc, char** argv) try {
  orbitra::Options options;
  CLI::App app(
      "Serves Orbitra's local backend over HTTP and prints its address. Give it and every game the same "
      "ORBITRA_CONTENT_KEY.");
  app.add_option("--data-dir", options.dataFolder, "Where the database is kept")->required();
  app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--content-dir", options.contentFolder, "The files that title data is made from")
      ->check(CLI::ExistingDirectory);
  app.add_option("--app-version", options.appVersion, "The version whose title data is served")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  return orbitra::Serve(options);
} catch (const std::exception& error) {
  // A failure nobody caught still gets a message, not an unexplained abort.
  return orbitra::Fail(error.what());
}
