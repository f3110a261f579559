#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <tuple>

#include "dibcore/destination.h"
#include "posix/utf8.h"

namespace telva {
namespace {

// With a list, the mode's group bits are only a ceiling for its entries. So the new file needs the old one's
// list, and must not keep one that the folder has handed down.
bool CopyAccessList(const char* from, int to) {
  constexpr const char* kName = "system.posix_acl_access";
  std::string list(XATTR_SIZE_MAX, '\0');
  const ssize_t bytes = getxattr(from, kName, list.data(), list.size());
  if (bytes > 0) return fsetxattr(to, kName, list.data(), bytes, 0) == 0;
  fremovexattr(to, kName);
  return true;
}

}  // namespace

std::optional<Destination> Destination::Of(const wchar_t* path) {
  const DiskPath name(path);
  struct stat old {};
  if (lstat(name.Get(), &old) != 0) return errno == ENOENT ? std::optional(Destination{path}) : std::nullopt;

  // These follow links under the system's own rules, which may forbid one in a shared folder.
  const bool isLink = S_ISLNK(old.st_mode);
  if (stat(name.Get(), &old) != 0 || !S_ISREG(old.st_mode) ||
      faccessat(AT_FDCWD, name.Get(), W_OK, AT_EACCESS) != 0) {
    return std::nullopt;
  }

  const int ownerOnly = static_cast<int>(old.st_mode & S_IRWXU);
  if (!isLink) return Destination{path, ownerOnly};

  char target[PATH_MAX];
  wchar_t wideTarget[PATH_MAX];
  struct stat found {};
  if (!realpath(name.Get(), target) || lstat(target, &found) != 0 || found.st_dev != old.st_dev ||
      found.st_ino != old.st_ino || !DecodeUtf8(target, wideTarget, PATH_MAX)) {
    return std::nullopt;
  }
  return Destination{wideTarget, ownerOnly};
}

void Destination::PassRightsTo(FILE* file) const {
  const DiskPath name(path.c_str());
  struct stat old {};
  if (stat(name.Get(), &old) != 0) return;

  const int descriptor = fileno(file);
  mode_t mode = old.st_mode & ACCESSPERMS;
  if (fchown(descriptor, -1, old.st_gid) != 0 || !CopyAccessList(name.Get(), descriptor)) {
    // Other people are in the group now, so it and the rest get only what both had.
    const mode_t shared = mode & mode >> 3 & S_IRWXO;
    mode = (mode & S_IRWXU) | shared << 3 | shared;
  }
  fchmod(descriptor, mode);
  std::ignore = fchown(descriptor, old.st_uid, -1);  // Last, since only the owner may do the rest.
}

}  // namespace telva
