// Images as values, for stating results as plain formulas. Rows count as they lie in memory.
#pragma once

#include <TelvaRaster.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "kit/guard_pages.h"

namespace kit {

using Pixel = std::array<uint8_t, 4>;

struct Size {
  int w;
  int h;

  bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, Size size);

// From 1 x 1 up, with widths around each vector size.
inline constexpr Size kSizes[] = {{1, 1},  {1, 6},  {2, 2},  {3, 3},  {4, 1},  {5, 7},  {7, 4},
                                  {8, 3},  {9, 5},  {15, 2}, {16, 4}, {17, 6}, {18, 3}, {31, 5},
                                  {32, 2}, {33, 9}, {63, 3}, {64, 4}, {65, 5}, {66, 3}, {131, 18}};

// Rounds to the nearest, and saturates.
uint8_t ToByte(double value);

class Picture {
 public:
  // Takes over a handle, which may be null.
  explicit Picture(DibHandle handle) : handle_(handle) {}
  Picture(Size size, Pixel fill = {});
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  ~Picture() { DibDestroy(handle_); }

  static Picture Empty() { return Picture(DibCreate()); }
  static Picture WithDepth(Size size, int bits);
  static Picture Noise(Size size, unsigned seed = 1);
  static Picture FromPixels(Size size, const std::function<Pixel(int x, int y)>& pixel);
  static Picture FromBytes(Size size, const std::function<int(int x, int y, int c)>& byte);

  operator DibHandle() const { return handle_; }
  Size Extent() const { return {DibGetWidth(handle_), DibGetHeight(handle_)}; }
  int Width() const { return DibGetWidth(handle_); }
  int Height() const { return DibGetHeight(handle_); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

  // Beyond the end of a row, x runs on into the next.
  Pixel& operator()(int x, int y) const;

  // Beyond its edges, the picture repeats them or is transparent black.
  Pixel Clamped(int x, int y) const;
  Pixel OrZero(int x, int y) const { return Contains(x, y) ? (*this)(x, y) : Pixel{}; }

  Picture Cropped(int x, int y, Size size) const;
  Picture With(const Picture& patch, int x = 0, int y = 0) const;

 private:
  DibHandle handle_;
};

testing::AssertionResult Matches(const Picture& actual, const Picture& expected, int tolerance = 0);

// Bytes in rows `pitch` apart, top row first. The last row has no padding, and ends at a guard page.
class Plane {
 public:
  explicit Plane(Size size, int padding = 0, uint8_t fill = 0xEE);
  Plane(std::initializer_list<std::initializer_list<int>> rows);
  static Plane Noise(Size size, int padding = 0, unsigned seed = 1);
  static Plane FromBytes(Size size, const std::function<int(int x, int y)>& byte);

  uint8_t* Data() const { return bytes_.get(); }
  int Pitch() const { return pitch_; }
  Size Extent() const { return size_; }
  uint8_t& operator()(int x, int y) const { return Data()[ptrdiff_t{y} * pitch_ + x]; }

 private:
  Size size_;
  int pitch_;
  std::unique_ptr<uint8_t, void (*)(void*)> bytes_;
};

testing::AssertionResult Matches(const Plane& actual, const Plane& expected, int tolerance = 0);

// What `call` writes to the log.
std::string LogOf(const std::function<void()>& call);

// Whether `call` gives 0 and logs nothing.
testing::AssertionResult FailsQuietly(const std::function<bool()>& call);

// Whether `call` gives 0 and logs exactly one line. `origin` is "file_function", without the line number.
testing::AssertionResult FailsWith(const std::string& origin, const std::string& message,
                                   const std::function<bool()>& call);

inline const std::string kSizeError = "ippStsSizeErr: Incorrect value for data size.";
inline const std::string kUnknownError = "ippStsErr: Unknown/unspecified error, -2.";

// Whether `call` fails quietly for a null handle, an empty one, and a 24-bit image of the given size.
testing::AssertionResult RefusesBadHandles(Size size, const std::function<bool(DibHandle)>& call);

// The same for either image of an operation, which must also leave the other one as it was.
testing::AssertionResult ChecksBothImages(const std::function<bool(DibHandle, DibHandle)>& call);

}  // namespace kit
