// Running out of memory and out of disk space.
#include <unistd.h>

#include <climits>
#include <csignal>

#include "harness/allocator.h"
#include "kit/files.h"
#include "kit/operations.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace kit;

namespace {

const Bytes kOldFile = {'o', 'l', 'd'};

// It rises when a file is left open.
int FirstFreeDescriptor() {
  const int descriptor = dup(STDERR_FILENO);
  close(descriptor);
  return descriptor;
}

// Calls `call` on fresh images with its first allocation failing, then its second, and so on until it makes
// no more. `afterFailure` checks what else has to hold. Gives the number of allocations.
int FailEachAllocation(
    const Operation& call, bool inPlace, const std::function<void()>& afterFailure = [] {}) {
  const Picture original = Picture::Noise(kOperandSize);
  // n counts allocations from 0: for a call that makes three, the rounds 0 to 2 fail, and round 3
  // comes through and returns 3.
  for (int n = 0;; ++n) {
    SCOPED_TRACE(testing::Message() << call.name << (inPlace ? " in place" : "") << ", allocation " << n);
    const Picture src = original;
    const Picture dst = Picture::Noise(kOperandSize, 2);
    bool succeeded = false;
    bool ranOut = false;
    LogOf([&] {
      const int descriptor = FirstFreeDescriptor();
      // The destination's pixels are not counted, since a call may rightly free or replace them;
      // the rest must balance.
      const auto held = [&] {
        return harness::LiveBlocks() - (DibGetBits(dst) ? 1 : 0) + harness::LiveObjects();
      };
      const long heldBefore = held();
      {
        // The failure lasts only for this block, so the checks and their messages can allocate
        // again.
        const harness::FailingAllocation failure(n);
        succeeded = call.run(inPlace ? src : dst, src);
        ranOut = failure.Happened();
      }
      EXPECT_EQ(held(), heldBefore);
      EXPECT_EQ(FirstFreeDescriptor(), descriptor);
    });

    // A refused allocation must make the call fail, and nothing else may.
    EXPECT_NE(succeeded, ranOut);
    if (!ranOut) return n;
    EXPECT_TRUE(Matches(src, original));
    afterFailure();
  }
}

TEST(OutOfMemory, FailsAnOperationAndLeavesItsSource) {
  for (const Operation& operation : Operations()) {
    FailEachAllocation(operation, false);
    FailEachAllocation(operation, true);
  }
}

TEST(OutOfMemory, FailsTheMakingOfAnImage) {
  const Operation calls[] = {
      {"DibCreate", [](DibHandle, DibHandle) { return Picture::Empty() != DibHandle{}; }},
      {"DibAllocate", [](DibHandle dst, DibHandle) { return DibAllocate(dst, 9, 9, 8) != 0; }},
      {"DibRecreate", [](DibHandle dst, DibHandle) { return DibRecreate(dst, 9, 9, nullptr, 32) != 0; }},
      {"DIReset", [](DibHandle dst, DibHandle) { return DIReset(dst) != 0; }},
      {"DilateImage into an empty handle",
       [](DibHandle, DibHandle src) { return DilateImage(Picture::Empty(), src, 0) != 0; }},
  };
  // With no allocation at all the sweep would prove nothing.
  for (const Operation& call : calls) EXPECT_GT(FailEachAllocation(call, false), 0) << call.name;
}

bool SaveShallow(DibHandle /*dst*/, DibHandle /*src*/) {
  const Picture image = Picture::Empty();
  // Making the image is part of the sweep, so its allocations are refused as well as those of the
  // save.
  return DibAllocate(image, 9, 9, 8) && DibSaveFile(image, L"out.png", L"image/png");
}

bool ReadRecord(DibHandle /*dst*/, DibHandle /*src*/) {
  ExifInfo info;
  return GetExifInfo(L"in.jpg", &info, nullptr);
}

// A thumbnail for whose pixels there is no memory counts as one that does not decode.
bool ReadThumbnail(DibHandle /*dst*/, DibHandle /*src*/) {
  DibHandle thumbnail = nullptr;
  const bool read = GetExifInfo(L"in.jpg", nullptr, &thumbnail);
  const Picture owner(thumbnail);
  // The call may report success without a thumbnail; counting that as a failure keeps the rule
  // that a refused allocation does not go with success.
  return read && thumbnail;
}

TEST(OutOfMemory, FailsAFileOperationAndLeavesTheFolder) {
  const Operation calls[] = {
      {"Load JPEG", [](DibHandle dst, DibHandle) { return DibLoadFile(dst, L"in.jpg") != 0; }},
      {"Load PNG", [](DibHandle dst, DibHandle) { return DibLoadFile(dst, L"in.png") != 0; }},
      {"Save", [](DibHandle, DibHandle src) { return DibSaveFile(src, L"out.png", L"image/png") != 0; }},
      {"Save 8 bits", SaveShallow},
      {"Exif record", ReadRecord},
      {"Exif thumbnail", ReadThumbnail},
      {"Resize", [](DibHandle, DibHandle) { return ResizeImageToFile(L"in.jpg", L"out.png", 40, 40); }},
      {"Launch", [](DibHandle,
                    DibHandle) { return ResizeImageToFileOutOfProcess(L"in.jpg", L"out.png", 40, 40) != 0; }},
  };
  const ScratchFolder folder;
  folder.Write(L"in.jpg", ReadSample("exif_little.jpg"));
  folder.Write(L"in.png", ReadSample("rgb8_interlaced.png"));
  const auto folderIsAsItWas = [&] {
    EXPECT_EQ(ReadFile(L"out.png"), kOldFile);
    // The two inputs and out.png; a temporary file left behind would be a fourth.
    EXPECT_EQ(folder.FileCount(), 3U);
  };
  for (const Operation& call : calls) {
    // The round that succeeds may have replaced the file, so each call starts from the old one
    // again.
    folder.Write(L"out.png", kOldFile);
    // With the same image as both handles, a failed load must also leave the picture that was
    // already there.
    EXPECT_GT(FailEachAllocation(call, true, folderIsAsItWas), 0) << call.name;
  }
}

TEST(OutOfMemory, DoesNotUpsetThePathFunctions) {
  const ScratchFolder folder;
  folder.Write(L"in.png", ReadSample("rgb8.png"));
  const auto useThemAll = [](DibHandle, DibHandle) {
    char narrow[40];
    wchar_t wide[40];
    Size size{};
    // The name has 34 characters: it fits into 40 with its terminator, yet is too long for the
    // usual short-string buffers, so a string made of it has to allocate.
    if (!GetImageInfo(L"in.png", &size.w, &size.h) ||
        !UPathToAPath(L"a name too long to lie in a string", narrow, 40) || !APathToUPath(narrow, wide, 40)) {
      return false;
    }
    FILE* file = PimOpenFile(wide, L"wb");
    return file && std::fclose(file) == 0 && PimRemoveFile(wide);
  };
  FailEachAllocation({"Paths", useThemAll}, false);
}

#ifndef _WIN32
// While it lives, a write beyond `bytes` fails as on a full disk, in this process and those that it starts.
class FileSizeLimit {
 public:
  // Left to its default the signal would end the process; ignored, it lets the write fail with an
  // error. Programs started from here inherit both the limit and the ignored signal.
  explicit FileSizeLimit(size_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // The hard limit stays, as an ordinary process could not raise it again afterwards.
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes first, so that no write meets it with the old signal action back in force.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit old_{};
};

TEST(OutOfSpace, ASaveLeavesTheOldFileAndNoOther) {
  const ScratchFolder folder;
  const Picture noise = Picture::Noise({100, 100});
  ASSERT_EQ(DibSaveFile(noise, L"in.png", L"image/png"), 1);
  const std::function<bool()> saves[] = {
      [&] { return DibSaveFile(noise, L"out.png", L"image/png"); },
      [] { return ResizeImageToFile(L"in.png", L"out.png", 80, 80); },
      [] { return ResizeImageToFileOutOfProcess(L"in.png", L"out.png", 80, 80); },
  };
  for (const auto& save : saves) {
    ASSERT_TRUE(save());
    const size_t needed = ReadFile(L"out.png").size();
    folder.Write(L"out.png", kOldFile);

    // The last byte is written only when the file is closed.
    for (const size_t room : {size_t{0}, needed / 2, needed - 1}) {
      SCOPED_TRACE(testing::Message() << "Save " << &save - saves << " with room for " << room);
      // The limit is a temporary that lives to the end of this expression; it covers the save and
      // is gone before the files are read.
      EXPECT_FALSE((FileSizeLimit(room), save()));
      EXPECT_EQ(ReadFile(L"out.png"), kOldFile);
      EXPECT_EQ(folder.FileCount(), 2U);
    }
  }
}

// The signal for a refused write is the one moment at which the temporary file can be looked at.
TEST(OutOfSpace, TheTemporaryFileIsPrivateAndHasAShortName) {
  const ScratchFolder folder;
  folder.Write(L"out.png", kOldFile);
  chmod("out.png", 0600);
  // A signal handler cannot capture, so what it uses is static; the link is built beforehand
  // because a handler should not allocate.
  static std::string link;
  static std::array<char, PATH_MAX> path;
  static struct stat status;
  // The temporary file should be opened under the lowest free number, which this link therefore
  // names.
  link = "/proc/self/fd/" + std::to_string(FirstFreeDescriptor());
  path = {};
  {
    const FileSizeLimit limit(0);
    // This has to follow the limit, whose constructor sets the signal to be ignored; its
    // destructor puts the first handler back.
    std::signal(SIGXFSZ, [](int) {
      // readlink adds no terminator; the byte kept back is still zero.
      if (readlink(link.c_str(), path.data(), path.size() - 1) > 0) stat(path.data(), &status);
    });
    DibSaveFile(Picture({4, 4}), L"out.png", L"image/png");
  }
  EXPECT_EQ(status.st_mode, S_IFREG | 0600U);
  EXPECT_LE(std::filesystem::path(path.data()).filename().string().size(), 12U);
}

TEST(OutOfSpace, AThumbnailFailsAndLeavesNoFile) {
  const ScratchFolder folder;
  folder.Write(L"in.jpg", ReadSample("exif_little.jpg"));
  DibHandle thumbnail = nullptr;
  EXPECT_EQ((FileSizeLimit(100), GetExifInfo(L"in.jpg", nullptr, &thumbnail)), 0);
  EXPECT_EQ(thumbnail, nullptr);
  EXPECT_EQ(folder.FileCount(), 1U);
}
#endif

}  // namespace
