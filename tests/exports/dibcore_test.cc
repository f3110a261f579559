/*
 * Exercises the image handle from allocation through loading to saving. Loading is checked with
 * sample files whose four quarters have known colours, then with padded, trimmed and damaged
 * variants that must either give the full picture or fail. Saving is checked for what it leaves on
 * disk: the replaced file, its owner and rights, links, and no extra files. The tests use relative
 * paths inside a ScratchFolder, so one has to exist before any path is used.
 */
#include <algorithm>
#include <climits>

#include "kit/exif.h"
#include "kit/quarters.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using namespace kit;
namespace fs = std::filesystem;

namespace {

constexpr Size kSampleSize{kSampleWidth, kSampleHeight};
constexpr Quarters kGrays = {{{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}};
// One bit per pixel can hold neither middle gray, so 85 becomes black and 170 becomes white.
constexpr Quarters kBlackOverWhite = {kGrays[0], kGrays[0], kGrays[3], kGrays[3]};

// Takes a copy, so the shared constants stay opaque. The last quarter loses its alpha but keeps
// its colour, which the loader must preserve too.
constexpr Quarters Transparent(Quarters quarters) {
  quarters[3][3] = 0;
  return quarters;
}

TEST(DibCore, AllocatesEachDepthZeroedWithPaddedRows) {
  const struct {
    int bits, stride;
    uint8_t filledByte;
  } cases[] = {{1, 8, 0xFF}, {4, 20, 0x55}, {8, 36, 0x35}, {24, 100, 0x35}, {32, 132, 0x35}};
  // Rows are padded to a multiple of 4 bytes: 33 pixels at 4 bits need 17 bytes and take 20, and
  // at 24 bits they need 99 and take 100.
  for (const auto& [bits, stride, filledByte] : cases) {
    const Picture image = Picture::WithDepth({33, 3}, bits);
    const BITMAPINFOHEADER& header = DibGetInfo(image)->bmiHeader;
    EXPECT_EQ(image.Extent(), (Size{33, 3}));
    EXPECT_EQ(DibGetStride(image), stride);
    EXPECT_EQ(header.biBitCount, bits);
    EXPECT_EQ(header.biSizeImage, 3U * stride);
    EXPECT_EQ(std::count(DibGetBits(image), DibGetBits(image) + header.biSizeImage, 0), 3 * stride);

    EXPECT_EQ(DibFill(image, 0x35353535), 1);
    // Looks at the last byte of the last row that is wholly pixels. Shallow depths use the low
    // bits of the fill value: 0x35 ends in a 1 bit, which repeated gives 0xFF, and its low half 5
    // gives 0x55.
    EXPECT_EQ(DibGetBits(image)[2 * stride + 33 * bits / 8 - 1], filledByte);
  }
}

TEST(DibCore, ARefusedAllocationLeavesNoImage) {
  // The sides of {-4, -4} have a positive product, so the sign of each must be checked. At 32768
  // by 16384 the pixels take 2^31 bytes, one more than an int can hold.
  const int cases[][3] = {{0, 1, 32}, {1, -1, 32},        {-4, -4, 32},
                          {4, 4, 16}, {32768, 16384, 32}, {INT_MAX, INT_MAX, 32}};
  for (const auto& [width, height, bits] : cases) {
    const Picture image({2, 2});
    EXPECT_EQ(DibAllocate(image, width, height, bits), 0);
    // The image held 2 by 2 pixels before the refused call. Afterwards it must answer like a null
    // handle, with zero or null from every getter.
    for (DibHandle h : {DibHandle{image}, DibHandle{}}) {
      EXPECT_FALSE(DibGetBits(h) || DibGetInfo(h) || DibGetWidth(h) || DibGetHeight(h) || DibGetStride(h) ||
                   DibGetBitCount(h) || DibFill(h, 0));
    }
  }
}

TEST(DibCore, SetContentCopiesEvenFromItsOwnPixels) {
  const Picture image = Picture::Noise({5, 4});
  const Picture expected = image.Cropped(0, 1, {5, 2});
  // The source pointer lies in the buffer being replaced, so the pixels must be copied before that
  // buffer is freed or overwritten. The two refused calls that follow must keep this result.
  EXPECT_EQ(DibSetContent(image, 5, 2, &image(0, 1)), 1);
  EXPECT_EQ(DibSetContent(image, 0, 2, &image(0, 0)), 0);
  EXPECT_EQ(DibSetContent(image, 5, 2, nullptr), 0);
  EXPECT_TRUE(Matches(image, expected));
}

TEST(DibCore, LoadsEveryKindOfFileAt32Bits) {
  const std::pair<std::string, Quarters> cases[] = {
      {"baseline.jpg", kColours},
      {"progressive.jpg", kColours},
      {"gray.jpg", kGrays},
      {"cmyk.jpg", kColours},
      {"rgb8.png", kColours},
      {"rgb8_interlaced.png", kColours},
      {"rgb8_keyed.png", Transparent(kColours)},
      {"rgb16.png", kColours},
      {"rgba8.png", Transparent(kColours)},
      {"rgba16.png", Transparent(kColours)},
      {"palette2.png", kColours},
      {"palette4.png", kColours},
      {"palette8_keyed.png", Transparent(kColours)},
      {"gray1.png", kBlackOverWhite},
      {"gray2.png", kGrays},
      {"gray4.png", kGrays},
      {"gray8_gamma.png", kGrays},
      {"gray8_keyed.png", Transparent(kGrays)},
      {"gray16.png", kGrays},
      {"gray_alpha8.png", Transparent(kGrays)},
      {"gray_alpha16.png", Transparent(kGrays)},
  };
  const ScratchFolder folder;
  for (const auto& [name, quarters] : cases) {
    SCOPED_TRACE(name);
    // The wrong extension shows that the format is taken from the content.
    const std::wstring path = folder.Write(L"misnamed.gif", ReadSample(name));
    const Picture image = Picture::Empty();
    EXPECT_EQ(DibLoadFile(image, path.c_str()), 1);
    EXPECT_TRUE(ShowsSample(image, kSampleSize, quarters, name.ends_with(".jpg") ? kJpegTolerance : 0));

    Size size{};
    EXPECT_EQ(GetImageInfo(path.c_str(), &size.w, &size.h), 1);
    EXPECT_EQ(size, kSampleSize);
  }
}

TEST(DibCore, ABadFileLeavesTheHandleAsItWas) {
  const Bytes jpeg = ReadSample("baseline.jpg");
  const Bytes png = ReadSample("rgb8.png");
  const auto cut = [](const Bytes& bytes, ptrdiff_t size) {
    return Bytes(bytes.begin(), bytes.begin() + size);
  };

  Bytes huge = jpeg;
  const uint8_t frameHeader[] = {0xFF, 0xC0};
  // The height and width start 5 bytes into the frame header, after the marker, a two-byte length
  // and the precision. Filling them with 0x7F claims 32639 by 32639 pixels, over 4 billion bytes
  // at 32 bits.
  std::fill_n(std::search(huge.begin(), huge.end(), frameHeader, frameHeader + 2) + 5, 4, 0x7F);

  std::vector<Bytes> files = {{}, {'t', 'e', 'x', 't'}, cut(jpeg, 100), cut(png, 30), huge};
#ifndef _WIN32  // How much of such a file passes is up to the system's decoder.
  Bytes flipped = png;
  flipped[png.size() - 30] ^= 1;
  files.insert(files.end(), {cut(jpeg, std::ssize(jpeg) - 20), cut(png, std::ssize(png) - 20), flipped});
#endif

  const ScratchFolder folder;
  const Picture image = Picture::Noise({3, 2});
  for (const Bytes& file : files) {
    const std::wstring path = folder.Write(L"bad", file);
    EXPECT_TRUE(FailsQuietly([&] { return DibLoadFile(image, path.c_str()); })) << file.size() << " bytes";
  }
  // Each call has to return 0 for the next to run, so a missing file, a folder and a null path are
  // all tried.
  EXPECT_FALSE(DibLoadFile(image, L"missing") || DibLoadFile(image, L".") || DibLoadFile(image, nullptr));
  EXPECT_TRUE(Matches(image, Picture::Noise({3, 2})));

  Size size{};
  EXPECT_EQ(GetImageInfo(folder.Write(L"huge", huge).c_str(), &size.w, &size.h), 0);
}

#ifndef _WIN32
// The file must have at least lastBytes bytes.
Bytes Dropping(const Bytes& file, ptrdiff_t lastBytes) { return {file.begin(), file.end() - lastBytes}; }

// The bytes in front of the last marker of a kind, and those from it on.
std::pair<Bytes, Bytes> SplitAt(const Bytes& jpeg, uint8_t code) {
  const Bytes marker = {0xFF, code};
  // Searching for the last match skips earlier markers of the same kind, such as those of previous
  // scans. Without a match the first part is the whole file and the second is empty.
  const auto at = std::find_end(jpeg.begin(), jpeg.end(), marker.begin(), marker.end());
  return {{jpeg.begin(), at}, {at, jpeg.end()}};
}

TEST(DibCore, AWholePictureLoadsHoweverItIsPaddedOrTrimmed) {
  const ScratchFolder folder;
  // Loads the clean file once and requires each variant to give the same pixels. A failed ASSERT
  // leaves only this lambda, so the test goes on with the next set.
  const auto expectAlike = [&](const Bytes& clean, std::initializer_list<Bytes> files) {
    const Picture expected = Picture::Empty();
    ASSERT_EQ(DibLoadFile(expected, folder.Write(L"clean", clean).c_str()), 1);
    for (const Bytes& file : files) {
      SCOPED_TRACE(testing::Message() << clean.size() << " bytes, variant " << &file - files.begin());
      const Picture image = Picture::Empty();
      EXPECT_EQ(DibLoadFile(image, folder.Write(L"variant", file).c_str()), 1);
      EXPECT_TRUE(Matches(image, expected));
    }
  };

  const Bytes restarts = ReadSample("restarts.jpg");
  for (const Bytes& jpeg : {ReadSample("baseline.jpg"), ReadSample("progressive.jpg"), restarts,
                            ReadSample("three_scans.jpg"), FlatJpeg(32, 16)}) {
    // A JPEG ends with a two-byte end marker. Without it, the picture data is complete and must
    // load whether zeros, another JPEG, half a marker or nothing follows.
    const Bytes data = Dropping(jpeg, 2);
    expectAlike(jpeg, {Join({data, Bytes(16), kEndOfImage}), Join({data, Bytes(5000), kEndOfImage}),
                       Join({data, Bytes(2)}), Join({data, Bytes(512)}), Join({data, restarts}),
                       Dropping(jpeg, 1), data});
  }
  const auto [head, tail] = SplitAt(restarts, 0xD1);
  // Zeros before a restart marker are padding too, because the data in front of them is already
  // complete.
  expectAlike(restarts, {Join({head, Bytes(20), tail})});

  const Bytes flat = FlatJpeg(128, 128);
  expectAlike(flat, {Dropping(flat, 2), Join({Dropping(flat, 2), Bytes(2)})});

  const Bytes png = ReadSample("rgb8_interlaced.png");
  // The last PNG chunk is 12 bytes: length, type and checksum, 4 each. The variants lose the whole
  // chunk, lose the checksum with the last letter of the type, or have a zeroed checksum.
  expectAlike(png, {Dropping(png, 12), Dropping(png, 5), Join({Dropping(png, 4), Bytes(4)})});
}

TEST(DibCore, PaddingNeverStandsInForPixels) {
  const ScratchFolder folder;
  const auto loads = [&](const Bytes& file) {
    return DibLoadFile(Picture::Empty(), folder.Write(L"bad", file).c_str());
  };

  const Bytes baseline = ReadSample("baseline.jpg");
  const Bytes twoScans = SplitAt(ReadSample("three_scans.jpg"), 0xDA).first;
  const auto [head, tail] = SplitAt(ReadSample("restarts.jpg"), 0xD1);
  // Each cut loses real picture data and not just the end marker: some bytes of a scan, everything
  // from a restart marker on, or a whole last scan. It must fail alone and also when a complete
  // JPEG, zeros or an end marker comes after it, since a decoder could fill the gap and report
  // success.
  for (const Bytes& cut :
       {Dropping(baseline, 3), Dropping(baseline, 22), head, twoScans,
        SplitAt(ReadSample("progressive.jpg"), 0xDA).first, Dropping(ReadSample("arithmetic.jpg"), 12)}) {
    SCOPED_TRACE(testing::Message() << cut.size() << " bytes");
    EXPECT_FALSE(loads(cut));
    EXPECT_FALSE(loads(Join({cut, baseline})));
    EXPECT_FALSE(loads(Join({cut, Bytes(2000)})));
    EXPECT_FALSE(loads(Join({cut, Bytes(2000), kEndOfImage})));
  }
  EXPECT_FALSE(loads(Join({twoScans, kEndOfImage})));
  // The restart marker after the zeros lets a decoder carry on, but the 8 bytes lost before it
  // still make the picture incomplete.
  EXPECT_FALSE(loads(Join({Dropping(head, 8), Bytes(2000), tail})));
  // Only zeros count as padding. The same place with 20 zeros loads in the test above.
  EXPECT_FALSE(loads(Join({head, Bytes(20, 0x55), tail})));
  EXPECT_FALSE(loads(Join({Dropping(baseline, 2), Bytes(20, 0x55), Bytes(20), kEndOfImage})));
  EXPECT_FALSE(loads(Join({Dropping(baseline, 2), Bytes(20, 0x55)})));
}
#endif

TEST(DibCore, SavesWithAlphaOverAnOldFile) {
  const ScratchFolder folder;
  // The name has characters outside ASCII, one of them beyond 16 bits, so it takes a surrogate
  // pair where wchar_t has 16 bits.
  const std::wstring path = folder.Write(L"ñ 😀.png", {1, 2, 3});
  const Picture loaded = Picture::Empty();

  const Picture noise = Picture::Noise({37, 5});
  ASSERT_EQ(DibSaveFile(noise, path.c_str(), L"image/png"), 1);
  ASSERT_EQ(DibLoadFile(loaded, path.c_str()), 1);
  EXPECT_TRUE(Matches(loaded, noise));

  const Picture shallow = Picture::WithDepth({5, 3}, 24);
  // The low byte is stored first, giving bytes 1, 2, 3 in each pixel. With no alpha at 24 bits,
  // the file loads back as opaque.
  DibFill(shallow, 0x030201);
  ASSERT_EQ(DibSaveFile(shallow, path.c_str(), L"image/png"), 1);
  ASSERT_EQ(DibLoadFile(loaded, path.c_str()), 1);
  EXPECT_TRUE(Matches(loaded, Picture({5, 3}, {1, 2, 3, 255})));
  EXPECT_EQ(folder.FileCount(), 1U);
}

TEST(DibCore, AFailedSaveLeavesNoLitter) {
  const ScratchFolder folder;
  const Picture image({4, 4});
  fs::create_directory("taken");
  EXPECT_EQ(DibSaveFile(image, L"taken", L"image/png"), 0);
  EXPECT_EQ(DibSaveFile(image, L"missing/a.png", L"image/png"), 0);
  EXPECT_EQ(DibSaveFile(image, L"a.jpg", L"image/jpeg"), 0);
  EXPECT_EQ(DibSaveFile(Picture::Empty(), L"a.png", L"image/png"), 0);
  // The one entry is the folder "taken". A partly written or temporary file would raise the count.
  EXPECT_EQ(folder.FileCount(), 1U);
}

const Bytes kOldFile = {'o', 'l', 'd'};

int SaveTo(const wchar_t* path) { return DibSaveFile(Picture({4, 4}), path, L"image/png"); }

#ifdef _WIN32
int SaveAsOrdinaryUser(const wchar_t* path) { return SaveTo(path); }
#else
constexpr uid_t kNobody = 65534;

// Root may write anything.
int SaveAsOrdinaryUser(const wchar_t* path) {
  // The lesser user needs write access to the folder to create files in it, otherwise a refusal
  // would say nothing about the file itself.
  fs::permissions(".", fs::perms::all);
  // Only the effective user changes, so root can be taken back after the save. The group stays
  // that of root. Without root the save simply runs as the current user.
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
  const int saved = SaveTo(path);
  EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
  return saved;
}

TEST(DibCore, ASaveGoesThroughALinkToAFileOnly) {
  const ScratchFolder folder;
  fs::create_directory("links");
  folder.Write(L"file", kOldFile);
  ASSERT_EQ(mkfifo("pipe", 0666), 0);
  // Targets are resolved from the folder that holds the link, hence the "../". The last link
  // points to itself. Only an existing ordinary file may be written through a link.
  const std::pair<std::wstring, int> cases[] = {
      {L"../file", 1}, {L"../missing", 0}, {L"../pipe", 0}, {L"link", 0}};
  for (const auto& [target, result] : cases) {
    fs::create_symlink(target, "links/link");
    EXPECT_EQ(SaveTo(L"links/link"), result);
    // The link must survive the save, and once it is removed the folder must be empty, so no
    // temporary file was left beside it.
    EXPECT_TRUE(fs::is_symlink("links/link") && fs::remove("links/link") && fs::is_empty("links"));
  }
  // The old three bytes are no picture, so loading proves that the link's target was rewritten.
  EXPECT_EQ(DibLoadFile(Picture::Empty(), L"file"), 1);
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_EQ(folder.FileCount(), 3U);
}

TEST(DibCore, ASaveKeepsWhoMayUseTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can give files away.";
  const ScratchFolder folder;
  const auto protection = [] {
    struct stat file {};
    stat("file", &file);
    return std::array{file.st_uid, file.st_gid, file.st_mode & ALLPERMS};
  };
  folder.Write(L"file", kOldFile);
  // Each call returns 0 or -1, so the sum is 0 only if both worked.
  ASSERT_EQ(chown("file", kNobody, 4321) + chmod("file", 0664), 0);
  EXPECT_EQ(SaveTo(L"file"), 1);
  EXPECT_EQ(protection(), (std::array{kNobody, 4321U, 0664U}));

  // This user is not in the group, and another group must not get its rights.
  EXPECT_EQ(SaveAsOrdinaryUser(L"file"), 1);
  // The file now has the saving user's group, which is not the one that was granted 0664. It
  // therefore gets no more than others had, and 0664 becomes 0644.
  EXPECT_EQ(protection(), (std::array{kNobody, getegid(), 0644U}));

  // The owner and user 7 may read and write, and the group nothing, though the mode shows 0660.
  const uint32_t list[] = {2, 0x60001, ~0U, 0x60002, 7, 0x04, ~0U, 0x60010, ~0U, 0x20, ~0U};
  // Not every file system takes access lists; without them there is nothing more to check.
  if (setxattr("file", "system.posix_acl_access", list, sizeof list, 0) != 0) return;
  EXPECT_EQ(SaveTo(L"file"), 1);
  // A null buffer of size 0 asks only for the length, which shows that the list is still there at
  // its full size.
  EXPECT_EQ(getxattr("file", "system.posix_acl_access", nullptr, 0), ssize_t{sizeof list});
}
#endif

TEST(DibCore, ASaveLeavesAReadOnlyFile) {
  const ScratchFolder folder;
  folder.Write(L"file", kOldFile);
  fs::permissions("file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(SaveAsOrdinaryUser(L"file"), 0);
  // Saving a new name in the same folder works, so the refusal above comes from the file's own
  // mode.
  EXPECT_EQ(SaveAsOrdinaryUser(L"other"), 1);
  EXPECT_EQ(ReadFile(L"file"), kOldFile);
  EXPECT_EQ(folder.FileCount(), 2U);
  // Windows does not delete read-only files, so write access is given back before the folder is
  // cleaned up.
  fs::permissions("file", fs::perms::owner_all);
}

}  // namespace
