/*
 * Finds a program, forks, and execs it in the child, while a pipe tells the parent whether exec
 * worked. Start resolves the name through FindProgram and returns once exec has succeeded or
 * failed; a child whose exec failed is reaped there through Wait. After a success the caller owns
 * the process id and has to call Wait to collect the child.
 */
#include "engine/device/ProcessLauncher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

std::string ProcessLauncher::FindProgram(const std::string& program) {
  if (program.empty()) return {};
  auto executable = [](const std::string& path) {
    struct stat st {};
    // Directories usually carry the execute bit as well, so access alone would accept them.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string::npos) return executable(program) ? program : std::string();
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The <= lets a trailing empty entry count: after "/bin:" start is 5, equal to the size, and one
  // last empty entry is tried.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + program;
    if (executable(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

int ProcessLauncher::Start(const std::vector<std::string>& argv, std::string& error) {
  if (argv.empty()) {
    error = "nothing to start";
    return -1;
  }
  std::string program = FindProgram(argv[0]);
  if (program.empty()) {
    error = argv[0] + " not found";
    return -1;
  }
  // Everything the child needs is made before the fork: after it, only exec and _exit.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int report[2];
  // Close-on-exec shuts the child's write end when exec succeeds, which ends the parent's read
  // with no data.
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return -1;
  }
  pid_t pid = fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (pid == 0) {
    close(report[0]);
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      // If the parent ran with stdin closed, open may itself return descriptor 0, and closing that
      // would undo the redirection.
      if (devnull != STDIN_FILENO) close(devnull);
    }
    execv(program.c_str(), args.data());
    int e = errno;
    ssize_t ignored = write(report[1], &e, sizeof e);
    (void)ignored;
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which exit would
    // run and flush a second time.
    _exit(127);
  }
  // While the parent holds its own copy of the write end, the read below could never reach end of
  // file.
  close(report[1]);
  // The pipe closes without data when exec succeeded, or carries exec's errno.
  int childErrno = 0;
  ssize_t n;
  do n = read(report[0], &childErrno, sizeof childErrno);
  while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof childErrno)) {
    Wait(pid);
    error = program + ": " + std::strerror(childErrno);
    return -1;
  }
  return pid;
}

int ProcessLauncher::Wait(int pid) {
  int status = 0;
  pid_t r;
  do r = waitpid(pid, &status, 0);
  while (r < 0 && errno == EINTR);
  if (r != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace engine
