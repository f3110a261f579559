// The Exif block: a TIFF header and a tree of directories, none of which can be trusted.
#include <algorithm>
#include <bit>
#include <bitset>
#include <cstring>
#include <optional>

#include "files/exif_reader.h"
#include "files/exif_tags.h"
#include "platform/jpeg_markers.h"

namespace telva {
namespace {

// The order matters, because each value is both the format code as it stands in an entry and the
// index into kComponentBytes.
enum TiffType {
  kByte = 1,
  kAscii,
  kShort,
  kLong,
  kRational,
  kSignedByte,
  kUndefined,
  kSignedShort,
  kSignedLong,
  kSignedRational,
  kFloat,
  kDouble,
};
// Codes start at 1, so index 0 is a filler. An entry with code 0 has a size of 0 bytes and the
// number 0.
constexpr uint8_t kComponentBytes[kDouble + 1] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

constexpr size_t kCountBytes = 2;
constexpr size_t kEntryBytes = 12;
constexpr size_t kOffsetBytes = 4;

double Ratio(double numerator, double denominator) { return denominator == 0 ? 0 : numerator / denominator; }

}  // namespace

// Three bounds keep a hostile block cheap. No directory is entered twice, which ends loops. The depth is
// limited, which spares the stack. And so is the sum of all entries, because directories can overlap.
class ExifReader::DirectoryWalk {
 public:
  // Cutting the data at 64 KiB keeps the start of each directory a valid index into entered_.
  DirectoryWalk(ExifReader& reader, std::span<uint8_t> data, ExifInfo& info)
      : reader_(reader), data_(data.first(std::min(data.size(), kMaxDataBytes))), info_(info) {}

  bool Walk(size_t start, int depth) {
    if (!Holds(start, kCountBytes)) return reader_.Fail("Illegally sized directory");
    const size_t count = reader_.Get16(&data_[start]);
    const size_t first = start + kCountBytes;
    const size_t end = first + count * kEntryBytes;
    if (end > data_.size()) return reader_.Fail("Illegally sized directory");

    // The start is marked before any entry is read, so a link back to this directory, or to one
    // further up that is still being walked, ends here with a failure.
    if (entered_[start] || depth > kMaxDepth || count > entriesLeft_) {
      return reader_.Fail("Illegal subdirectory link");
    }
    entered_[start] = true;
    entriesLeft_ -= count;

    Thumbnail thumbnail;
    for (size_t at = first; at < end; at += kEntryBytes) {
      const std::optional<ExifEntry> entry = ReadEntry(&data_[at]);
      if (!entry || !Apply(*entry, thumbnail, depth)) return false;
    }

    // A last directory may end with the data, without a link.
    const uint32_t next = Holds(end, kOffsetBytes) ? Unsigned32(&data_[end]) : 0;
    // The next directory is walked before this one's thumbnail is stored, so where both have one,
    // this one's stays. Chained directories count towards the depth just as nested ones do.
    if (next != 0 && !Follow(next, depth)) return false;

    // Offset and length must come from this one directory, and a zero in either means no
    // thumbnail. A pair that leaves the data is passed over without failing the walk.
    if (thumbnail.offset != 0 && thumbnail.length != 0 && Holds(thumbnail.offset, thumbnail.length)) {
      info_.ThumbnailData = &data_[thumbnail.offset];
      info_.ThumbnailSize = LengthWithEndMarker(thumbnail);
    }
    return true;
  }

 private:
  static constexpr size_t kMaxDataBytes = 1 << 16;  // More than a segment holds.
  static constexpr int kMaxDepth = 128;             // Cameras need 2.

  struct Thumbnail {
    uint32_t offset = 0;
    uint32_t length = 0;
  };

  // Adding offset and bytes could wrap, so the room behind the offset is compared instead. The
  // first test must come first, or the subtraction would wrap.
  bool Holds(uint64_t offset, uint64_t bytes) const {
    return offset <= data_.size() && bytes <= data_.size() - offset;
  }
  uint32_t Unsigned32(const uint8_t* p) const { return static_cast<uint32_t>(reader_.Get32(p)); }

  // Some writers leave the end marker, or half of it, out of the length. The decoder of Windows needs it.
  uint32_t LengthWithEndMarker(Thumbnail thumbnail) const {
    // The marker has to be the last two bytes of the longer thumbnail. If the length is given as
    // 100, then 101 is right when the marker is at bytes 99 and 100, and 102 when it is at 100 and
    // 101.
    for (const uint32_t length : {thumbnail.length + 1, thumbnail.length + 2}) {
      if (!Holds(thumbnail.offset, length)) break;
      const uint8_t* marker = &data_[thumbnail.offset + length - 2];
      if (marker[0] == kJpegMarkerLead && marker[1] == kJpegEndOfImage) return length;
    }
    return thumbnail.length;
  }

  // Only a link that leaves the data is its parent's fault; what fails behind it is not.
  bool Follow(uint32_t link, int depth) {
    if (link > data_.size()) return reader_.Fail("Illegal subdirectory link");
    Walk(link, depth + 1);
    return true;
  }

  // An entry is a tag, a type, a count, and four bytes that hold the value or else its offset.
  std::optional<ExifEntry> ReadEntry(uint8_t* entry) {
    const int type = reader_.Get16(entry + 2);
    if (type > kDouble) {
      reader_.Fail("Illegal format code in EXIF dir");
      return std::nullopt;
    }
    // The product needs 64 bits: a count of 0x20000000 rationals of 8 bytes each would wrap to 0
    // in 32 bits and pass as an empty value.
    const uint64_t bytes = uint64_t{Unsigned32(entry + 4)} * kComponentBytes[type];

    uint8_t* value = entry + 8;
    if (bytes > kOffsetBytes) {
      const uint32_t offset = Unsigned32(value);
      if (!Holds(offset, bytes)) {
        reader_.Fail("Illegal pointer offset value in EXIF.");
        return std::nullopt;
      }
      value = &data_[offset];
    }

    // Even with a count of 0 there is a number, if its type fits into the entry.
    const bool hasNumber = kComponentBytes[type] <= std::max<uint64_t>(bytes, kOffsetBytes);
    // A rational with a count of 0 would need 8 bytes where only the entry's 4 are sure to be
    // readable, so it gets 0 unread. A short with a count of 0 is still read from the entry.
    return ExifEntry{
        reader_.Get16(entry), {value, bytes}, hasNumber ? reader_.ValueAsDouble(value, type) : 0};
  }

  bool Apply(const ExifEntry& entry, Thumbnail& thumbnail, int depth) {
    switch (entry.tag) {
      case kTagExifDirectory:
      case kTagInteropDirectory:
        return Follow(Unsigned32(entry.bytes.data()), depth);
      case kTagThumbnailOffset:
        // Integer() stops at the signed limits, so a huge or negative value becomes an offset of
        // at least 2^31 - 1, which Holds turns down.
        thumbnail.offset = static_cast<uint32_t>(entry.Integer());
        break;
      case kTagThumbnailLength:
        thumbnail.length = static_cast<uint32_t>(entry.Integer());
        break;
      case kTagPixelXDimension:
      case kTagPixelYDimension:
        reader_.exifImageWidth = std::max(reader_.exifImageWidth, entry.Integer());
        break;
      case kTagOrientation:
        StoreOrientation(entry.Integer());
        break;
      default:
        StoreExifField(entry, info_);
    }
    return true;
  }

  // An undefined code leaves a message but does not stop the walk, since the result of Fail is not
  // passed on.
  void StoreOrientation(int32_t code) {
    constexpr int kLastOrientation = 8;
    const bool defined = code >= 1 && code <= kLastOrientation;
    info_.Orientation = defined ? code : 0;
    if (!defined) reader_.Fail("Undefined rotation value");
  }

  ExifReader& reader_;
  const std::span<uint8_t> data_;
  ExifInfo& info_;
  std::bitset<kMaxDataBytes> entered_;
  size_t entriesLeft_ = 2 * kMaxDataBytes / kEntryBytes;  // Twice what fits without overlap.
};

bool ExifReader::ParseExifBlock(uint8_t* block, unsigned length) {
  constexpr char kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  constexpr unsigned kBytesBeforeTiff = kSegmentLengthBytes + sizeof kExifHeader;
  constexpr int kTiffHeaderBytes = 8;
  constexpr int kTiffMagic = 42;
  constexpr int kLatestFirstDirectory = 16;

  // These start afresh with each block, while the other fields keep what an earlier one stored. A
  // JPEG comment read before the block is dropped here as well.
  info->FlashFired = 0;
  info->Comment[0] = '\0';
  exifImageWidth = 0;

  if (length < kBytesBeforeTiff + kTiffHeaderBytes ||
      std::memcmp(block, kExifHeader, sizeof kExifHeader) != 0) {
    return Fail("Incorrect Exif header");
  }
  uint8_t* const base = block + sizeof kExifHeader;
  // The length also counts the two bytes in front of the block, so a length of 100 leaves 100 - 2
  // - 6 = 92 bytes of TIFF data.
  const unsigned dataLength = length - kBytesBeforeTiff;

  if (base[0] != base[1] || (base[0] != 'I' && base[0] != 'M')) return Fail("Invalid Exif alignment marker.");
  motorolaOrder = base[0] == 'M';
  if (Get16(base + 2) != kTiffMagic) return Fail("Invalid Exif start (1)");

  const int32_t first = Get32(base + 4);
  if (first < kTiffHeaderBytes || first > kLatestFirstDirectory) {
    return Fail("Suspicious offset of first IFD value");
  }
  // With only 8 bytes of data and an offset of 16, the minimum keeps the pointer from passing the
  // end. Walk then finds no room for the entry count and fails.
  if (!ParseDirectory(base + std::min<unsigned>(first, dataLength), base, dataLength, info)) return false;

  if (info->FocalPlaneXResolution != 0) {
    // Pixels times inches per unit, divided by pixels per unit: 3000 pixels at 3000 per centimetre
    // give about 0.39 inch. This has to follow the walk, as the three values can come in any
    // order.
    info->SensorWidth =
        static_cast<float>(exifImageWidth) * info->FocalPlaneUnit / info->FocalPlaneXResolution;
  }
  return true;
}

bool ExifReader::ParseDirectory(const uint8_t* directory, uint8_t* base, unsigned dataLength,
                                ExifInfo* record) {
  return DirectoryWalk(*this, {base, dataLength}, *record).Walk(directory - base, 0);
}

double ExifReader::ValueAsDouble(const uint8_t* value, int type) const {
  const auto word = [&](ptrdiff_t index) { return static_cast<uint32_t>(Get32(value + 4 * index)); };
  switch (type) {
    case kByte:
      return value[0];
    case kSignedByte:
      return static_cast<int8_t>(value[0]);
    case kShort:
      return Get16(value);
    case kSignedShort:
      return static_cast<int16_t>(Get16(value));
    case kLong:
      return word(0);
    case kSignedLong:
      return Get32(value);
    case kRational:
      return Ratio(word(0), word(1));
    case kSignedRational:
      return Ratio(Get32(value), Get32(value + 4));
    case kFloat:
      return std::bit_cast<float>(word(0));
    case kDouble:
      // Get32 has put the bytes within each word in order, but which word is the high one still
      // depends on the byte order: the first in big-endian data, the second in little-endian data.
      return std::bit_cast<double>(uint64_t{word(motorolaOrder ? 0 : 1)} << 32 | word(motorolaOrder ? 1 : 0));
    default:
      return 0;
  }
}

uint16_t ExifReader::Get16(const uint8_t* p) const {
  return static_cast<uint16_t>(motorolaOrder ? p[0] << 8 | p[1] : p[1] << 8 | p[0]);
}

int32_t ExifReader::Get32(const uint8_t* p) const {
  const uint32_t first = Get16(p);
  const uint32_t second = Get16(p + 2);
  return static_cast<int32_t>(motorolaOrder ? first << 16 | second : second << 16 | first);
}

}  // namespace telva
