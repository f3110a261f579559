/*
 * Checks the Exif reader at two levels, with input put together byte by byte. Read writes segments
 * to a scratch file and lets ReadSections walk it; Parsed hands one block straight to
 * ParseExifBlock, with a guard page behind it, and Fields keeps just the resulting record. A
 * failure can show as a return value, as errorText or as printed text, and the tests tell these
 * apart. The last tests use directories that link in loops and overlaps, and bound the time and
 * stack they cost.
 */
#include "files/exif_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>

#include "kit/exif.h"
#include "kit/guard_pages.h"
#include "kit/thread.h"
#include "platform/system.h"

using namespace kit;
using namespace std::string_literals;
using telva::ExifReader;

namespace {

using Entries = std::vector<ExifBuilder::Entry>;

const Bytes kScan = Segment(0xDA);
const ExifBuilder kLittle;

// A reader that has been over a file with these bytes behind the start of image.
struct Read : ExifReader {
  explicit Read(const Bytes& segments) : ExifReader(nullptr) {
    const ScratchFolder folder;
    const telva::File file =
        telva::OpenForReading(folder.Write(L"file", Join({kStartOfImage, segments})).c_str());
    // Some faults are printed and leave errorText empty, so the output is caught as well.
    testing::internal::CaptureStdout();
    reachedScan = ReadSections(file.get());
    printed = testing::internal::GetCapturedStdout();
    std::erase(printed, '\r');
  }

  bool reachedScan;
  std::string printed;
};

// A reader that has parsed this block, which ends at a guard page.
struct Parsed : ExifReader {
  explicit Parsed(const Bytes& bytes)
      : ExifReader(nullptr), block(AllocateGuarded(bytes.size(), Guard::kBehind)) {
    std::copy(bytes.begin(), bytes.end(), block.get());
    // The length handed over is two more than the block, since the length of a JPEG segment counts
    // its own two bytes.
    sound = ParseExifBlock(block.get(), static_cast<unsigned>(bytes.size() + 2));
  }

  telva::Owned<uint8_t, FreeGuarded> block;
  bool sound;
};

Bytes Block(const Entries& entries, uint32_t next = 0) { return ExifBuilder().Finish(entries, next); }
ExifInfo Fields(const Entries& entries) { return *Parsed(Block(entries)).info; }

Bytes Repeat(const Bytes& bytes, size_t times) {
  Bytes all(bytes.size() * times);
  for (size_t i = 0; i < all.size(); ++i) all[i] = bytes[i % bytes.size()];
  return all;
}

Bytes Patched(Bytes bytes, size_t at, uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}

TEST(JpegSections, EndWithTheScanOrAReason) {
  // None of these takes a place among the sections kept, so 120 of them in front do not bring the
  // limit nearer.
  const Bytes dropped =
      Join({Segment(0xE0), Segment(0xE1, Text("Exi")), Segment(0xE1, Text("http:")), Segment(0xFE)});
  const struct {
    Bytes segments;
    std::string error;
    std::string printed;
  } cases[] = {
      {Join({Bytes(5, 0xFF), kScan}), "", ""},
      {Join({Bytes(6, 0xFF), kScan}), "", "too many padding unsigned chars\n"},
      {{0xDA, 0, 2}, "", ""},
      {Segment(0xD9), "", "No image in jpeg!\n"},
      {{0xFF, 0xD9}, "invalid marker", ""},
      {{0xFF, 0xDB, 1}, "invalid marker", ""},
      {{0xFF, 0xDB, 0, 1}, "invalid marker", ""},
      {{0xFF, 0xDB, 0, 4, 0}, "Premature end of file?", ""},
      {Join({Repeat(dropped, 30), Repeat(Segment(0xE2), 18), kScan}), "", ""},
      {Join({Repeat(dropped, 30), Repeat(Segment(0xE2), 19), kScan}), "Too many sections in jpg file", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const Read reader(test.segments);
    EXPECT_EQ(reader.reachedScan, test.error.empty() && test.printed.empty());
    EXPECT_EQ(reader.errorText, test.error);
    EXPECT_EQ(reader.printed, test.printed);
  }

  const Bytes exif = Segment(0xE1, Block({}));
  // The limit strikes at the twentieth kept section, but only after it has been handled: an Exif
  // block in that place is still parsed, one in the twenty-first is not.
  EXPECT_TRUE(Read(Join({Repeat(Segment(0xE2), 19), exif})).info->ExifParsed);
  EXPECT_FALSE(Read(Join({Repeat(Segment(0xE2), 20), exif})).info->ExifParsed);
}

TEST(JpegSections, TheLastWholeFrameHeaderCounts) {
  // The bytes 1, 2 and 0xFF, 4 of the 0xC9 header give the height and width. The 0xC4 segment is a
  // Huffman table and the 0xC1 one is a byte short, so neither replaces it. Four components do not
  // count as colour.
  const Read reader(Join({Segment(0xC0, {8, 0, 1, 0, 1, 3}), Segment(0xC9, {8, 1, 2, 0xFF, 4, 4}),
                          Segment(0xC4, Bytes(6, 3)), Segment(0xC1, Bytes(5, 3))}));
  const ExifInfo& info = *reader.info;
  EXPECT_EQ(std::tuple(info.Height, info.Width, info.IsColor, info.FrameMarker),
            std::tuple(0x102, 0xFF04, 0, 0xC9));
}

TEST(JpegSections, TheFirstCommentIsMadePrintable) {
  const auto comment = [](const std::string& text) { return Segment(0xFE, Text(text)); };
  const Bytes exif = Segment(0xE1, Block({kLittle.Ascii(0x9286, "from the camera")}));
  // A carriage return vanishes before a newline and otherwise becomes a question mark. The cut at
  // 998 counts bytes of the source: 997 letters and the return use it up, and the return still
  // vanishes because of the newline behind it. An Exif block replaces a comment taken earlier,
  // even by nothing, whereas a second comment segment is ignored.
  const std::pair<Bytes, std::string> cases[] = {
      {comment("a\r\nb\rc\a\t\0\xE9\r"s), "a\nb?c?\t?\xE9?"},
      {comment(std::string(1498, 'x')), std::string(998, 'x')},
      {comment(std::string(997, 'x') + "\r\n"), std::string(997, 'x')},
      {Join({exif, comment("one"), comment("two")}), "one"},
      {Join({comment("one"), exif, comment("two")}), "from the camera"},
      {Join({comment("one"), Segment(0xE1, Block({}))}), ""},
  };
  for (const auto& [segments, text] : cases) EXPECT_EQ(Read(segments).info->Comment, text);
}

TEST(ExifBlock, OnlyAFaultUpToTheFirstDirectoryFailsIt) {
  const Bytes empty = Block({});
  const uint32_t end = kLittle.End();
  // Byte 10 holds the offset of the first directory, counted from byte 6, and byte 14 its entry
  // count. The case patched twice moves the directory to 16, so the bad count at 14 is not read.
  // Five bytes at end - 5 just fit and at end - 4 do not, and 2^29 values of eight bytes would
  // wrap to 0 in 32 bits.
  const struct {
    Bytes block;
    bool sound;
    std::string error;
  } cases[] = {
      {Patched(empty, 5, 1), false, "Incorrect Exif header"},
      {Patched(empty, 7, 'M'), false, "Invalid Exif alignment marker."},
      {Patched(empty, 8, 43), false, "Invalid Exif start (1)"},
      {Patched(empty, 10, 7), false, "Suspicious offset of first IFD value"},
      {Patched(empty, 10, 17), false, "Suspicious offset of first IFD value"},
      {Patched(Patched(empty, 14, 9), 10, 16), true, ""},
      {Patched(empty, 14, 9), false, "Illegally sized directory"},
      {Block({{1, 13, 1, {}}}), false, "Illegal format code in EXIF dir"},
      {Block({{1, 0, UINT32_MAX, {}}}), true, ""},
      {Block({{1, 1, 5, kLittle.Number(end - 5, 4)}}), true, ""},
      {Block({{1, 1, 5, kLittle.Number(end - 4, 4)}}), false, "Illegal pointer offset value in EXIF."},
      {Block({{1, 1, 5, Bytes(4, 0xFF)}}), false, "Illegal pointer offset value in EXIF."},
      {Block({{1, 12, 1U << 29, {}}}), false, "Illegal pointer offset value in EXIF."},
      {Block({kLittle.Long(0x8769, end + 1)}), false, "Illegal subdirectory link"},
      {Block({}, UINT32_MAX), false, "Illegal subdirectory link"},
      {Block({kLittle.Long(0xA005, end)}, end - 1), true, "Illegally sized directory"},
      {Block({kLittle.Short(0x0112, 9)}), true, "Undefined rotation value"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const Parsed reader(test.block);
    EXPECT_EQ(reader.sound, test.sound);
    EXPECT_EQ(reader.errorText, test.error);
    EXPECT_EQ(reader.info->Orientation, 0);
  }
}

TEST(ExifBlock, IsNeverReadBeyondItsEnd) {
  // The last entry has a type of eight bytes but no components.
  const Bytes countless = Block({{0x920A, 5, 0, Bytes(4, 1)}});
  for (const Bytes& block : {CameraExif(kBigEndian, Bytes(9)), countless, Patched(countless, 10, 16)}) {
    for (size_t size = 1; size < block.size(); ++size) Parsed(Bytes(block.data(), block.data() + size));
  }
  // Six bytes of Exif header, eight of TIFF header, two of count and twelve of entry make 28, so
  // the link to the next directory may be missing.
  EXPECT_TRUE(Parsed(Bytes(countless.begin(), countless.begin() + 28)).sound);

  const auto thumbnailSize = [](size_t offset, size_t length) {
    return Fields({kLittle.Long(0x0201, offset), kLittle.Long(0x0202, length)}).ThumbnailSize;
  };
  EXPECT_EQ(thumbnailSize(kLittle.End() - 9, 9), 9U);
  EXPECT_EQ(thumbnailSize(kLittle.End() - 9, 10), 0U);
  // Offset and length add up to 2^32 + 9, which would pass as 9 in 32 bits.
  EXPECT_EQ(thumbnailSize(UINT32_MAX, 10), 0U);
}

TEST(ExifBlock, ReadsEveryTypeInBothOrders) {
  for (const ByteOrder order : {kLittleEndian, kBigEndian}) {
    const ExifBuilder b(order);
    // Read as signed this is -6 / 4 = -1.5; as unsigned it is 4294967290 / 4 = 1073741822.5.
    const Bytes ratio = Join({b.Number(-6, 4), b.Number(4, 4)});
    const std::tuple<int, Bytes, double> cases[] = {
        {1, {0xFE}, 254},
        {6, {0xFE}, -2},
        {3, b.Number(-2, 2), 65534},
        {8, b.Number(-2, 2), -2},
        {4, b.Number(-2, 4), 4294967294.0},
        {9, b.Number(-2, 4), -2},
        {5, ratio, 1073741822.5},
        {10, ratio, -1.5},
        {5, b.Ratio(0, 1, 0).value, 0},
        {11, b.Number(std::bit_cast<uint32_t>(0.1F), 4), 0.1F},
        {12, b.Number(std::bit_cast<uint64_t>(0.1), 8), 0.1},
        {0, {7}, 0},
        {2, {7}, 0},
        {7, {7}, 0},
    };
    ExifReader reader(nullptr);
    reader.motorolaOrder = order == kBigEndian;
    for (const auto& [type, bytes, number] : cases)
      EXPECT_EQ(reader.ValueAsDouble(bytes.data(), type), number) << type;
  }
}

TEST(ExifBlock, ConvertsNumbers) {
  const ExifBuilder& b = kLittle;
  const auto real = [&](int tag, double value) {
    return ExifBuilder::Entry{tag, 12, 1, b.Number(std::bit_cast<uint64_t>(value), 8)};
  };
  // Below 50 the value is cut to a whole number and multiplied by 200, so 49.9 gives 49 * 200 =
  // 9800. Results beyond 32 bits stop at the nearest limit, and NaN becomes 0.
  const std::pair<double, int> speeds[] = {{49.9, 9800},      {50, 50},          {-1, -200},
                                           {1e30, INT32_MAX}, {-1e9, INT32_MIN}, {NAN, 0}};
  for (const auto& [given, stored] : speeds) EXPECT_EQ(Fields({real(0x8827, given)}).IsoSpeed, stored);

  const std::pair<int, uint32_t> units[] = {
      {1, 0x3F800000}, {3, 0x3EC99326}, {4, 0x3D214285}, {5, 0x3825214D}};
  for (const auto& [code, bits] : units) {
    const ExifInfo info = Fields({b.Short(0x0128, code), b.Short(0x0128, 0), b.Short(0x0128, 6)});
    EXPECT_EQ(std::bit_cast<uint32_t>(info.ResolutionUnit), bits);
  }

  // 0x9201 holds a power of two, so 8 gives 2^-8, and a later 0x829A overrides it. For the
  // aperture, 4 gives 2^(4 / 2) = 4, which the later 0x9202, worth 8, does not replace.
  EXPECT_EQ(Fields({b.Short(0x9201, 8)}).ExposureTime, 1.0F / 256);
  EXPECT_EQ(Fields({b.Short(0x9201, 8), b.Short(0x829A, 2)}).ExposureTime, 2);
  EXPECT_EQ(Fields({b.Short(0x9205, 4), b.Short(0x9202, 6)}).FNumber, 4);
  EXPECT_EQ(Fields({b.Short(0x9209, 0x18)}).FlashFired, 0);
  EXPECT_EQ(Fields({b.Short(0x9209, 4)}).FlashFired, 1);
}

TEST(ExifBlock, CutsAndTidiesTexts) {
  const std::string letters(300, 'x');
  const ExifInfo info =
      Fields({kLittle.Ascii(0x010F, letters), kLittle.Ascii(0x0110, letters), kLittle.Ascii(0x0110, "short"),
              kLittle.Ascii(0x9000, letters), kLittle.Ascii(0x9003, "2024:05")});
  EXPECT_EQ(info.Make, letters.substr(0, 31));
  EXPECT_STREQ(info.Model, "short");
  EXPECT_STREQ(info.ExifVersion, "xxxx");
  EXPECT_STREQ(info.DateTimeOriginal, "2024-05");

  // Behind ASCII the text must begin by byte 9, so one space passes and two leave nothing. Spaces
  // are trimmed from the last byte backwards, which is why a zero byte at the end keeps the space
  // before it.
  const std::pair<std::string, std::string> comments[] = {
      {"ASCII\0\0\0 Hi  "s, "Hi"},
      {"ASCII\0\0\0  Hi"s, ""},
      {"ASCII", ""},
      {"ASCI", "ASCI"},
      {"UNICODE\0Hi"s, "UNICODE"},
      {"Hi \0"s, "Hi "},
      {"      ", ""},
      {letters, letters.substr(0, 199)},
  };
  for (const auto& [value, text] : comments) EXPECT_EQ(Fields({kLittle.Ascii(0x9286, value)}).Comment, text);
}

// Each of these lays a trap in a block and gives the offset of its entrance.
uint32_t Loop(ExifBuilder& b) {
  // End is still the place where this directory itself will lie, as the arguments are evaluated
  // before it is appended.
  return b.Directory({b.Long(0x8769, b.End()), b.Long(0xA005, b.kFirst)}, b.End());
}

uint32_t Chain(ExifBuilder& b) {
  uint32_t link = 0;
  // Each directory links to the one made before it, so a reader that calls itself for each link
  // would nest 10000 deep.
  for (int i = 0; i < 10000; ++i) link = b.Directory({}, link);
  return link;
}

uint32_t DoubleLinks(ExifBuilder& b) {
  uint32_t link = b.Directory({});
  // Three links to the same directory at each of 2000 levels make 3^2000 paths for a reader that
  // follows them all.
  for (int i = 0; i < 2000; ++i) link = b.Directory({b.Long(0x8769, link), b.Long(0xA005, link)}, link);
  return link;
}

// The last two bytes of each entry are also the count of a directory of the 2500 entries that follow.
uint32_t Overlaps(ExifBuilder& b) {
  constexpr int kCount = 2500;
  const Bytes entry =
      Join({b.Number(0x9286, 2), b.Number(2, 2), b.Number(4, 4), Text("xx"), b.Number(kCount, 2)});
  // Directory i covers the entries i + 1 to i + 2500. The last link has i = 1249 and ends at entry
  // 3749, so 3751 entries leave one more for the bytes of its next link.
  const uint32_t entries = b.Append(Repeat(entry, 1 + kCount * 3 / 2));
  Entries links;
  for (int i = 0; i < kCount / 2; ++i) links.push_back(b.Long(0x8769, entries + i * 12 + 10));
  return b.Directory(links);
}

TEST(ExifBlock, HostileLinksCostLittleAndSpoilNothingElse) {
  using namespace std::chrono_literals;
  for (const auto trap : {Loop, Chain, DoubleLinks, Overlaps}) {
    ExifBuilder b;
    const uint32_t next = b.Directory({b.Short(0x9207, 5)});
    // The rotation comes after the trap in the same directory and the metering mode in the next
    // one, so both show that reading goes on afterwards.
    const Bytes block = b.Finish({b.Long(0x8769, trap(b)), b.Short(0x0112, 3)}, next);

    // The best of several runs, since the machine may be busy.
    std::chrono::steady_clock::duration best = 1h;
    for (int run = 0; run < 5; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const Parsed reader(block);
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_TRUE(reader.sound && reader.info->Orientation == 3 && reader.info->MeteringMode == 5);
      EXPECT_STREQ(reader.errorText, "Illegal subdirectory link");
    }
    EXPECT_LT(best, 20ms);
  }
}

TEST(ExifBlock, HostileLinksFitASmallStack) {
  const ScratchFolder folder;
  for (const auto trap : {Loop, Chain, DoubleLinks, Overlaps}) {
    ExifBuilder b;
    const Bytes block = b.Finish({b.Long(0x8769, trap(b))});
    folder.Write(L"file", Join({kStartOfImage, Segment(0xE1, block), kScan}));
    const Thread thread([] { EXPECT_EQ(GetExifInfo(L"file", nullptr, nullptr), 1); });
  }
}

}  // namespace
