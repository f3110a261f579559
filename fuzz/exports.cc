// One call of a pixel or YV12 export, with hostile arguments, on any processor path that the machine has.
#include <array>

#include "arguments.h"
#include "ipp/cpu.h"
#include "platform/ipp.h"

using telva::ipp::Isa;

namespace {

constexpr auto kRead = Arguments::kRead;
constexpr auto kWritten = Arguments::kWritten;
constexpr int kWidestRadius = 140;  // Past the size at which sums outgrow 16 bits.
// Margin cuts ordinary draws to this, but lets 2048 or more through to try sizes that no memory
// can hold.
constexpr int kWidestDilation = 12;

// What the library is told the processor can do. It is set anew for each input, before ippInit.
Isa chosenIsa = Isa::kSsse3;

// Turns a returned image into the 0 or 1 that the other calls give. The owner takes the image
// over, so it is released on return, and null counts as a failure. An image that is not 32-bit
// aborts the run.
int Made(DibHandle image) {
  const telva::OwnedDib owner(image);
  Require(!image || DibGetBitCount(image) == 32);
  return image != nullptr;
}

// Usually 1 to kLongestSide, but IntOr may swap in zero, a negative number or one near the limits
// of int.
int Side(Arguments& a) { return a.IntOr(a.Between(1, Arguments::kLongestSide)); }

// Half of them are parallelograms, as an affine warp wants.
auto Quadrangle(Arguments& a) {
  std::array<double, 8> v{};
  for (double& value : v) value = a.Position();
  if (a.Between(0, 1)) {
    // The fourth corner is the first plus the third minus the second. Corners (0, 0), (4, 0) and
    // (5, 3) give (1, 3).
    v[6] = v[0] + v[4] - v[2];
    v[7] = v[1] + v[5] - v[3];
  }
  return reinterpret_cast<const double(*)[2]>(a.Array({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}));
}

// The fields not set here stay zero. A bit count other than 32 does not mark the arguments as bad,
// so the call may then succeed or fail.
BITMAPINFOHEADER Header(Arguments& a) {
  BITMAPINFOHEADER header{};
  header.biWidth = Side(a);
  header.biHeight = Side(a);
  header.biBitCount = static_cast<uint16_t>(a.IntOr(32));
  return header;
}

// Rows of four bytes a pixel with no padding. The width is 64-bit so that 4 * width cannot
// overflow, even for INT_MAX.
uint8_t* PackedPixels(Arguments& a, Arguments::Access access, int64_t width, int height) {
  return a.LimitedRows(access, 4 * width, height, 4 * width);
}

struct Plane {
  uint8_t* data;
  int pitch;
};

// Ordinarily up to three bytes of padding. The width is capped first, so that adding 3 cannot
// overflow an int.
int Pitch(Arguments& a, int width) { return a.IntOr(std::min(width, INT_MAX - 3) + a.Between(0, 3)); }

// One plane of full size and two of half the width and height, rounded down: 5 x 3 gives 2 x 1. A
// side of 1 gives 0, for which Rows makes an empty buffer or null. The braces fix the order of the
// draws.
std::array<Plane, 3> Planes420(Arguments& a, Arguments::Access access, int width, int height) {
  const auto plane = [&](int divisor) {
    const int pitch = Pitch(a, width / divisor);
    return Plane{a.Rows(access, width / divisor, height / divisor, pitch), pitch};
  };
  return {plane(1), plane(2), plane(2)};
}

int ToPlanes(Arguments& a) {
  DibHandle src = a.Source();
  const auto [y, u, v] = Planes420(a, kWritten, DibGetWidth(src), DibGetHeight(src));
  return RGBToYUV420(y.data, y.pitch, u.data, u.pitch, v.data, v.pitch, src);
}

// The planes and pixels are sized from this local header, which stays valid even if Array hands
// the call a null one.
int RawToPlanes(Arguments& a) {
  const BITMAPINFOHEADER header = Header(a);
  const auto [y, u, v] = Planes420(a, kWritten, header.biWidth, header.biHeight);
  return RGBToYUV420Ex(y.data, y.pitch, u.data, u.pitch, v.data, v.pitch, a.Array({header}),
                       PackedPixels(a, kRead, header.biWidth, header.biHeight));
}

// The destination is drawn first because the planes take their size from it. They are drawn as
// read-only, so the final check notices a conversion that writes to them.
template <auto convert>
int FromPlanes(Arguments& a) {
  DibHandle dst = a.Destination();
  const auto [y, u, v] = Planes420(a, kRead, DibGetWidth(dst), DibGetHeight(dst));
  return convert(dst, y.data, y.pitch, u.data, u.pitch, v.data, v.pitch);
}

// The planes are sized from the description's values even when desc itself is null.
struct Frame {
  const PlaneDesc* desc;
  Plane y, u, v, fourth;
};

// The ordinary rectangle lies inside the image: with width 100 and x = 30, w is 0 to 70. IntOr may
// then replace any one of the numbers, so the call can meet a single bad value among good ones.
Frame MakeFrame(Arguments& a, Arguments::Access access, bool packed) {
  const int width = a.Between(1, Arguments::kLongestSide);
  const int height = a.Between(1, Arguments::kLongestSide);
  const int x = a.Between(0, 1) * a.Between(0, width - 1);
  const int y = a.Between(0, 1) * a.Between(0, height - 1);
  const PlaneDesc desc{.data = nullptr,
                       .width = a.IntOr(width),
                       .height = a.IntOr(height),
                       .pitch = a.IntOr(0),
                       .bitCount = a.IntOr(0),
                       .x = a.IntOr(x),
                       .y = a.IntOr(y),
                       .w = a.IntOr(width - x - a.Between(0, 1) * a.Between(0, width - x)),
                       .h = a.IntOr(height - y - a.Between(0, 1) * a.Between(0, height - y))};
  // Buffers follow the numbers in desc, hostile or not, so they match what the call is told. If
  // packed is set, the rows lie end to end although the drawn pitch is still passed on, and a call
  // that stepped by a wider pitch would leave the buffer.
  const auto plane = [&](int divisor) {
    const int rowBytes = desc.width / divisor;
    const int pitch = Pitch(a, rowBytes);
    return Plane{a.LimitedRows(access, rowBytes, desc.height / divisor, packed ? rowBytes : pitch), pitch};
  };
  return {a.Array({desc}), plane(1), plane(2), plane(2), plane(1)};
}

// A mode or an angle that they do not know succeeds whatever the planes, so neither has to fail.
int ResizeFrame(Arguments& a) {
  const Frame s = MakeFrame(a, kRead, false);
  const Frame d = MakeFrame(a, kWritten, false);
  // This has to follow both frames, as it clears what they recorded. The sources are still checked
  // for changes.
  a.Excuse();
  return YUVImageResizeYV12(s.desc, s.y.data, s.u.data, s.v.data, s.y.pitch, s.u.pitch, s.v.pitch, d.desc,
                            d.y.data, d.u.data, d.v.data, d.y.pitch, d.u.pitch, d.v.pitch, a.Choice(4),
                            a.IntOr(90 * a.Between(0, 3)), s.fourth.data, s.fourth.pitch, d.fourth.data,
                            d.fourth.pitch);
}

int RotateFrame(Arguments& a) {
  const Frame s = MakeFrame(a, kRead, true);
  const Frame d = MakeFrame(a, kWritten, true);
  a.Excuse();
  return YUVImageRotateYV12(s.desc, s.y.data, s.u.data, s.v.data, s.y.pitch, s.u.pitch, s.v.pitch, d.desc,
                            d.y.data, d.u.data, d.v.data, d.y.pitch, d.u.pitch, d.v.pitch, a.Choice(4),
                            a.IntOr(90 + 180 * a.Between(0, 1)));
}

// The source may be a handle that was already drawn as the destination, so this also covers calls
// that work in place. Such an image counts as written and is not compared afterwards.
template <auto operation>
int TwoImages(Arguments& a) {
  return operation(a.Destination(), a.Source());
}

// Clang evaluates arguments from left to right, so an input always means the same call.
int (*const kCalls[])(Arguments&) = {
    TwoImages<RGBToHLS>,
    TwoImages<HLSToRGB>,
    TwoImages<RGBToHSV>,
    TwoImages<HSVToRGB>,
    TwoImages<GammaCorrect>,
    TwoImages<HistEqualization>,
    TwoImages<HistogramStretch>,
    TwoImages<AutoWhiteBalance>,
    [](Arguments& a) {
      return WhiteBalance(a.Destination(), a.Source(), a.Array({a.Int(), a.Int(), a.Int()}));
    },
    [](Arguments& a) { return Made(RGBToGray(a.Source())); },
    [](Arguments& a) { return Made(ConvertImgTo32B(a.Handle(kRead))); },
    [](Arguments& a) {
      // Each side is drawn once and shared, so both buffers describe the same image: one byte a
      // pixel for the output and four for the input.
      const int w = Side(a);
      const int h = Side(a);
      return RGB32ToGrayEx(a.LimitedRows(kWritten, w, h, w), PackedPixels(a, kRead, w, h), w, h);
    },

    [](Arguments& a) {
      const int kind = a.Choice(6);
      // For these kinds the last argument is a number of passes, which is kept to a few to save
      // time. For the others, including kinds out of range, it is a margin.
      const bool repeats = kind >= 2 && kind <= 5;
      return SmoothImage(a.Destination(), a.Source(), kind, repeats ? a.Passes() : a.Margin(kWidestRadius));
    },
    [](Arguments& a) { return FilterSharpen(a.Destination(), a.Source(), a.Passes()); },
    [](Arguments& a) { return BlurImage(a.Handle(kWritten), a.Source(), a.Margin(kWidestRadius)); },
    [](Arguments& a) { return BlurImageEx(a.Handle(kWritten), a.Source(), a.Margin(kWidestRadius)); },
    [](Arguments& a) { return DilateImage(a.Handle(kWritten), a.Source(), a.Margin(kWidestDilation)); },
    [](Arguments& a) { return DilateImageI(a.Destination(), a.Choice(4)); },
    [](Arguments& a) { return ErodeImage(a.Destination(), a.Source(), a.Choice(4)); },
    [](Arguments& a) { return MorphImage(a.Destination(), a.Source(), a.Choice(5)); },
    [](Arguments& a) {
      return MakeImageFrame(a.Handle(kWritten), a.Source(), a.Array({a.Int(), a.Int(), a.Int(), a.Int()}),
                            a.Margin(kWidestRadius));
    },

    [](Arguments& a) { return ippResize(a.Source(), a.Destination(), a.Choice(2)); },
    [](Arguments& a) { return Made(ippResizeScale(a.Source(), a.Factor(), a.Factor())); },
    [](Arguments& a) { return Made(ippRotate(a.Source(), a.Angle())); },
    [](Arguments& a) { return Made(ippCropRect(a.Source(), a.Int(), a.Int(), a.Int(), a.Int())); },
    [](Arguments& a) { return Made(ippMirror(a.Source(), a.Choice(3))); },
    [](Arguments& a) { return ippMirrorEx(a.Destination(), a.Source(), a.Choice(3)); },

    [](Arguments& a) {
      return ImageGeometry(a.Destination(), a.Source(), a.Angle(), a.Position(), a.Position(), a.Factor(),
                           a.Factor());
    },
    [](Arguments& a) { return ImageWarpAffineQuad(a.Destination(), a.Source(), Quadrangle(a)); },
    [](Arguments& a) {
      return ImageWarpAffineQuadEx(a.Destination(), a.Source(), Quadrangle(a), Quadrangle(a));
    },
    [](Arguments& a) { return ImageWarpPerspectQuad(a.Destination(), a.Source(), Quadrangle(a)); },
    [](Arguments& a) { return HarfMergeImage(a.Destination(), a.Source(), a.Source()); },
    [](Arguments& a) { return ImageAlphaComp(a.Destination(), a.Source(), a.Int(), a.Int()); },
    [](Arguments& a) {
      return ImageAlphaCompEx(a.Destination(), a.Source(), a.Int(), a.Int(), a.Choice(12));
    },
    [](Arguments& a) {
      // Makes -1 as likely as an ordinary offset, which would seldom hit it by chance.
      const auto side = [&] { return a.Between(0, 1) ? a.Int() : -1; };
      return MakeBorder(a.Destination(), a.Source(), side(), side(), a.Int(), a.Int());
    },

    [](Arguments& a) {
      const BITMAPINFOHEADER header = Header(a);
      DIChangeAlphaWithValue(PackedPixels(a, kWritten, header.biWidth, header.biHeight), a.Array({header}),
                             static_cast<uint8_t>(a.Int()));
      // No result is taken from the call, so 0 satisfies the check on it even with bad arguments.
      // The comparison of the sources still applies.
      return 0;
    },
    [](Arguments& a) {
      DIMakeBlackOnTransPixel(a.Destination(), a.Source());
      return 0;
    },
    [](Arguments& a) {
      const int w = Side(a);
      const int h = Side(a);
      return DIChangeContent(a.Handle(kWritten), w, h, PackedPixels(a, kRead, w, h));
    },
    [](Arguments& a) { return DIReset(a.Handle(kWritten)); },

    ToPlanes,
    RawToPlanes,
    FromPlanes<YUV420ToRGB>,
    FromPlanes<YUV420ToARGB>,
    ResizeFrame,
    RotateFrame,
};

}  // namespace

extern "C" Isa __real_DetectIsa();
// The linker's wrap option sends the library's calls here, and __real_DetectIsa reaches the true
// detection. That lets one machine run the paths of lesser processors too.
extern "C" Isa __wrap_DetectIsa() { return chosenIsa; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Isa best = __real_DetectIsa();
  Arguments arguments(data, size);
  // The minimum keeps the choice within what the machine can run, which relies on Isa being
  // ordered from least to most capable. It comes before ippInit, so that setup sees this input's
  // choice.
  chosenIsa = std::min(best, static_cast<Isa>(arguments.Between(0, static_cast<int>(Isa::kAvx512))));
  ippInit();

  const int result = kCalls[arguments.Between(0, static_cast<int>(std::size(kCalls)) - 1)](arguments);
  // A call may refuse any arguments, since other numbers can be unfit without being recorded.
  // Success is accepted only if no null or unfit image was handed out, and a result other than 0
  // or 1 aborts.
  Require(result == 0 || (result == 1 && !arguments.AreBad()));
  Require(arguments.SourcesAreWhole());
  return 0;
}
