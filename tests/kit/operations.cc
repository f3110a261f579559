/*
 * Holds a table of named calls into the imaging libraries, each wrapped to the same shape: two
 * image handles in, success out, result in the destination. Calls that make a new image or fill
 * separate planes go through helpers that bring their output back into the destination. Plane
 * results start zeroed, so bytes that a call leaves alone have a known value.
 */
#include "kit/operations.h"

#include <cstring>

namespace kit {
namespace {

constexpr int kW = kOperandSize.w;
constexpr int kH = kOperandSize.h;
constexpr int kColour[4] = {200, 150, 100, 255};
// A parallelogram: the top and bottom edges both run by (55, 4), so an affine map can meet all
// four corners.
constexpr double kSlanted[4][2] = {{5, 2}, {60, 6}, {66, 34}, {11, 30}};
// Here the top edge runs by (55, 4) and the bottom one by (30, 4), which takes a perspective map.
constexpr double kTapered[4][2] = {{5, 2}, {60, 6}, {50, 34}, {20, 30}};

// Owns the new image through a Picture, so it is released whether or not the copy succeeds. A null
// handle stops at the first operand, before its size is asked for. The destination takes on the
// size of the new image.
bool Take(DibHandle dst, DibHandle made) {
  const Picture result(made);
  return made && DibSetContent(dst, result.Width(), result.Height(), DibGetBits(made));
}

// Planes of a picture's size, on their way into the first bytes of an image.
struct Planes {
  // The planes take 2660 + 665 + 665 = 3990 bytes, which fit in the 70 * 38 * 4 = 10640 of a
  // 32-bit image of kOperandSize. The members are byte arrays, so there is no padding to copy. The
  // pointer that memcpy returns is not null and converts to true.
  bool Into(DibHandle dst) const { return std::memcpy(DibGetBits(dst), this, sizeof *this); }

  uint8_t y[kW * kH] = {};
  uint8_t u[kW * kH / 4] = {};
  uint8_t v[kW * kH / 4] = {};
};

constexpr PlaneDesc Frame(int w, int h) { return {nullptr, w, h, w, 8, 0, 0, w, h}; }

// Narrows nothing and shortens the frame: 50 x 38 becomes 70 x 28. The image's bytes serve as all
// three source planes with a pitch of 70, which leaves 20 bytes unused at the end of each luma
// row.
bool ResizeFrame(DibHandle dst, DibHandle src, int mode) {
  constexpr PlaneDesc kFrom = Frame(kW - 20, kH);
  constexpr PlaneDesc kTo = Frame(kW, kH - 10);
  const uint8_t* in = DibGetBits(src);
  Planes out;
  return YUVImageResizeYV12(&kFrom, in, in, in, kW, kW, kW, &kTo, out.y, out.u, out.v, kW, kW / 2, kW / 2,
                            mode, 0, nullptr, 0, nullptr, 0) &&
         out.Into(dst);
}

bool RotateFrame(DibHandle dst, DibHandle src) {
  constexpr PlaneDesc kFrom = Frame(kW, kH);
  // The sides are swapped, yet the areas are the same: 38 * 70 luma bytes and 19 * 35 for each
  // chroma plane, so the buffers fit exactly.
  constexpr PlaneDesc kTo = Frame(kH, kW);
  const uint8_t* in = DibGetBits(src);
  Planes out;
  return YUVImageRotateYV12(&kFrom, in, in, in, 0, 0, 0, &kTo, out.y, out.u, out.v, 0, 0, 0, 0, 90) &&
         out.Into(dst);
}

bool ToGray(DibHandle dst, DibHandle src) {
  Planes out;
  // Fills luma alone; the chroma that is copied along stays 0.
  return RGB32ToGrayEx(out.y, DibGetBits(src), kW, kH) && out.Into(dst);
}

bool RawToPlanes(DibHandle dst, DibHandle src) {
  Planes out;
  return RGBToYUV420Ex(out.y, kW, out.u, kW / 2, out.v, kW / 2, &DibGetInfo(src)->bmiHeader,
                       DibGetBits(src)) &&
         out.Into(dst);
}

// The way back writes straight into the image, so Into is not needed, and it runs only if the way
// there succeeded. Both functions passed as back must have the signature of YUV420ToRGB.
bool ThroughPlanes(DibHandle dst, DibHandle src, decltype(YUV420ToRGB) back) {
  Planes p;
  return RGBToYUV420(p.y, kW, p.u, kW / 2, p.v, kW / 2, src) && back(dst, p.y, kW, p.u, kW / 2, p.v, kW / 2);
}

// The text of the call becomes the operation's name, so a failure can say which arguments were
// used. The call has to name its operands dst and src, the lambda's parameters. It captures
// nothing, as it must to convert to a plain function pointer.
#define OPERATION(call)                                                                 \
  {                                                                                     \
#call, [](DibHandle dst, [[maybe_unused]] DibHandle src) -> bool { return (call); } \
  }

// An entry may change the size of dst, as the 20 x 10 crop does, so a caller should not assume
// kOperandSize after a run. Entries with a comma expression report true whatever happens, and need
// their second pair of parentheses to remain one macro argument.
const Operation kOperations[] = {
    OPERATION(RGBToHLS(dst, src)),
    OPERATION(HLSToRGB(dst, src)),
    OPERATION(RGBToHSV(dst, src)),
    OPERATION(HSVToRGB(dst, src)),
    OPERATION(Take(dst, RGBToGray(src))),
    OPERATION(Take(dst, ConvertImgTo32B(src))),
    OPERATION(ToGray(dst, src)),
    OPERATION(RawToPlanes(dst, src)),
    OPERATION(ThroughPlanes(dst, src, YUV420ToRGB)),
    OPERATION(ThroughPlanes(dst, src, YUV420ToARGB)),

    OPERATION(GammaCorrect(dst, src)),
    OPERATION(HistEqualization(dst, src)),
    OPERATION(HistogramStretch(dst, src)),
    OPERATION(WhiteBalance(dst, src, kColour)),
    OPERATION(AutoWhiteBalance(dst, src)),

    OPERATION(SmoothImage(dst, src, 0, 3)),
    OPERATION(SmoothImage(dst, src, 1, 1)),
    OPERATION(SmoothImage(dst, src, 1, 2)),
    OPERATION(SmoothImage(dst, src, 1, 9)),
    OPERATION(SmoothImage(dst, src, 2, 2)),
    OPERATION(SmoothImage(dst, src, 3, 2)),
    OPERATION(SmoothImage(dst, src, 4, 2)),
    OPERATION(SmoothImage(dst, src, 5, 2)),
    OPERATION(FilterSharpen(dst, src, 2)),
    OPERATION(BlurImage(dst, src, 3)),
    OPERATION(BlurImageEx(dst, src, 3)),
    OPERATION(DilateImage(dst, src, 3)),
    OPERATION(DilateImageI(dst, 3)),
    OPERATION(ErodeImage(dst, src, 1)),
    OPERATION(ErodeImage(dst, src, 3)),
    OPERATION(MorphImage(dst, src, 0)),
    OPERATION(MorphImage(dst, src, 1)),
    OPERATION(MorphImage(dst, src, 2)),
    OPERATION(MorphImage(dst, src, 3)),
    OPERATION(MorphImage(dst, src, 4)),
    OPERATION(MakeImageFrame(dst, src, kColour, 0)),
    OPERATION(MakeImageFrame(dst, src, kColour, 3)),

    OPERATION(ippResize(src, dst, 0)),
    OPERATION(ippResize(src, dst, 1)),
    OPERATION(Take(dst, ippResizeScale(src, 0.4, 1.7))),
    OPERATION(Take(dst, ippRotate(src, 90))),
    OPERATION(Take(dst, ippRotate(src, 33))),
    OPERATION(Take(dst, ippCropRect(src, 3, 4, 20, 10))),
    OPERATION(Take(dst, ippMirror(src, 2))),
    OPERATION(ippMirrorEx(dst, src, 2)),

    OPERATION(ImageGeometry(dst, src, 20, 3, -2, 0.8, 1.1)),
    OPERATION(ImageWarpAffineQuad(dst, src, kSlanted)),
    OPERATION(ImageWarpAffineQuadEx(dst, src, kSlanted, kSlanted)),
    OPERATION(ImageWarpPerspectQuad(dst, src, kTapered)),
    OPERATION(HarfMergeImage(dst, src, src)),
    OPERATION(ImageAlphaComp(dst, src, 5, -3)),
    OPERATION(ImageAlphaCompEx(dst, src, 5, -3, 1)),
    OPERATION(MakeBorder(dst, src, -1, -1, 0, 0)),

    OPERATION((DIChangeAlphaWithValue(DibGetBits(dst), &DibGetInfo(dst)->bmiHeader, 7), true)),
    OPERATION((DIMakeBlackOnTransPixel(dst, src), true)),
    OPERATION(DIChangeContent(dst, kH, kW, DibGetBits(src))),

    OPERATION(ResizeFrame(dst, src, 0)),
    OPERATION(ResizeFrame(dst, src, 1)),
    OPERATION(ResizeFrame(dst, src, 3)),
    OPERATION(RotateFrame(dst, src)),
};

}  // namespace

// The table has static storage, so the span stays valid while tests run.
std::span<const Operation> Operations() { return kOperations; }

}  // namespace kit
