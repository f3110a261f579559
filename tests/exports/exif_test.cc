/*
 * Checks what reading a photo's Exif block puts into the caller's record and into the thumbnail
 * slot. CameraFile wraps a chosen thumbnail in a gray photo, so a test can vary the thumbnail
 * alone. The record and the slot are judged apart: an undecodable thumbnail still counts as
 * success and empties the slot, a file without usable Exif data changes neither, and a thumbnail
 * that cannot be written to disk fails with the record already filled.
 */
#include "kit/exif.h"

#include <cstring>
#include <thread>

#include "kit/quarters.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

using namespace kit;

namespace {

constexpr Size kThumbnailSize{kSampleWidth, kSampleHeight};

// The host picture is gray, so a coloured thumbnail in the slot cannot have come from the main
// image.
Bytes CameraFile(const Bytes& thumbnail, size_t uncountedBytes = 0) {
  return WithExif(ReadSample("gray.jpg"), CameraExif(kBigEndian, thumbnail, uncountedBytes));
}

TEST(GetExifInfo, GivesEveryFieldAndNotAByteMore) {
  // The call may write this many bytes of the record. What the structure has beyond them belongs
  // to the caller and must stay untouched.
  constexpr size_t kHostBytes = 1196;
  const ScratchFolder folder;
  for (const bool big : {false, true}) {
    folder.Write(L"été.jpg", ReadSample(big ? "exif_big.jpg" : "exif_little.jpg"));
    ExifInfo info;
    // The pattern makes skipped bytes visible: inside the first 1196 they must have been
    // overwritten, and after that the pattern must survive.
    std::memset(&info, 0xEE, sizeof info);
    ASSERT_EQ(GetExifInfo(L"été.jpg", &info, nullptr), 1);

    // Static, so that its padding is zero too.
    static ExifInfo expected = {.ExifVersion = "0231",
                                .Make = "Maker",
                                .Model = "M1",
                                .DateTimeOriginal = "2024-05-17 09:30:00",
                                .Height = kSampleHeight,
                                .Width = kSampleWidth,
                                .Orientation = 6,
                                .IsColor = 0,
                                .FrameMarker = 0,
                                .FlashFired = 1,
                                .FocalLength = 35,
                                .ExposureTime = 0.008F,
                                .FNumber = 2.8F,
                                .SubjectDistance = 3.5,
                                .SensorWidth = 1.5,
                                .ExposureBias = -0.5,
                                .LightSource = 21,
                                .MeteringMode = 5,
                                .ExposureProgram = 2,
                                .IsoSpeed = 400,
                                .CompressedBitsPerPixel = 4,
                                .FocalPlaneXResolution = 2000,
                                .FocalPlaneYResolution = 2100,
                                .FocalPlaneUnit = 1,
                                .XResolution = 300,
                                .YResolution = 72,
                                .ResolutionUnit = 1 / 2.54,
                                .BrightnessValue = -1.25,
                                .Comment = "Harbour",
                                .ThumbnailData = nullptr,
                                .ThumbnailSize = 0,
                                .ExifParsed = 0};
    // The static record is built once, so the fields in which the two files differ are set in each
    // round. Frame marker 0xC2 means progressive and 0xC0 baseline.
    expected.IsColor = big;
    expected.FrameMarker = big ? 0xC2 : 0xC0;
    // Comparing bytes also covers the padding between fields and the unused ends of the text
    // fields, which must be zero.
    for (size_t i = 0; i < sizeof info; ++i) {
      const int wanted = i < kHostBytes ? reinterpret_cast<uint8_t*>(&expected)[i] : 0xEE;
      ASSERT_EQ(reinterpret_cast<uint8_t*>(&info)[i], wanted) << "at offset " << i;
    }
  }
}

TEST(GetExifInfo, TheSlotHoldsThisFilesThumbnailOrNothing) {
  const ScratchFolder folder;
  const Bytes thumbnail = ReadSample("baseline.jpg");
  const Bytes block = CameraExif(kLittleEndian, thumbnail);
  // The file breaks off inside the segment after the Exif block. The block itself is complete, and
  // that is enough for success.
  folder.Write(L"cut short.jpg", Join({kStartOfImage, Segment(0xE1, block), {0xFF, 0xDB, 0}}));

  for (const Bytes& unusable :
       {Bytes(), Text("Not a picture"), Bytes(thumbnail.begin(), thumbnail.begin() + 100)}) {
    DibHandle slot = nullptr;
    ASSERT_EQ(GetExifInfo(L"cut short.jpg", nullptr, &slot), 1);
    EXPECT_TRUE(ShowsSample(slot, kThumbnailSize));

    DibHandle own = slot;
    // Spoils the image behind the handle with another size and depth. The next call must refill
    // that same handle and not put a new one in the slot.
    DibAllocate(own, 3, 3, 8);
    ASSERT_EQ(GetExifInfo(L"cut short.jpg", nullptr, &slot), 1);
    EXPECT_EQ(slot, own);
    EXPECT_TRUE(ShowsSample(slot, kThumbnailSize));

    EXPECT_EQ(GetExifInfo(folder.Write(L"other.jpg", CameraFile(unusable)).c_str(), nullptr, &slot), 1);
    // The slot still held the previous file's thumbnail. It has to be cleared, or the caller would
    // show the wrong picture for this file.
    EXPECT_EQ(slot, nullptr);
    // The two entries are the photos, so no temporary file of a thumbnail is left.
    EXPECT_EQ(folder.FileCount(), 2U);
  }
}

TEST(GetExifInfo, AnOversizedThumbnailCountsAsUndecodable) {
  const ScratchFolder folder;
  DibHandle slot = nullptr;
  EXPECT_EQ(GetExifInfo(folder.Write(L"a", CameraFile(FlatJpeg(2048, 2048))).c_str(), nullptr, &slot), 1);
  EXPECT_EQ(DibGetWidth(slot), 2048);

  // Slightly above the 2048 by 2048 that was just accepted: 4,227,072 pixels against 4,194,304.
  const Bytes oversized = FlatJpeg(2064, 2048);
  ExifInfo info{};
  EXPECT_EQ(GetExifInfo(folder.Write(L"a", CameraFile(oversized)).c_str(), &info, &slot), 1);
  EXPECT_EQ(info.IsoSpeed, 400);
  EXPECT_EQ(slot, nullptr);
  // The same bytes load as an ordinary file, so the refusal comes from a limit on thumbnails and
  // not from the data.
  EXPECT_EQ(DibLoadFile(Picture(DibCreate()), folder.Write(L"a", oversized).c_str()), 1);

  // A white fax with two widths.
  ExifBuilder b;
  // Tag 256 is the width and appears twice, as 4096 and as 1. A size check that trusted the second
  // value would see 1 by 2048 and let through a picture that may decode at 4096 by 2048.
  const Bytes block = b.Finish({b.Long(256, 4096), b.Long(256, 1), b.Long(257, 2048), b.Short(259, 4),
                                b.Short(262, 0), b.Long(273, b.Append(Bytes(300, 0xFF))), b.Long(279, 300)});
  // Drops the 6-byte Exif header, leaving a bare TIFF file to serve as the thumbnail.
  const Bytes tiff(block.begin() + 6, block.end());
  EXPECT_EQ(GetExifInfo(folder.Write(L"a", CameraFile(tiff)).c_str(), nullptr, &slot), 1);
  EXPECT_EQ(slot, nullptr);
}

TEST(GetExifInfo, APaddedThumbnailLoadsAndSoDoesOneWithAShortLength) {
  const ScratchFolder folder;
  const Bytes jpeg = ReadSample("baseline.jpg");
  const Bytes padded = Join({Bytes(jpeg.begin(), jpeg.end() - 2), Bytes(32), kEndOfImage});
  // The first has zeros before its end marker. The others leave 1 or 2 bytes uncounted, which
  // costs at most the end marker, so the picture data is still complete.
  for (const Bytes& file : {CameraFile(padded), CameraFile(jpeg, 1), CameraFile(jpeg, 2)}) {
    DibHandle slot = nullptr;
    EXPECT_EQ(GetExifInfo(folder.Write(L"a", file).c_str(), nullptr, &slot), 1);
    EXPECT_TRUE(ShowsSample(Picture(slot), kThumbnailSize));
  }
}

TEST(GetExifInfo, AFailureWritesNothing) {
  const ScratchFolder folder;
  const Bytes good = ReadSample("exif_big.jpg");
  folder.Write(L"plain", ReadSample("baseline.jpg"));
  folder.Write(L"png", ReadSample("rgb8.png"));
  folder.Write(L"cut inside", Bytes(good.begin(), good.begin() + 300));
  // The first Exif segment is good and the second holds nothing but the name. The bad one makes
  // the whole call fail.
  folder.Write(L"last is bad",
               Join({kStartOfImage, Segment(0xE1, CameraExif(kBigEndian, {})), Segment(0xE1, Text("Exif"))}));

  const Picture own({3, 2});
  const wchar_t* paths[] = {L"plain", L"png", L"cut inside", L"last is bad", L"missing", nullptr};
  for (const wchar_t* path : paths) {
    ExifInfo info{};
    // A value that no picture has, so a write to the record before the failure would be noticed.
    info.Width = -1;
    DibHandle slot = own;
    EXPECT_EQ(GetExifInfo(path, &info, &slot), 0);
    EXPECT_TRUE(info.Width == -1 && slot == own && own.Width() == 3);
  }
}

TEST(GetExifInfo, EightThreadsEachGetTheirOwnThumbnail) {
  const ScratchFolder folder;
  folder.Write(L"colour", CameraFile(ReadSample("baseline.jpg")));
  folder.Write(L"gray", CameraFile(ReadSample("gray.jpg")));
  const Quarters grays = {{{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}};

  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The grays are captured by reference, which holds because the threads are joined before the
    // test returns. The flag is a copy for each thread.
    threads.emplace_back([&grays, gray = t % 2 == 1] {
      DibHandle slot = nullptr;
      // Each thread reuses its slot, so later rounds replace a thumbnail already there. A
      // temporary file or buffer shared between calls would mix gray and colour.
      for (int i = 0; i < 20; ++i) {
        ExifInfo info{};
        EXPECT_EQ(GetExifInfo(gray ? L"gray" : L"colour", &info, &slot), 1);
        EXPECT_EQ(info.IsoSpeed, 400);
        EXPECT_TRUE(ShowsSample(slot, kThumbnailSize, gray ? grays : kColours));
      }
      DibDestroy(slot);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(folder.FileCount(), 2U);
}

#ifndef _WIN32
TEST(GetExifInfo, AThumbnailThatCannotBeWrittenLeavesTheSlot) {
  const ScratchFolder folder;
  const std::wstring path = folder.Write(L"photo.jpg", ReadSample("exif_little.jpg"));
  const Picture own({3, 2});
  // Expects the call to fail late: the record is already filled, but the slot keeps its handle and
  // that image its size.
  const auto failsWithTheRecordFilled = [&] {
    ExifInfo info{};
    DibHandle slot = own;
    return GetExifInfo(path.c_str(), &info, &slot) == 0 && info.IsoSpeed == 400 && slot == own &&
           own.Width() == 3;
  };

  // As on a full disk.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Files may grow to only 100 bytes, so writing out the thumbnail fails partway.
  const rlimit small{100, old.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write returns an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool failed = failsWithTheRecordFilled();
  // The limit is lifted before the result is checked, so that it cannot cut off the test's own
  // output.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, handler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(folder.FileCount(), 1U);

  std::filesystem::current_path("/proc");  // Not even root can create a file there.
  // The photo's path still has to lead to the file from this folder, since the record must be
  // filled here too.
  EXPECT_TRUE(failsWithTheRecordFilled());
}
#endif

}  // namespace
