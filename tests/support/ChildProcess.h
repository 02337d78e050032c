#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orbitra {

/// The path of one of the project's programs, which are built beside the tests.
Path BuiltProgram(const std::string& name);

/// A running program. It is ended with this, or with the test if that dies first.
class ChildProcess {
 public:
  enum class Stream { Output = 1, Errors = 2 };

  /// `command` is given to env(1), so it may begin with changes to the environment.
  explicit ChildProcess(std::vector<std::string> command, Stream heard = Stream::Output);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Waits for the next line; empty once the program has ended.
  std::string ReadLine() const;
  /// Waits for the program to end and returns its exit code, or -1 if a signal ended it.
  int Wait();
  /// Ends the program at once with SIGKILL, as the system would. False when it had already ended by itself.
  bool KillNow();
  /// Stops the program where it is, as a machine that stalls would, until `Resume`.
  void Pause() const;
  void Resume() const;

 private:
  pid_t process_ = 0;
  int output_ = -1;
};

}  // namespace orbitra
