// The store's promise under a crash: a write that has returned is on disk, even when the
// process is killed the next instant. A child process writes and reports each write over a
// pipe; it is killed with SIGKILL; the parent then reads back everything reported.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

using namespace engine;
using engine::testing_support::TempDir;

namespace {

// Step i writes one new key of a kind chosen by i, then the overwritten "counter".
bool WriteStep(PrefsStore& store, int i) {
  bool ok = false;
  switch (i % 3) {
    case 0: ok = store.SetInt(Cat("int", i), i * 7); break;
    case 1: ok = store.SetFloat(Cat("float", i), float(i) * 0.25f); break;
    default: ok = store.SetString(Cat("text", i), Cat("value '", i, "'")); break;
  }
  return ok && store.SetInt("counter", i);
}

void ExpectStep(PrefsStore& store, int i) {
  switch (i % 3) {
    case 0: EXPECT_EQ(store.GetInt(Cat("int", i), -1), i * 7) << i; break;
    case 1: EXPECT_EQ(store.GetFloat(Cat("float", i), -1), float(i) * 0.25f) << i; break;
    default: EXPECT_EQ(store.GetString(Cat("text", i)), Cat("value '", i, "'")) << i; break;
  }
}

// Runs in the child: writes steps and reports each finished one; never returns.
[[noreturn]] void ChildWrites(const std::filesystem::path& dir, int reportFd, int steps, bool killSelfAtEnd) {
  PrefsStore store;
  if (!store.Open(dir)) _exit(2);
  for (int i = 0; i < steps; ++i) {
    if (!WriteStep(store, i)) _exit(3);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
  // Right after the last write returned, without closing anything.
  if (killSelfAtEnd) raise(SIGKILL);
  _exit(5);
}

struct ChildRun {
  int lastReported = -1;
  bool killed = false;
};

// Forks a writer; once it has reported killAfter steps (or it kills itself), it dies by SIGKILL.
ChildRun RunChild(const std::filesystem::path& dir, int steps, int killAfter, bool killSelfAtEnd) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    ChildWrites(dir, fds[1], steps, killSelfAtEnd);
  }
  close(fds[1]);
  ChildRun run;
  int step = 0;
  int count = 0;
  while (read(fds[0], &step, sizeof step) == sizeof step) {
    run.lastReported = step;
    if (++count == killAfter) kill(pid, SIGKILL);
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return run;
}

}  // namespace

// Killed at an arbitrary point of a stream of writes: every write it reported is kept, and the
// overwritten key holds the last reported value or the one whose report the kill cut off.
TEST(PrefsCrash, AKilledWriterLosesNoReportedWrite) {
  TempDir dir;
  // Enough steps that the log is checkpointed into the file a few times before the kill.
  const ChildRun run = RunChild(dir.Path(), 1000000, 3000, false);
  ASSERT_TRUE(run.killed);
  ASSERT_GE(run.lastReported, 2999);

  LogCapture log;
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  for (int i = 0; i <= run.lastReported; ++i) ExpectStep(store, i);
  const int counter = store.GetInt("counter", -1);
  EXPECT_GE(counter, run.lastReported);
  EXPECT_LE(counter, run.lastReported + 1);
}

// Killed the instant a write returns: that write is on disk.
TEST(PrefsCrash, AWriteSurvivesAKillRightAfterItReturns) {
  for (int steps : {1, 2, 40}) {
    SCOPED_TRACE(steps);
    TempDir dir;
    const ChildRun run = RunChild(dir.Path(), steps, -1, true);
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.lastReported, steps - 1);

    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    for (int i = 0; i < steps; ++i) ExpectStep(store, i);
    EXPECT_EQ(store.GetInt("counter", -1), steps - 1);
  }
}
