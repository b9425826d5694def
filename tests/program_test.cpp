/*
 * Runs the real program, or its `demo::run`, in a child process and compares the exit status and
 * both output streams. A test passes a function that rearranges standard output in the child
 * before the program starts, so the test runner's own streams and limits stay as they are. The
 * children write to temporary files, which the parent reads after they have ended.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "demo/run.hpp"
#include "tests/support.hpp"

namespace xornet {
namespace {

struct Outcome {
  int status;  ///< the exit status, or minus the signal that ended the process
  std::string output;
  std::string errors;
};

std::string readAndClose(std::FILE* file) {
  // The child's descriptor shares its file position with this one, which therefore stands behind
  // the text that was written.
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

/// Runs `child`, which returns an exit status, in a process of its own.
Outcome inChildProcess(const std::function<int()>& child) {
  std::FILE* const output = std::tmpfile();
  std::FILE* const errors = std::tmpfile();
  // The child inherits copies of unwritten buffers, and its own flush would write their text a
  // second time.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(output), STDOUT_FILENO);
    dup2(fileno(errors), STDERR_FILENO);
    // A signal that the test runner ignores would otherwise stay ignored in the child.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_DFL);
    // After a successful `execl` this never returns. If `execl` fails, its -1 becomes the exit
    // status 255.
    const int status = child();
    std::fflush(nullptr);
    // `_Exit` skips the exit handlers that the child inherited from the test runner. It need not
    // flush the streams either, hence the call before it.
    std::_Exit(status);
  }
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), readAndClose(output),
          readAndClose(errors)};
}

/// Runs the real program, with an argument that it must ignore.
Outcome runProgram(void (*redirect)()) {
  return inChildProcess([=] {
    // Descriptors, file positions and limits set here survive `execl`, so the program starts with
    // them. The folder in its first argument must not show in the messages, which begin with
    // `xornet:`.
    redirect();
    return execl(XORNET_PROGRAM, "some/folder/xornet", "--help", nullptr);
  });
}

void expectOutcome(const Outcome& outcome, int status, const std::string& errors) {
  EXPECT_EQ(outcome.status, status);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.errors, errors);
}

std::string writeFailure(int error) {
  return std::string("xornet: cannot write to standard output: ") + std::strerror(error) + '\n';
}

TEST(Program, AnswersXor) {
  const auto [status, output, errors] = runProgram([] {});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(errors, "");
  ASSERT_THAT(output, testing::MatchesRegex("\\[(\\[[0-9.e-]+],){3}\\[[0-9.e-]+]]\n"));

  Numbers answers;
  // Starts behind the outer bracket, so each further `[` opens one answer, and `stod` stops at the
  // bracket that closes it.
  for (std::size_t i = 1; i < output.size(); ++i) {
    if (output[i] == '[') answers.push_back(std::stod(output.substr(i + 1)));
  }
  EXPECT_THAT(answers, near({1, 0, 1, 0}, 0.1));
#ifdef __GLIBC__
  // `randomLayer` relies on the C library's `random`, whose sequence may differ elsewhere, so
  // these digits are expected only with glibc.
  EXPECT_THAT(answers, near({0.955221050850501, 4.84271292014257e-2, 0.9543660534644423,
                             4.029832852642249e-2},
                            1e-9));
#endif
}

TEST(Program, FailsOnAFullDisk) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "this system has no /dev/full";
  // Every write to this device fails with ENOSPC.
  const Outcome outcome = runProgram([] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); });
  expectOutcome(outcome, 1, writeFailure(ENOSPC));
}

TEST(Program, FailsOnAClosedDescriptor) {
  expectOutcome(runProgram([] { close(STDOUT_FILENO); }), 1, writeFailure(EBADF));
}

TEST(Program, FailsBeyondTheLimitOnFileSize) {
  const Outcome outcome = runProgram([] {
    // The position is moved to the limit itself, so even the first byte is too much. Seeking alone
    // does not lengthen the file, so the output still reads as empty. SIGXFSZ has its default
    // action when the program starts, and would end it unless the program sees to that.
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    lseek(STDOUT_FILENO, 1000, SEEK_SET);
  });
  expectOutcome(outcome, 1, writeFailure(EFBIG));
}

TEST(Program, EndsSilentlyOnAPipeWhoseReaderHasGone) {
  const Outcome outcome = runProgram([] {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    // Without a reader, a write raises SIGPIPE or fails with EPIPE. Status 0 shows that the signal
    // did not end the program, which would give a negative status.
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
  });
  expectOutcome(outcome, 0, "");
}

// The name in the message is what follows the last slash of the path, and is empty for a null
// path. The last case throws an `int`, which carries no message to print.
TEST(Program, TurnsAnyExceptionIntoOneLine) {
  const struct {
    const char* path;
    std::string (*makeLine)();
    const char* errors;
  } cases[] = {
      {"/a/b/name", []() -> std::string { throw Failure("why"); }, "name: why\n"},
      {"name", []() -> std::string { throw std::logic_error("why"); }, "name: why\n"},
      {nullptr, []() -> std::string { throw 1; }, ": unknown failure\n"},
  };
  for (const auto& test : cases) {
    expectOutcome(inChildProcess([&] { return demo::run(test.path, test.makeLine); }), 1,
                  test.errors);
  }
}

}  // namespace
}  // namespace xornet
