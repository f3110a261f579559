// Starting a program from a Windows command line, and waiting for it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/system.h"
#include "posix/utf8.h"

namespace {

// Takes one argument off the front of the line. Unlike Windows, this honours escapes in the program's path
// too, because here a folder's name can hold a quote.
std::string TakeArgument(std::string_view& line) {
  std::string argument;
  bool quoted = false;
  size_t backslashes = 0;
  for (; !line.empty() && (quoted || (line[0] != ' ' && line[0] != '\t')); line.remove_prefix(1)) {
    if (line[0] != '"') {
      backslashes = line[0] == '\\' ? backslashes + 1 : 0;
      argument += line[0];
      continue;
    }

    // In front of a quote, two backslashes stand for one, and one left over makes the quote plain text.
    argument.resize(argument.size() - (backslashes + 1) / 2);
    if (backslashes % 2 == 1) {
      argument += '"';
    } else if (quoted && line.starts_with("\"\"")) {
      argument += '"';
      line.remove_prefix(1);
    } else {
      quoted = !quoted;
    }
    backslashes = 0;
  }
  return argument;
}

// As UTF-8. Nothing for a line that has no such form.
std::vector<std::string> SplitCommandLine(std::wstring_view commandLine) {
  std::vector<char> bytes(commandLine.size() * telva::kMaxUtf8Bytes + 1);
  if (!telva::EncodeUtf8(commandLine, bytes.data(), bytes.size())) return {};

  std::vector<std::string> arguments;
  std::string_view line = bytes.data();
  for (size_t start = 0; (start = line.find_first_not_of(" \t")) != std::string_view::npos;) {
    line.remove_prefix(start);
    arguments.push_back(TakeArgument(line));
  }
  return arguments;
}

// The program inherits neither the caller's files nor the signals that its thread blocks.
bool Spawn(char* const* argv, pid_t& id) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  sigset_t none;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  sigemptyset(&none);

  const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                       posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
                       posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK) == 0 &&
                       posix_spawn(&id, argv[0], &actions, &attributes, argv, environ) == 0;

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

// What a process handle points to.
struct Process {
  // Asks only while the process is known to run, because afterwards its id may be another's.
  void Collect(int options) {
    constexpr int kSignalledBase = 128;
    if (exitCode != STILL_ACTIVE) return;

    int status = 0;
    pid_t ended = 0;
    do {
      ended = waitpid(id, &status, options);
    } while (ended < 0 && errno == EINTR);

    if (ended < 0) exitCode.reset();
    if (ended > 0) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalledBase + WTERMSIG(status);
  }

  pid_t id = 0;
  std::optional<DWORD> exitCode = STILL_ACTIVE;  // Nothing if someone else has collected it.
};

Process& ProcessOf(HANDLE handle) { return *static_cast<Process*>(handle); }

}  // namespace

DWORD GetModuleFileNameW(HINSTANCE /*module*/, wchar_t* out, DWORD capacity) {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == sizeof path || capacity == 0) return 0;
  if (!telva::DecodeUtf8({path, static_cast<size_t>(length)}, out, capacity)) return capacity;
  return static_cast<DWORD>(std::wcslen(out));
}

BOOL CreateProcessW(const wchar_t* /*application*/, wchar_t* commandLine, void* /*processAttributes*/,
                    void* /*threadAttributes*/, BOOL /*inheritHandles*/, DWORD /*flags*/,
                    void* /*environment*/, const wchar_t* /*directory*/, STARTUPINFOW* /*startup*/,
                    PROCESS_INFORMATION* started) try {
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  if (arguments.empty()) return FALSE;
  std::vector<char*> argv(arguments.size() + 1);
  for (size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();

  auto process = std::make_unique<Process>();
  if (!Spawn(argv.data(), process->id)) return FALSE;
  *started = {process.release(), nullptr};
  return TRUE;
} catch (const std::exception&) {
  return FALSE;
}

DWORD WaitForSingleObject(HANDLE process, DWORD /*milliseconds*/) {
  ProcessOf(process).Collect(0);
  return ProcessOf(process).exitCode ? WAIT_OBJECT_0 : WAIT_FAILED;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  ProcessOf(process).Collect(WNOHANG);
  const std::optional<DWORD> known = ProcessOf(process).exitCode;
  if (known) *exitCode = *known;
  return known.has_value();
}

BOOL CloseHandle(HANDLE handle) {
  const std::unique_ptr<Process> process(static_cast<Process*>(handle));
  if (process) process->Collect(WNOHANG);
  return process != nullptr;
}
