// Building Exif blocks and the JPEG segments around them.
#pragma once

#include <string_view>

#include "kit/files.h"

namespace kit {

enum ByteOrder { kLittleEndian, kBigEndian };

inline Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    for (const uint8_t byte : part) all.push_back(byte);
  }
  return all;
}

inline Bytes Segment(uint8_t marker, const Bytes& payload = {}) {
  const size_t length = payload.size() + 2;
  return Join({{0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)}, payload});
}

inline const Bytes kStartOfImage = {0xFF, 0xD8};
inline const Bytes kEndOfImage = {0xFF, 0xD9};

// Plain gray, with sides that are multiples of 16. Each block is two bits, and all of them are 0.
inline Bytes FlatJpeg(int width, int height) {
  const auto number = [](int n) { return Bytes{static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)}; };
  const auto oneCode = [](uint8_t table) { return Segment(0xC4, Join({{table, 1}, Bytes(16)})); };
  return Join({kStartOfImage, Segment(0xDB, Join({{0}, Bytes(64, 1)})),
               Segment(0xC0, Join({{8}, number(height), number(width), {1, 1, 0x11, 0}})), oneCode(0x00),
               oneCode(0x10), Segment(0xDA, {1, 1, 0, 0, 63, 0}), Bytes(width * height / 256), kEndOfImage});
}

// A block is written from its leaves up: each call appends, and gives the offset to refer to.
class ExifBuilder {
 public:
  struct Entry {
    int tag;
    int type;
    uint32_t count;
    Bytes value;  // Placed behind an offset if it is longer than four bytes.
  };

  // Keeps room for a first directory of up to eight entries.
  explicit ExifBuilder(ByteOrder order = kLittleEndian) : order_(order) {
    tiff_ = Join(
        {Text(order == kBigEndian ? "MM" : "II"), Number(42, 2), Number(kFirst, 4), Bytes(2 + 8 * 12 + 4)});
  }

  static constexpr uint32_t kFirst = 8;

  Bytes Number(uint64_t value, int bytes) const {
    Bytes out(bytes);
    for (int i = 0; i < bytes; ++i)
      out[order_ == kBigEndian ? bytes - 1 - i : i] = static_cast<uint8_t>(value >> 8 * i);
    return out;
  }

  Entry Short(int tag, int value) const { return {tag, 3, 1, Number(value, 2)}; }
  Entry Long(int tag, size_t value) const { return {tag, 4, 1, Number(value, 4)}; }
  Entry Ratio(int tag, int top, int bottom) const {
    return {tag, top < 0 ? 10 : 5, 1, Join({Number(top, 4), Number(bottom, 4)})};
  }
  static Entry Ascii(int tag, std::string_view text) {
    return {tag, 2, static_cast<uint32_t>(text.size()), Text(text)};
  }

  uint32_t End() const { return static_cast<uint32_t>(tiff_.size()); }

  uint32_t Append(const Bytes& bytes) {
    const uint32_t offset = End();
    for (const uint8_t byte : bytes) tiff_.push_back(byte);
    return offset;
  }

  uint32_t Directory(const std::vector<Entry>& entries, uint32_t next = 0) {
    return Append(Encode(entries, next));
  }

  // Writes the first directory, and gives the APP1 segment's payload.
  Bytes Finish(const std::vector<Entry>& entries, uint32_t next = 0) {
    size_t at = kFirst;
    for (const uint8_t byte : Encode(entries, next)) tiff_.at(at++) = byte;
    return Join({{'E', 'x', 'i', 'f', 0, 0}, tiff_});
  }

 private:
  Bytes Encode(const std::vector<Entry>& entries, uint32_t next) {
    Bytes out = Number(entries.size(), 2);
    for (const Entry& entry : entries) {
      Bytes field = entry.value.size() > 4 ? Number(Append(entry.value), 4) : entry.value;
      field.resize(4);
      out = Join({out, Number(entry.tag, 2), Number(entry.type, 2), Number(entry.count, 4), field});
    }
    return Join({out, Number(next, 4)});
  }

  ByteOrder order_;
  Bytes tiff_;
};

// Every field with a value of its own, among tags that are to be stepped over.
inline Bytes CameraExif(ByteOrder order, const Bytes& thumbnail, size_t uncountedBytes = 0) {
  using namespace std::string_view_literals;
  ExifBuilder b(order);
  const uint32_t gps = b.Directory({b.Ascii(0x010F, "Not the maker")});
  const uint32_t interop = b.Directory({b.Short(0x9208, 21)});
  const uint32_t exif = b.Directory({
      b.Ratio(0x829A, 1, 125),
      b.Ratio(0x829D, 28, 10),
      b.Short(0x8822, 2),
      {0x8827, 3, 3, Join({b.Number(400, 2), b.Number(1, 4)})},
      {0x9000, 7, 4, Text("0231")},
      b.Ascii(0x9003, "2024:05:17 09:30:00\0"sv),
      b.Ratio(0x9102, 9, 2),
      b.Ratio(0x9201, 7, 1),
      b.Ratio(0x9202, 3, 1),
      b.Ratio(0x9203, -5, 4),
      b.Ratio(0x9204, -1, 2),
      b.Ratio(0x9206, 7, 2),
      b.Short(0x9207, 5),
      b.Short(0x9209, 0x19),
      b.Ratio(0x920A, 35, 1),
      {0x927C, 7, 21, Bytes(21, 0xFF)},  // A maker note.
      b.Ascii(0x9286, "ASCII\0\0\0Harbour  "sv),
      b.Short(0xA002, 2000),
      b.Long(0xA003, 3000),
      b.Long(0xA005, interop),
      b.Ratio(0xA20E, 2000, 1),
      b.Ratio(0xA20F, 2100, 1),
      b.Short(0xA210, 2),
  });
  const uint32_t next = b.Directory({b.Ratio(0x011B, 72, 1), b.Long(0x0201, b.Append(thumbnail)),
                                     b.Long(0x0202, thumbnail.size() - uncountedBytes)});
  return b.Finish(
      {b.Ascii(0x010F, "Maker\0"sv), b.Ascii(0x0110, "M1\0"sv), b.Short(0x0112, 6), b.Ratio(0x011A, 300, 1),
       b.Ratio(0x011B, 300, 1), b.Short(0x0128, 3), b.Long(0x8769, exif), b.Long(0x8825, gps)},
      next);
}

inline Bytes WithExif(const Bytes& jpeg, const Bytes& block) {
  return Join({kStartOfImage, Segment(0xE1, block), Bytes(jpeg.begin() + 2, jpeg.end())});
}

}  // namespace kit
