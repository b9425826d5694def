#include "demo/run.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>

namespace xornet::demo {
namespace {

void writeOutput(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) != EOF;
  // A reader that has gone wanted no more output, which is no failure of ours.
  if (!written && errno != EPIPE) {
    throw std::system_error(errno, std::generic_category(), "cannot write to standard output");
  }
}

const char* baseName(const char* path) {
  if (path == nullptr) return "";
  const char* const slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

int fail(const char* programPath, const char* reason) {
  std::fprintf(stderr, "%s: %s\n", baseName(programPath), reason);
  return EXIT_FAILURE;
}

}  // namespace

int run(const char* programPath, std::string (*makeLine)()) {
  // A closed pipe or a limit on file size then fails the write and does not kill the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    writeOutput(makeLine() + '\n');
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    return fail(programPath, failure.what());
  } catch (...) {
    return fail(programPath, "unknown failure");
  }
}

}  // namespace xornet::demo
