#pragma once
// Starts programs with fork and exec and an argument vector: no shell ever sees the arguments,
// so an address full of quotes, semicolons or "$(...)" reaches the program as one argument,
// unchanged.

#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
 public:
  // Starts argv[0] (looked up on PATH when it has no '/') with these arguments and returns the
  // child's process id, or -1 with `error` set when it could not be started (not found, not
  // executable, exec failed).
  static int Start(const std::vector<std::string>& argv, std::string& error);
  // Waits for a child of Start: its exit status, or -1 when it was killed or cannot be waited.
  static int Wait(int pid);
  // The program's full path on PATH (or the name itself when it holds a '/'), empty if none.
  static std::string FindProgram(const std::string& program);
};

}  // namespace engine
