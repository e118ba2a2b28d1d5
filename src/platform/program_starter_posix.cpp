#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/program_starter.h"

extern char** environ;

namespace pitboard::platform {
namespace {

Status FromErrno(int code) { return Status::Failure(std::strerror(code)); }

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The file that a program name stands for: a name with a "/" as it is, any
// other name looked up along PATH as the shell does. Done before forking, as
// the child may only make the simplest system calls.
bool FindProgram(const std::string& name, std::string& path, int& reason) {
  if (name.find('/') != std::string::npos) {
    path = name;
    return true;
  }
  const char* searchPath = std::getenv("PATH");
  const std::string folders = searchPath != nullptr ? searchPath : "/usr/local/bin:/usr/bin:/bin";
  reason = ENOENT;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = folders.find(':', begin);
    std::string folder = folders.substr(begin, end - begin);
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + name;
    if (IsExecutableFile(candidate)) {
      path = candidate;
      return true;
    }
    if (access(candidate.c_str(), F_OK) == 0) reason = EACCES;
    if (end == std::string::npos) return false;
    begin = end + 1;
  }
}

// Writes the reason why the grandchild could not run the program to the
// parent, then ends; only async-signal-safe calls.
[[noreturn]] void ReportAndExit(int pipeEnd, int code) {
  while (write(pipeEnd, &code, sizeof code) < 0 && errno == EINTR) {
  }
  _exit(127);
}

// Starts the program in a grandchild that init adopts, so that it runs on
// after we end and never lingers as a zombie of ours. A pipe closed on exec
// tells whether the exec succeeded: it reads empty then, else the reason.
class PosixProgramStarter final : public ProgramStarter {
 public:
  Status Start(const std::vector<std::string>& argv) override {
    if (argv.empty() || argv[0].empty()) return FromErrno(ENOENT);
    std::string program;
    int reason = 0;
    if (!FindProgram(argv[0], program, reason)) return FromErrno(reason);

    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return FromErrno(errno);
    const pid_t child = fork();
    if (child < 0) {
      const int code = errno;
      close(report[0]);
      close(report[1]);
      return FromErrno(code);
    }
    if (child == 0) {
      close(report[0]);
      const pid_t grandchild = fork();
      if (grandchild < 0) ReportAndExit(report[1], errno);
      if (grandchild > 0) _exit(0);
      execve(program.c_str(), args.data(), environ);
      ReportAndExit(report[1], errno);
    }

    close(report[1]);
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    // A child that ended otherwise than after forking started nothing.
    const bool childForked = waited != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int code = 0;
    ssize_t got;
    while ((got = read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof code)) return FromErrno(code);
    if (got != 0 || !childForked) return Status::Failure("the program could not be started");
    return Status::Ok();
  }
};

}  // namespace

std::unique_ptr<ProgramStarter> MakeProgramStarter() {
  return std::make_unique<PosixProgramStarter>();
}

}  // namespace pitboard::platform
