/*
 * Runs a program through env with one of its output streams tied to a pipe, and controls it with
 * signals. The constructor forks, and the parent keeps the read end for ReadLine. KillNow and Wait
 * both reap the child and set process_ to 0, so the destructor kills only a child that is not yet
 * reaped.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace orbitra {

Path BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> command, Stream heard) {
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("no process");
  if (process_ == 0) {
    // The setting outlasts execvp, so it still holds for the program that env turns into.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy that dup2 makes has no close-on-exec flag, so it stays open while both original
    // ends close.
    dup2(ends[1], static_cast<int>(heard));
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  // While this process held a write end too, ReadLine would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
}

ChildProcess::~ChildProcess() {
  if (process_ != 0) {
    kill(process_, SIGKILL);
    Wait();
  }
  close(output_);
}

std::string ChildProcess::ReadLine() const {
  std::string line;
  for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

bool ChildProcess::KillNow() {
  kill(process_, SIGKILL);
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  // A child that exited earlier but was not reaped still accepts the signal, so only its status
  // tells the two cases apart.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void ChildProcess::Pause() const { kill(process_, SIGSTOP); }

void ChildProcess::Resume() const { kill(process_, SIGCONT); }

int ChildProcess::Wait() {
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace orbitra
