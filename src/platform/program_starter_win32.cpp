#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>
#include <vector>

#include "platform/program_starter.h"

namespace pitboard::platform {
namespace {

// The system's text for an error code, without the line end it carries.
std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length > 0 && text != nullptr ? std::string(text, length) : std::string();
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message.empty() ? "error " + std::to_string(code) : message;
}

class WindowsProgramStarter final : public ProgramStarter {
 public:
  Status Start(const std::vector<std::string>& argv) override {
    if (argv.empty() || argv.front().empty()) return Status::Failure("no program given");
    // CreateProcessA may write into the command line, so it gets a copy.
    std::string commandLine = WindowsCommandLine(argv);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
      return Status::Failure(SystemMessage(GetLastError()));
    // The program runs on by itself; we neither wait for it nor keep it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return Status::Ok();
  }
};

}  // namespace

std::unique_ptr<ProgramStarter> MakeProgramStarter() {
  return std::make_unique<WindowsProgramStarter>();
}

}  // namespace pitboard::platform
