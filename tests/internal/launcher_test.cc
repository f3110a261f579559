/*
 * Starts real programs and judges them by their exit codes and by what they leave on disk. The
 * StandIn program plays both host and worker and records the arguments it was given, which
 * Received reads back, while ExitCodeOf waits for a program to end. InstallHost and InstallWorker
 * lay out folders so that the tests can show which worker a host picks.
 */
#include "files/launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "kit/files.h"

using namespace kit;
using namespace telva;
namespace fs = std::filesystem;

namespace {

std::wstring Program(const std::wstring& name) { return GetModuleDirectory() + name + L".exe"; }

// -1 if the program does not start.
int ExitCodeOf(const Arguments& command) {
  HANDLE handle = nullptr;
  if (!RunCommand(command, false, &handle)) return -1;
  const OwnedProcess process(handle);
  DWORD code = 0;
  EXPECT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeProcess(handle, &code));
  return static_cast<int>(code);
}

Arguments Received() {
  const Bytes bytes = ReadFile(L"arguments");
  const auto* text = reinterpret_cast<const wchar_t*>(bytes.data());
  Arguments arguments;
  // The strings lie one after another, each with its terminator: an empty one and "ab" start at 0
  // and 1, and the next at 4.
  for (size_t at = 0; at < bytes.size() / sizeof(wchar_t); at += arguments.back().size() + 1) {
    arguments.emplace_back(text + at);
  }
  return arguments;
}

// Copies the stand-in and the libraries into a new folder, and gives the host's path.
std::wstring InstallHost(const std::wstring& folder) {
  fs::create_directories(DiskPath(folder));
  for (const fs::path& file : fs::directory_iterator(DiskPath(HostFolder()))) {
    if (file.extension() == ".dll" || file.extension() == ".so")
      fs::copy(file, DiskPath(folder) / file.filename());
  }
  fs::copy(DiskPath(Program(L"StandIn")), DiskPath(folder + L"/host.exe"));
  return folder + L"/host.exe";
}

void InstallWorker(const std::wstring& folder) {
  fs::copy(DiskPath(Program(L"StandIn")), DiskPath(folder + L"/ScaleWorker.exe"));
}

TEST(Launcher, QuotesAsWindowsDoes) {
  std::wstring line = L"x ";
  BuildCommandLine({L"", LR"(a\b c\)", LR"(\\")"}, line);
  // Backslashes are doubled only in front of a quote, the closing one included, and each argument
  // is followed by a space.
  EXPECT_EQ(line, LR"(x "" "a\b c\\" "\\\\\"" )");
}

TEST(Launcher, ArgumentsArriveUnchanged) {
  const ScratchFolder folder;
  const Arguments sent = {L"",
                          L" two\twords ",
                          L"\"",
                          L"\"\"",
                          LR"(a" "b)",
                          LR"(C:\dir\)",
                          LR"(\\server\\"x\\)",
                          L"*",
                          L"$(x); `y` | %PATH% &\n",
                          L"Grüße 写真 😀"};
  Arguments command = sent;
  command.insert(command.begin(), Program(L"StandIn"));
  ASSERT_TRUE(RunCommand(command, true, nullptr));
  EXPECT_EQ(Received(), sent);

  ASSERT_TRUE(RunProcess(L'"' + Program(L"StandIn") + L"\"  a\tb\" \"c d\\\\e\\\"", true, nullptr));
  EXPECT_EQ(Received(), (Arguments{L"a", L"b c", LR"(d\\e")"}));
}

TEST(Launcher, OnlyTheWorkerBesideTheHostCountsAndOnlyIfItSucceeds) {
  const ScratchFolder folder;
  const std::wstring host = InstallHost(folder.PathOf(L"the host"));
  InstallHost(L".");
  // This worker has its libraries beside it, so if it were chosen it would run and leave its
  // arguments behind.
  InstallWorker(L".");
  EXPECT_EQ(ExitCodeOf({host, L"host", L"in.jpg"}), 0);
  EXPECT_EQ(Received(), Arguments());

  InstallWorker(L"the host");
  // The host gives 1 for a finished job and 0 for a failed one, so a worker that crashes counts as
  // a failure.
  EXPECT_EQ(ExitCodeOf({host, L"host", L"crash"}), 0);
  EXPECT_EQ(ExitCodeOf({host, L"host", L"in \"1\"\\"}), 1);
  EXPECT_EQ(Received(), (Arguments{L"in \"1\"\\", L"out.png", L"640", L"-5"}));
}

TEST(ScaleWorker, TellsMisuseFromFailure) {
  const ScratchFolder folder;
  folder.Write(L"in.jpg", ReadSample("baseline.jpg"));
  const std::wstring worker = Program(L"ScaleWorker");
  EXPECT_EQ(ExitCodeOf({worker, L"in.jpg"}), 2);
  EXPECT_EQ(ExitCodeOf({worker, L"in.jpg", L"out.png", L"50x", L"50"}), 2);
  // The numbers are well formed, so a size of -5 is a failure of the job and not misuse.
  EXPECT_EQ(ExitCodeOf({worker, L"in.jpg", L"out.png", L"50", L"-5"}), 1);
  EXPECT_EQ(folder.FileCount(), 1U);
}

#ifndef _WIN32
TEST(Launcher, FindsTheWorkerInAFolderWithALongAndOddName) {
  const ScratchFolder folder;
  // The path is longer than 250 characters and holds a quote, a space and a backslash, which must
  // all survive.
  const std::wstring deep = folder.PathOf(std::wstring(250, L'x') + L"/a\" \\b");
  const std::wstring host = InstallHost(deep);
  InstallWorker(deep);
  EXPECT_EQ(ExitCodeOf({host, L"host", L"in.jpg"}), 1);
}

TEST(Launcher, KeepsTheHostsFilesToItself) {
  constexpr int kDescriptor = 200;
  // dup2 leaves the copy open across exec, so the launcher itself has to keep it from the child;
  // standard error still goes through.
  ASSERT_EQ(dup2(STDERR_FILENO, kDescriptor), kDescriptor);
  EXPECT_EQ(ExitCodeOf({Program(L"StandIn"), L"open", IntToWString(kDescriptor)}), 0);
  EXPECT_EQ(ExitCodeOf({Program(L"StandIn"), L"open", IntToWString(STDERR_FILENO)}), 1);
  close(kDescriptor);
}
#endif

}  // namespace
