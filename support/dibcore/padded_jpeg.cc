#include "dibcore/padded_jpeg.h"

#include <algorithm>
#include <numeric>

#include "platform/jpeg_markers.h"
#include "platform/limits.h"

namespace telva {
namespace {

constexpr char kLead = static_cast<char>(kJpegMarkerLead);
constexpr size_t kMarkerBytes = 2;

// Enough for a few plain blocks. Each one more would let a cut that much further from the end pass.
constexpr size_t kMaxOwnZeros = 8;

// What the decoder may have fetched and not used, which it does not count as left over.
constexpr size_t kReadAheadBytes = 8;

}  // namespace

std::optional<PaddedJpeg> PaddedJpeg::Read(FILE* file, size_t size, const std::vector<JpegGap>& gaps) {
  if (size > kMaxBlockBytes) return std::nullopt;
  PaddedJpeg jpeg;
  std::string& bytes = jpeg.bytes_;
  bytes.resize(size);
  std::rewind(file);
  if (std::fread(bytes.data(), 1, size, file) != size) return std::nullopt;

  size_t done = 0;
  for (const auto [position, leftover] : gaps) {
    const size_t end = bytes.find_last_not_of(kLead, position - 1) + 1;
    size_t begin = bytes.find_last_not_of('\0', end - 1) + 1;
    if (begin > 0 && bytes[begin - 1] == kLead) ++begin;  // This zero marks the 0xFF as data.

    const size_t zeros = end - begin;
    const bool decodedTooMany = zeros > leftover + kReadAheadBytes + kMaxOwnZeros;
    if (leftover > kMaxJpegLeftover && (leftover > zeros || decodedTooMany)) return std::nullopt;
    if (end > done) jpeg.runs_.push_back({begin, zeros});  // The end is a gap twice if it has a leftover.
    done = end;
  }
  return jpeg;
}

// With its own code tables a plain area can be zeros for any length. Those are believed only where the data
// ends exactly with the file, or where the end marker would begin.
std::vector<size_t> PaddedJpeg::PlausibleZeros() const {
  std::vector<size_t> counts(kMaxOwnZeros + 1);
  std::iota(counts.begin(), counts.end(), 0);
  const size_t all = runs_.empty() ? 0 : runs_.back().length;
  if (all > kMaxOwnZeros + kMarkerBytes) counts.push_back(all - kMarkerBytes);
  if (all > kMaxOwnZeros) counts.push_back(all);
  return counts;
}

std::string PaddedJpeg::Trimmed(size_t zeros, char lastByte) const {
  std::string trimmed;
  trimmed.reserve(bytes_.size() + kMarkerBytes);
  size_t done = 0;
  for (const auto [begin, length] : runs_) {
    const size_t kept = std::min(zeros, length);
    trimmed.append(bytes_, done, begin + kept - done);
    if (kept > 0) trimmed.back() = lastByte;
    done = begin + length;
  }
  trimmed.append(bytes_, done).append({kLead, static_cast<char>(kJpegEndOfImage)});
  return trimmed;
}

}  // namespace telva
