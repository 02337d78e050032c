/*
 * Measures how many requests a second the backend program answers, and how quickly, first for busy
 * clients alone and then beside clients that hold connections without finishing a request.
 * MeasureBackend starts one server, runs PutLoad twice against it and prints both results, with
 * the second rate judged against the first. Within PutLoad, players log in before the clock
 * starts, then one thread for each player sends requests until a shared deadline. The idle threads
 * run until an atomic flag stops them, after the busy ones are done.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Bench.h"
#include "platform/base/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::bench {
namespace {

constexpr int kOkStatus = 200;
constexpr int kClients = 64;
constexpr int kIdleClients = 16;
constexpr auto kLoad = std::chrono::seconds(10);
/// Longer than any stall that the server could impose, so that a stalled request is counted rather than lost.
constexpr auto kClientTimeout = std::chrono::seconds(60);
// Bounds the median and the 99th percentile alike.
constexpr double kMostMilliseconds = 100;
constexpr double kLeastRequestsPerSecond = 1000;
/// Idle clients may take this share of the plain rate at most.
constexpr double kLeastShareOfPlainRate = 0.9;

/// A served backend on a free port of loopback, with a fresh database; it ends with this.
class ServedBackend {
 public:
  explicit ServedBackend(const Path& folder) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orbitra-backend";
    // The shell prints its own process id and then exec replaces it with the server under that
    // same id, so the first line read below is the id to kill.
    const std::string command = fmt::format("echo $$; ORBITRA_CONTENT_KEY={} exec '{}' --port 0 --data-dir '{}'",
                                            RandomToken(TextCipher::kKeySize), program.string(), folder.string());
    output_.reset(popen(command.c_str(), "r"));
    char line[256] = "";
    // Returning early leaves the port at 0, which callers take as a failed start.
    if (!output_ || std::fgets(line, sizeof line, output_.get()) == nullptr) return;
    process_ = std::stoi(line);
    if (std::fgets(line, sizeof line, output_.get()) == nullptr) return;
    const std::string_view url = line;
    port_ = std::stoi(std::string(url.substr(url.rfind(':') + 1)));
  }
  ServedBackend(const ServedBackend&) = delete;
  ServedBackend& operator=(const ServedBackend&) = delete;
  ~ServedBackend() {
    // This runs before output_ is destroyed, and it has to: pclose waits for the process to end,
    // which a running server would not do by itself.
    if (process_ > 0) kill(process_, SIGKILL);
  }

  /// 0 when it did not start.
  int Port() const { return port_; }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, pclose};
  pid_t process_ = 0;
  int port_ = 0;
};

/// A client that opens a connection, sends the head of a request in part and then nothing more, and opens the next
/// connection when the server gives up on it, until it is stopped.
void HoldIdleConnections(int port, const std::atomic<bool>& isStopped) {
  constexpr int kPollMilliseconds = 50;
  // The blank line that would end the headers is left out, so the server keeps waiting for the
  // rest.
  constexpr std::string_view kPart = "POST /Client/GetTime HTTP/1.1\r\nHost: bench\r\n";
  while (!isStopped) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // MSG_NOSIGNAL turns a send to a closed connection into an error; otherwise SIGPIPE could end
    // the whole benchmark.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, kPart.data(), kPart.size(), MSG_NOSIGNAL) > 0) {
      // Readable once the server closes it.
      pollfd closed{.fd = connection, .events = POLLIN};
      // A poll that times out returns 0, so the flag is looked at about every 50 ms even while the
      // server stays silent.
      while (!isStopped && poll(&closed, 1, kPollMilliseconds) == 0) {
      }
    }
    close(connection);
  }
}

struct Load {
  double requestsPerSecond = 0;
  double p50 = 0;
  double p99 = 0;
};

/// `kClients` players, each asking for its data again as soon as it has the answer, for `kLoad`.
Result<Load> PutLoad(int port, int idleClients) {
  std::vector<std::string> tickets(kClients);
  // The logins run one after another, outside the measured time, and each client uses its own
  // device id. A failure returns here before any thread exists that would need joining.
  for (int client = 0; client < kClients; ++client) {
    httplib::Client login("127.0.0.1", port);
    const nlohmann::json body = {
        {"TitleId", "bench"}, {"AndroidDeviceId", fmt::format("bench-{}", client)}, {"CreateAccount", true}};
    const httplib::Result answer = login.Post("/Client/LoginWithAndroidDeviceID", body.dump(), "application/json");
    if (!answer || answer->status != kOkStatus) return Failure{"cannot log the players in"};
    tickets[client] = nlohmann::json::parse(answer->body)["data"]["SessionTicket"];
  }

  std::atomic<bool> isStopped = false;
  std::vector<std::thread> idle;
  // The idle connections start before the clock does. The flag goes by std::ref because a thread
  // copies its arguments and an atomic cannot be copied.
  for (int client = 0; client < idleClients; ++client)
    idle.emplace_back(HoldIdleConnections, port, std::ref(isStopped));

  // Sized up front and never resized, with each thread adding only to its own entry, so the
  // threads need no lock.
  std::vector<std::vector<double>> times(kClients);
  std::atomic<int> failures = 0;
  const Stopwatch stopwatch;
  const auto end = std::chrono::steady_clock::now() + kLoad;
  std::vector<std::thread> clients;
  for (int client = 0; client < kClients; ++client) {
    clients.emplace_back([&, client] {
      httplib::Client connection("127.0.0.1", port);
      connection.set_keep_alive(true);
      connection.set_tcp_nodelay(true);
      connection.set_connection_timeout(kClientTimeout);
      connection.set_read_timeout(kClientTimeout);
      const httplib::Headers headers = {{"X-Authorization", tickets[client]}};
      // The deadline is checked only between requests, so a request begun just before it still
      // runs to its end and is counted.
      while (std::chrono::steady_clock::now() < end) {
        const Stopwatch request;
        const httplib::Result answer = connection.Post("/Client/GetUserData", headers, "{}", "application/json");
        if (!answer || answer->status != kOkStatus) ++failures;
        times[client].push_back(request.Milliseconds());
      }
    });
  }
  for (std::thread& client : clients) client.join();
  // Taken after the joins, since the last answers may come after the deadline: 20000 requests in
  // 10.2 seconds count as about 1961 a second, not 2000.
  const double seconds = stopwatch.Milliseconds() / 1000;
  // Set only now, so that the idle clients hold their connections for the whole measurement and
  // the time they take to stop is not part of it.
  isStopped = true;
  for (std::thread& client : idle) client.join();

  // One failed request voids the run, because its time was recorded like the others and would
  // distort the figures.
  if (failures > 0) return Failure{fmt::format("{} requests failed", failures.load())};
  std::vector<double> all;
  for (const std::vector<double>& client : times) all.insert(all.end(), client.begin(), client.end());
  return Load{static_cast<double>(all.size()) / seconds, Percentile(all, 0.5), Percentile(all, 0.99)};
}

}  // namespace

Status MeasureBackend(const BenchOptions& /*options*/) {
  // Declared before the server, so the folder is removed only after the server has been killed.
  const TemporaryFolder folder;
  const ServedBackend backend(folder.path());
  if (backend.Port() == 0) return Failure{"orbitra-backend did not start"};

  const Result<Load> plain = PutLoad(backend.Port(), 0);
  if (!plain) return Failure{plain.Error()};
  // The same server takes both loads, so the two rates differ by the idle clients rather than by a
  // new start.
  const Result<Load> beside = PutLoad(backend.Port(), kIdleClients);
  if (!beside) return Failure{beside.Error()};

  const auto print = [](std::string_view name, const Load& load, Target rate) {
    PrintFigure(fmt::format("Requests a second of {} clients{}", kClients, name), load.requestsPerSecond, "", rate);
    PrintFigure(fmt::format("Median answer{}", name), load.p50, "ms", Target::AtMost(kMostMilliseconds));
    PrintFigure(fmt::format("99th percentile answer{}", name), load.p99, "ms", Target::AtMost(kMostMilliseconds));
  };
  print("", *plain, Target::AtLeast(kLeastRequestsPerSecond));
  // The target moves with the first run: a plain rate of 2000 requests a second asks for at least
  // 1800 here.
  print(fmt::format(" beside {} idle ones", kIdleClients), *beside,
        Target::AtLeast(kLeastShareOfPlainRate * plain->requestsPerSecond));
  return kOk;
}

}  // namespace orbitra::bench
