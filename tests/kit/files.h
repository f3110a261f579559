// Files for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kit {

using Bytes = std::vector<uint8_t>;

// The size of every picture in data/. Its quarters, left to right from the top, are red, green, blue and
// white; in a gray file 0, 85, 170 and 255. Where there is transparency, the last quarter has it.
constexpr int kSampleWidth = 64;
constexpr int kSampleHeight = 32;

Bytes ReadFile(const std::wstring& path);
Bytes ReadSample(const std::string& name);

// A new folder with a name that is not ASCII. It is the current directory until it is removed again.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::wstring PathOf(const std::wstring& name) const { return path_ + L"/" + name; }

  // Returns the file's path.
  std::wstring Write(const std::wstring& name, const Bytes& bytes) const;

  size_t FileCount() const;

 private:
  std::wstring path_;
};

// Independent of the locale.
std::filesystem::path DiskPath(const std::wstring& path);

// The folder of the running test program, with the libraries and data/ in it.
const std::wstring& HostFolder();

}  // namespace kit
