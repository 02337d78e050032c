#include "support/BackendServer.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "platform/storage/Assets.h"

namespace orbitra {

BackendServer::BackendServer(const std::string& contentKey, const Path& contentFolder) {
  const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orbitra-backend";
  const Path content = contentFolder.empty() ? Assets::Root() / "content" : contentFolder;
  const std::string keySetting = "ORBITRA_CONTENT_KEY=" + contentKey;
  const char* const environment[] = {keySetting.c_str(), nullptr};

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("no process");
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execle(program.c_str(), program.c_str(), "--port", "0", "--data-dir", folder_.path().c_str(), "--content-dir",
           content.c_str(), nullptr, environment);
    _exit(127);
  }
  close(output[1]);
  for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) url_ += letter;
  close(output[0]);
  if (url_.empty()) throw std::runtime_error("orbitra-backend did not start");
}

BackendServer::~BackendServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

}  // namespace orbitra
