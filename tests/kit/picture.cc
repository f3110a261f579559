/*
 * Provides the images and planes that tests work on, and the checks they share. Pictures wrap a
 * library image handle and are addressed as packed four-byte pixels; planes own guarded memory, so
 * reading past their last byte faults. Expected results are built pixel by pixel from functions
 * and compared with a tolerance. Other checks run a call with stderr captured and judge its
 * success together with what it logged.
 */
#include "kit/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

namespace kit {
namespace {

// The standard fixes the sequence of mt19937, so a seed gives the same bytes on every platform.
void FillWithNoise(uint8_t* bytes, size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::generate_n(bytes, count, [&] { return static_cast<uint8_t>(random()); });
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Size size) { return out << size.w << " x " << size.h; }

// Halves round up, so 2.5 gives 3. Clamping comes before the cast, because converting a double
// outside the byte range is undefined.
uint8_t ToByte(double value) { return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)); }

Picture::Picture(Size size, Pixel fill) : handle_(DibCreate()) {
  DibAllocate(handle_, size.w, size.h, 32);
  // Filling in one run relies on 32-bit rows having no padding between them.
  std::fill_n(&(*this)(0, 0), ptrdiff_t{size.w} * size.h, fill);
}

Picture::Picture(const Picture& other) : handle_(DibCreate()) { *this = other; }

Picture& Picture::operator=(const Picture& other) {
  // The check for self-assignment keeps the library from being handed its own pixels as the
  // source.
  if (this != &other) DibSetContent(handle_, other.Width(), other.Height(), DibGetBits(other));
  return *this;
}

Picture Picture::WithDepth(Size size, int bits) {
  DibHandle handle = DibCreate();
  // The pixels are not filled here. Pixel access assumes four bytes each, so it does not suit an
  // image of another depth.
  DibAllocate(handle, size.w, size.h, bits);
  return Picture(handle);
}

Picture Picture::Noise(Size size, unsigned seed) {
  Picture picture(size);
  FillWithNoise(DibGetBits(picture), sizeof(Pixel) * size.w * size.h, seed);
  return picture;
}

Picture Picture::FromPixels(Size size, const std::function<Pixel(int, int)>& pixel) {
  Picture picture(size);
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) picture(x, y) = pixel(x, y);
  }
  return picture;
}

Picture Picture::FromBytes(Size size, const std::function<int(int, int, int)>& byte) {
  return FromPixels(size, [&](int x, int y) {
    Pixel pixel{};
    // Values outside 0 to 255 wrap; use ToByte in the function where they should saturate.
    for (int c = 0; c < 4; ++c) pixel[c] = static_cast<uint8_t>(byte(x, y, c));
    return pixel;
  });
}

// Gives a writable pixel even from a const picture, and does not check the coordinates.
Pixel& Picture::operator()(int x, int y) const {
  return reinterpret_cast<Pixel*>(DibGetBits(handle_))[ptrdiff_t{y} * Width() + x];
}

// Repeats the border outwards: (-2, 0) reads (0, 0).
Pixel Picture::Clamped(int x, int y) const {
  return (*this)(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
}

// The rectangle has to lie inside the picture, as the reads are unchecked.
Picture Picture::Cropped(int x, int y, Size size) const {
  return FromPixels(size, [&](int i, int j) { return (*this)(x + i, y + j); });
}

Picture Picture::With(const Picture& patch, int x, int y) const {
  return FromPixels(Extent(), [&](int i, int j) {
    // With the patch at (2, 0), pixel (3, 1) comes from patch pixel (1, 1). Parts of the patch
    // outside the picture are dropped.
    return patch.Contains(i - x, j - y) ? patch(i - x, j - y) : (*this)(i, j);
  });
}

AssertionResult Matches(const Picture& actual, const Picture& expected, int tolerance) {
  const Size size = expected.Extent();
  if (actual.Extent() != size)
    return AssertionFailure() << "The size is " << actual.Extent() << ", not " << size;

  const uint8_t* got = DibGetBits(actual);
  const uint8_t* wanted = DibGetBits(expected);
  for (int i = 0; i < 4 * size.w * size.h; ++i) {
    if (std::abs(got[i] - wanted[i]) <= tolerance) continue;
    // At a width of 10, i = 46 is byte 2 of pixel 11, which is reported as (1, 1). The unary plus
    // prints the bytes as numbers and not as characters.
    return AssertionFailure() << "In " << size << ", byte " << i % 4 << " of (" << i / 4 % size.w << ", "
                              << i / 4 / size.w << ") is " << +got[i] << ", not " << +wanted[i];
  }
  return AssertionSuccess();
}

Plane::Plane(Size size, int padding, uint8_t fill)
    : size_(size), pitch_(size.w + padding), bytes_(nullptr, FreeGuarded) {
  // The last row goes without padding, so that the guard page follows its last pixel: 21 x 15 with
  // a padding of 1 takes 22 * 15 - 1 = 329 bytes. An empty plane still gets one byte.
  const size_t count = std::max(pitch_ * size.h - padding, 1);
  bytes_.reset(AllocateGuarded(count, Guard::kBehind));
  std::memset(Data(), fill, count);
}

Plane::Plane(std::initializer_list<std::initializer_list<int>> rows)
    : Plane(Size{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())}) {
  uint8_t* next = Data();
  // Copying straight on needs rows of equal length and a pitch equal to the width.
  for (const auto& row : rows) next = std::copy(row.begin(), row.end(), next);
}

Plane Plane::Noise(Size size, int padding, unsigned seed) {
  Plane plane(size, padding);
  // Seeding by row makes the noise independent of the padding, which keeps its fill. Row 1000 of
  // one seed repeats row 0 of the next.
  for (int y = 0; y < size.h; ++y) FillWithNoise(&plane(0, y), size.w, seed * 1000 + y);
  return plane;
}

Plane Plane::FromBytes(Size size, const std::function<int(int, int)>& byte) {
  Plane plane(size);
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) plane(x, y) = static_cast<uint8_t>(byte(x, y));
  }
  return plane;
}

AssertionResult Matches(const Plane& actual, const Plane& expected, int tolerance) {
  const auto asPicture = [](const Plane& plane) {
    // The value goes into byte 0 and the other three are 0 on both sides. Padding is not compared.
    return Picture::FromPixels(plane.Extent(), [&](int x, int y) { return Pixel{plane(x, y)}; });
  };
  return Matches(asPicture(actual), asPicture(expected), tolerance);
}

std::string LogOf(const std::function<void()>& call) {
  // GoogleTest allows one stderr capture at a time, so calls to this cannot be nested.
  testing::internal::CaptureStderr();
  call();
  std::string log = testing::internal::GetCapturedStderr();
#ifdef _WIN32
  // The capture is read back in text mode, which drops the carriage return of each line.
  for (size_t at = 0; (at = log.find('\n', at)) != std::string::npos; at += 2) log.insert(at, "\r");
#endif
  return log;
}

AssertionResult FailsQuietly(const std::function<bool()>& call) {
  bool succeeded = false;
  const std::string log = LogOf([&] { succeeded = call(); });
  if (succeeded) return AssertionFailure() << "The call succeeded.";
  return log.empty() ? AssertionSuccess() : AssertionFailure() << "The call logged " << log;
}

AssertionResult FailsWith(const std::string& origin, const std::string& message,
                          const std::function<bool()>& call) {
  bool succeeded = false;
  const std::string log = LogOf([&] { succeeded = call(); });
  if (succeeded) return AssertionFailure() << "The call succeeded.";

  const size_t split = origin.find('_');
  // The line number is taken from the log itself, so tests need not know it: for origin A_B, the
  // log A(12)_B()_ gives 12. The origin must contain an underscore, or substr below throws.
  const int line = log.size() > split ? std::atoi(log.c_str() + split + 1) : 0;
  const std::string expected = origin.substr(0, split) + "(" + std::to_string(line) + ")" +
                               origin.substr(split) + "()_" + message + "\r\n";
  return line > 0 && log == expected ? AssertionSuccess() : AssertionFailure() << "The log is: " << log;
}

AssertionResult RefusesBadHandles(Size size, const std::function<bool(DibHandle)>& call) {
  const Picture empty = Picture::Empty();
  const Picture shallow = Picture::WithDepth(size, 24);
  // Tries a null handle, an image without content and one of 24 bits; each must fail without
  // logging.
  for (DibHandle bad : std::initializer_list<DibHandle>{nullptr, empty, shallow}) {
    AssertionResult result = FailsQuietly([&] { return call(bad); });
    if (!result) return result << " The image had " << DibGetBitCount(bad) << " bits.";
  }
  return AssertionSuccess();
}

AssertionResult ChecksBothImages(const std::function<bool(DibHandle, DibHandle)>& call) {
  const Size size{6, 5};
  const Picture good = Picture::Noise(size);
  AssertionResult result =
      RefusesBadHandles(size, [&](DibHandle bad) { return call(good, bad) || call(bad, good); });
  // The same default seed rebuilds the original noise, which shows that the good image was left
  // unchanged in both roles.
  return result ? Matches(good, Picture::Noise(size)) : result;
}

}  // namespace kit
