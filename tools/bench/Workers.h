#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <span>
#include <system_error>
#include <type_traits>
#include <vector>

namespace orbitra::bench {

/// Values that a process shares with the children it forks afterwards.
template <class T>
class SharedArray {
 public:
  explicit SharedArray(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>);
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    values = {static_cast<T*>(memory), count};
    std::uninitialized_value_construct(values.begin(), values.end());
  }
  SharedArray(const SharedArray&) = delete;
  SharedArray& operator=(const SharedArray&) = delete;
  ~SharedArray() { munmap(values.data(), values.size_bytes()); }

  std::span<T> values;
};

/// The results of `task(0)` to `task(count - 1)`. A process can run only one game at a time, so the tasks are shared
/// among `jobs` child processes. The result of a task whose process died keeps its default value.
template <class Task, class T = std::invoke_result_t<Task, int>>
std::vector<T> RunInWorkers(int count, int jobs, const Task& task) {
  const SharedArray<T> results(count);
  const SharedArray<std::atomic<int>> counter(1);
  std::atomic<int>& next = counter.values.front();

  // An exception must end the child, and not unwind into its copy of the caller.
  const auto work = [&] {
    try {
      for (int index = next++; index < count; index = next++) results.values[index] = task(index);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "A worker gave up: %s\n", error.what());
      _exit(1);
    }
    _exit(0);
  };
  std::fflush(nullptr);
  std::vector<pid_t> workers;
  for (int job = 0; job < jobs; ++job) {
    const pid_t worker = fork();
    if (worker == 0) work();
    if (worker > 0) workers.push_back(worker);
  }
  if (workers.empty()) throw std::system_error(errno, std::generic_category(), "fork");
  // Only for these: the process may have children of its own, such as a window manager that was started before it.
  for (const pid_t worker : workers) {
    int status = 0;
    while (waitpid(worker, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) std::fprintf(stderr, "A worker died of signal %d.\n", WTERMSIG(status));
  }
  return {results.values.begin(), results.values.end()};
}

/// The result of `task()` in a process of its own, whose memory nothing else has touched, and which shares the
/// processor with no other task.
template <class Task, class T = std::invoke_result_t<Task>>
T RunAlone(const Task& task) {
  // Copied out by its own type: `front` of a `std::vector<bool>` is a proxy into the vector, which is about to go.
  return RunInWorkers(1, 1, [&](int) { return task(); }).front();
}

}  // namespace orbitra::bench
