/*
 * Reads samples and manages scratch folders for tests, with paths held as wide strings. The
 * starting directory is recorded during static initialization, before a scratch folder can change
 * it, and the other paths are built from it.
 */
#include "kit/files.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace kit {
namespace {

#ifdef _WIN32
using WideText = std::u16string;
std::wstring WidePath(const fs::path& path) { return path.wstring(); }
#else
using WideText = std::u32string;
std::wstring WidePath(const fs::path& path) {
  const WideText text = path.u32string();
  return {text.begin(), text.end()};
}
#endif

// The tests are started in it.
const std::wstring kHostFolder = WidePath(fs::current_path());

}  // namespace

const std::wstring& HostFolder() { return kHostFolder; }

// Going through UTF-16 or UTF-32 text keeps the locale out of the conversion.
fs::path DiskPath(const std::wstring& path) { return WideText(path.begin(), path.end()); }

Bytes ReadFile(const std::wstring& path) {
  std::ifstream file(DiskPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Bytes ReadSample(const std::string& name) {
  // Widens the name character by character, which is right for ASCII names.
  Bytes bytes = ReadFile(kHostFolder + L"/data/" + std::wstring(name.begin(), name.end()));
  // A file that cannot be opened reads as empty, so an empty sample counts as missing too.
  if (bytes.empty()) throw std::runtime_error("There is no sample named " + name);
  return bytes;
}

ScratchFolder::ScratchFolder()
    : path_(kHostFolder + L"/Grüße 写真 " + std::to_wstring(std::random_device()())) {
  fs::create_directory(DiskPath(path_));
  fs::current_path(DiskPath(path_));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Leaves the folder first, since Windows does not remove a current directory. Errors go into a
  // code because a destructor must not throw.
  fs::current_path(DiskPath(kHostFolder), ignored);
  fs::remove_all(DiskPath(path_), ignored);
}

std::wstring ScratchFolder::Write(const std::wstring& name, const Bytes& bytes) const {
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(DiskPath(PathOf(name)), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return PathOf(name);
}

size_t ScratchFolder::FileCount() const {
  return std::distance(fs::directory_iterator(DiskPath(path_)), fs::directory_iterator());
}

}  // namespace kit
