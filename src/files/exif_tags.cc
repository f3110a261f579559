/*
 * Turns directory entries into fields of the Exif record. StoreExifField picks the field by tag;
 * text goes through helpers that bound and terminate it, and numbers are stored as floats,
 * truncated to integers, or converted from unit codes and speed steps. The date and user comment
 * helpers change the entry's bytes in place, so these must be writable. Exposure time and f-number
 * can come from an exact tag or an APEX one, and a nonzero exact value wins in either order.
 */
#include "files/exif_tags.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace telva {
namespace {

using Value = std::span<uint8_t>;

// Casting a double that the integer cannot hold is undefined behaviour, so the number is clamped
// first. Clamping lets NaN through, which is why it is tested separately.
int32_t Truncate(double number) {
  return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
}

// Copies as much as leaves room for a terminator, and zeroes the rest of the field.
void StoreText(Value value, std::span<char> field) {
  const Value text = value.first(std::min(value.size(), field.size() - 1));
  const auto rest = std::copy(text.begin(), std::find(text.begin(), text.end(), 0), field.begin());
  std::fill(rest, field.end(), '\0');
}

void StoreDate(Value value, std::span<char> field) {
  // Turns 2003:05:01 into 2003-05-01. A value too short to reach a separator is left alone there.
  for (const size_t separator : {4, 7}) {
    if (separator < value.size()) value[separator] = '-';
  }
  StoreText(value, field);
}

void StoreUserComment(Value value, std::span<char> comment) {
  constexpr std::string_view kAsciiCode = "ASCII";
  constexpr size_t kLastTextStart = 9;
  constexpr size_t kMaxCharacters = 199;
  const std::span<char> field = comment.first(kMaxCharacters + 1);

  // Cameras reserve room for a comment by filling it with blanks.
  for (auto last = value.rbegin(); last != value.rend() && *last == ' '; ++last) *last = 0;

  if (value.size() < kAsciiCode.size() || !std::equal(kAsciiCode.begin(), kAsciiCode.end(), value.begin())) {
    return StoreText(value, field);
  }
  // The text may start at any index from 5 to 9: after ASCII and three zero bytes it starts at 8.
  // If all of these are zero or blank, the field keeps what it had.
  for (size_t start = kAsciiCode.size(); start <= kLastTextStart && start < value.size(); ++start) {
    if (value[start] != 0 && value[start] != ' ') return StoreText(value.subspan(start), field);
  }
}

void StoreUnit(int32_t code, float& inchesPerUnit) {
  // From code 1 on: no unit, inch, centimetre, millimetre, micrometre.
  constexpr float kInches[] = {1, 1, 1 / 2.54, 1 / 25.4, 1 / 25400.0};
  // Code 3 gives 1 / 2.54, about 0.394 inch. An unknown code leaves the field as it was.
  if (code >= 1 && code <= std::ssize(kInches)) inchesPerUnit = kInches[code - 1];
}

// Some early cameras count in steps of ISO 200.
int32_t IsoSpeed(int32_t value) {
  constexpr int kLowestTrueSpeed = 50;
  constexpr double kStep = 200;
  // A 2 becomes 400. The product is a double, so a large negative value is clamped instead of
  // overflowing.
  return value < kLowestTrueSpeed ? Truncate(value * kStep) : value;
}

void StoreIfUnset(double value, float& field) {
  // Zero counts as unset, which relies on a record that starts out zeroed. Of the two aperture
  // tags, the first to give a nonzero result stays.
  if (field == 0) field = static_cast<float>(value);
}

}  // namespace

int32_t ExifEntry::Integer() const { return Truncate(number); }

void StoreExifField(const ExifEntry& entry, ExifInfo& info) {
  using std::numbers::ln2;
  constexpr int kFlashFiredBits = 7;
  const int32_t integer = entry.Integer();
  const auto real = static_cast<float>(entry.number);

  // clang-format off
  switch (entry.tag) {
    case kTagMake:                   StoreText(entry.bytes, info.Make); break;
    case kTagModel:                  StoreText(entry.bytes, info.Model); break;
    case kTagExifVersion:            StoreText(entry.bytes, info.ExifVersion); break;
    case kTagDateTimeOriginal:       StoreDate(entry.bytes, info.DateTimeOriginal); break;
    case kTagUserComment:            StoreUserComment(entry.bytes, info.Comment); break;
    case kTagResolutionUnit:         StoreUnit(integer, info.ResolutionUnit); break;
    case kTagFocalPlaneUnit:         StoreUnit(integer, info.FocalPlaneUnit); break;
    case kTagXResolution:            info.XResolution = real; break;
    case kTagYResolution:            info.YResolution = real; break;
    case kTagFocalPlaneXResolution:  info.FocalPlaneXResolution = real; break;
    case kTagFocalPlaneYResolution:  info.FocalPlaneYResolution = real; break;
    case kTagExposureTime:           info.ExposureTime = real; break;
    case kTagFNumber:                info.FNumber = real; break;
    case kTagBrightness:             info.BrightnessValue = real; break;
    case kTagExposureBias:           info.ExposureBias = real; break;
    case kTagSubjectDistance:        info.SubjectDistance = real; break;
    case kTagFocalLength:            info.FocalLength = real; break;
    case kTagExposureProgram:        info.ExposureProgram = integer; break;
    case kTagCompressedBitsPerPixel: info.CompressedBitsPerPixel = integer; break;
    case kTagMeteringMode:           info.MeteringMode = integer; break;
    case kTagLightSource:            info.LightSource = integer; break;
    case kTagIsoSpeed:               info.IsoSpeed = IsoSpeed(integer); break;
    // Any of the lowest three bits counts: 24 & 7 is 0, but 25 & 7 is 1.
    case kTagFlash:                  info.FlashFired = (integer & kFlashFiredBits) != 0; break;

    // These are in APEX steps, and coarser than the two tags that they stand in for.
    case kTagShutterSpeed:           StoreIfUnset(1 / std::exp(entry.number * ln2), info.ExposureTime); break;
    // An APEX value of 5 gives 2^2.5, about 5.66, as the f-number. The same value as a shutter
    // speed gives 2^-5, or 1/32 second.
    case kTagAperture:
    case kTagMaxAperture:            StoreIfUnset(std::exp(entry.number * ln2 * 0.5), info.FNumber); break;
    default:                         break;
  }
  // clang-format on
}

}  // namespace telva
