// An example host: shows the library's operations side by side in one PNG.
//
//   contact_sheet <result.png> [<picture>]
#include <TelvaRaster.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sample.h"
#include "sheet.h"

namespace {

Image Blank() { return {kWidth, kHeight}; }

// The picture behind a veil of one colour, whose alpha says how dense it is.
Image Veiled(const Image& src, Colour veil) {
  // The blend writes into its first argument, so it is given a copy.
  Image picture = src.Copy();
  Check(ImageAlphaComp(picture, Image(kWidth, kHeight, veil), 0, 0));
  return picture;
}

void AddFilters(Sheet& sheet, const Image& src) {
  sheet.Add("SmoothImage 0 box", src, [&](DibHandle dst) { return SmoothImage(dst, src, 0, 3); });
  sheet.Add("SmoothImage 1 median", src, [&](DibHandle dst) { return SmoothImage(dst, src, 1, 3); });
  sheet.Add("SmoothImage 2 across", src, [&](DibHandle dst) { return SmoothImage(dst, src, 2, 2); });
  sheet.Add("SmoothImage 3 down", src, [&](DibHandle dst) { return SmoothImage(dst, src, 3, 2); });
  sheet.Add("SmoothImage 4 cross", src, [&](DibHandle dst) { return SmoothImage(dst, src, 4, 2); });
  sheet.Add("SmoothImage 5 Gauss", src, [&](DibHandle dst) { return SmoothImage(dst, src, 5, 3); });
  sheet.Add("FilterSharpen", src, [&](DibHandle dst) { return FilterSharpen(dst, src, 2); });
  sheet.Add("BlurImage", src, [&](DibHandle dst) { return BlurImage(dst, src, 6); });
  sheet.Add("BlurImageEx", src, [&](DibHandle dst) { return BlurImageEx(dst, src, 6); });
}

void AddMorphology(Sheet& sheet, const Image& src) {
  sheet.Add("DilateImage", src, [&](DibHandle dst) { return DilateImage(dst, src, 2); });
  // This export has no source argument, so it works on what the destination already holds.
  sheet.Add("DilateImageI", src, [&](DibHandle dst) { return DilateImageI(dst, 2); });
  sheet.Add("ErodeImage", src, [&](DibHandle dst) { return ErodeImage(dst, src, 2); });
  int op = 0;
  // The names stand in the order of the operation numbers, which op counts along from 0.
  for (const char* name : {"opening", "closing", "gradient", "dilation", "erosion"}) {
    sheet.Add("MorphImage " + std::to_string(op) + " " + name, src,
              [&](DibHandle dst) { return MorphImage(dst, src, op); });
    // The callback holds op by reference, so Add has to run it before this step; a callback run
    // later would see a higher number.
    ++op;
  }
}

void AddTone(Sheet& sheet, const Image& src) {
  // The alpha 0x99 is 153 of 255, or 60%, and the veil's gray is 112. An opaque level v becomes
  // about 0.4 * v + 67, which squeezes 0 to 255 into 67 to 169 and leaves the next two cells some
  // contrast to recover.
  const Image dull = Veiled(src, 0x99707070);
  sheet.Add("a dull source", dull);
  sheet.Add("HistogramStretch", src, [&](DibHandle dst) { return HistogramStretch(dst, dull); });
  sheet.Add("HistEqualization", src, [&](DibHandle dst) { return HistEqualization(dst, dull); });

  const Image tinted = Veiled(src, 0x30FF9000);
  // What white becomes under the tint, blue first. The veil's alpha is 48 of 255, so blue keeps
  // 255 * 207 / 255 = 207, green gets 207 + 144 * 48 / 255 = 234, and red stays 255.
  const int tintedWhite[] = {207, 234, 255};
  sheet.Add("a tinted source", tinted);
  sheet.Add("WhiteBalance", src, [&](DibHandle dst) { return WhiteBalance(dst, tinted, tintedWhite); });
  sheet.Add("AutoWhiteBalance", src, [&](DibHandle dst) { return AutoWhiteBalance(dst, tinted); });
  sheet.Add("GammaCorrect", src, [&](DibHandle dst) { return GammaCorrect(dst, src); });
}

void AddColourSpaces(Sheet& sheet, const Image& src) {
  sheet.Add("RGBToHLS", src, [&](DibHandle dst) { return RGBToHLS(dst, src); });
  // The second conversion works in place on the result of the first, and is skipped if that one
  // fails.
  sheet.Add("and HLSToRGB", src, [&](DibHandle dst) { return RGBToHLS(dst, src) && HLSToRGB(dst, dst); });
  sheet.Add("RGBToHSV", src, [&](DibHandle dst) { return RGBToHSV(dst, src); });
  sheet.Add("and HSVToRGB", src, [&](DibHandle dst) { return RGBToHSV(dst, src) && HSVToRGB(dst, dst); });
  sheet.Add("RGBToGray", Image(RGBToGray(src)));
}

void AddGeometry(Sheet& sheet, const Image& src) {
  // ippResize takes the source before the destination, unlike the filters above. This cell and the
  // next differ only in the last argument.
  sheet.Add("ippResize 0 stretch", Image(80, kHeight), [&](DibHandle dst) { return ippResize(src, dst, 0); });
  sheet.Add("ippResize 1 letterbox", Image(80, kHeight),
            [&](DibHandle dst) { return ippResize(src, dst, 1); });
  sheet.Add("ippResizeScale", Image(ippResizeScale(src, 1, 0.5)));
  sheet.Add("ippCropRect at 0 0", Image(ippCropRect(src, 0, 0, 100, 80)));
  sheet.Add("ippRotate 20", Image(ippRotate(src, 20)));
  sheet.Add("ippRotate 90", Image(ippRotate(src, 90)));
  sheet.Add("ippMirror 0", Image(ippMirror(src, 0)));
  sheet.Add("ippMirror 1", Image(ippMirror(src, 1)));
  sheet.Add("ippMirrorEx 2", src, [&](DibHandle dst) { return ippMirrorEx(dst, src, 2); });
}

void AddWarps(Sheet& sheet, const Image& src, const Image& balloon) {
  // Corners run from the bottom left, counter-clockwise, and y counts upwards.
  const double slanted[4][2] = {{5, 10}, {120, 20}, {155, 110}, {40, 100}};
  // The left side is 110 high and the right one 55, so the right edge looks twice as far away.
  // Such a shape is no parallelogram and needs a perspective warp.
  const double receding[4][2] = {{5, 5}, {150, 35}, {150, 90}, {5, 115}};
  const double house[4][2] = {{80, 15}, {150, 15}, {150, 80}, {80, 80}};
  // A warp does not touch the pixels outside the warped picture, so these cells start from a blank
  // image and not from the source.
  sheet.Add("ImageGeometry 20", Blank(),
            [&](DibHandle dst) { return ImageGeometry(dst, src, 20, 0, 0, 0.7, 0.7); });
  // An affine map turns a rectangle into a parallelogram, and this quad is one: its fourth corner
  // is the first plus the third minus the second, 5 + 155 - 120 = 40 and 10 + 110 - 20 = 100.
  sheet.Add("ImageWarpAffineQuad", Blank(),
            [&](DibHandle dst) { return ImageWarpAffineQuad(dst, src, slanted); });
  sheet.Add("ImageWarpAffineQuadEx", Blank(),
            [&](DibHandle dst) { return ImageWarpAffineQuadEx(dst, src, slanted, house); });
  sheet.Add("ImageWarpPerspectQuad", Blank(),
            [&](DibHandle dst) { return ImageWarpPerspectQuad(dst, src, receding); });
  sheet.Add("HarfMergeImage", Blank(), [&](DibHandle dst) { return HarfMergeImage(dst, src, balloon); });
}

void AddComposition(Sheet& sheet, const Image& src, const Image& balloon) {
  constexpr int kLeft = 40;
  constexpr int kTop = 4;
  // The cells with a balloon blend it onto what the destination holds, with its corner at kLeft
  // and kTop.
  sheet.Add("ImageAlphaComp", src, [&](DibHandle dst) { return ImageAlphaComp(dst, balloon, kLeft, kTop); });
  sheet.Add("ImageAlphaCompEx 1 in", src,
            [&](DibHandle dst) { return ImageAlphaCompEx(dst, balloon, kLeft, kTop, 1); });
  sheet.Add("ImageAlphaCompEx 2 out", src,
            [&](DibHandle dst) { return ImageAlphaCompEx(dst, balloon, kLeft, kTop, 2); });
  sheet.Add("ImageAlphaCompEx 5 plus", src,
            [&](DibHandle dst) { return ImageAlphaCompEx(dst, balloon, kLeft, kTop, 5); });

  constexpr int kFrame = 6;
  // The channels run blue, green, red, alpha.
  const int blue[] = {200, 90, 20, 255};
  sheet.Add("MakeImageFrame", balloon, [&](DibHandle dst) {
    // The order matters: the frame is made first, then the balloon is blended over it, 6 pixels in
    // from both sides of the corner.
    return MakeImageFrame(dst, balloon, blue, kFrame) && ImageAlphaComp(dst, balloon, kFrame, kFrame);
  });
  const Image middle(ippCropRect(src, 90, 22, 60, 58));
  sheet.Add("MakeBorder", Blank(), [&](DibHandle dst) { return MakeBorder(dst, middle, -1, -1, 30, 50); });
}

// A 4:2:0 frame with packed planes.
struct Frame {
  // Both sides must be even, or the chroma planes would not hold half by height / 2 samples. For
  // 160 by 120, y has 19200 bytes and u and v have 4800 each, which is 80 by 60. The last four
  // values of the description select the whole frame.
  Frame(int width, int height)
      : desc{nullptr, width, height, width, 8, 0, 0, width, height},
        pitch(width),
        half(width / 2),
        y(static_cast<size_t>(width) * height),
        u(y.size() / 4),
        v(y.size() / 4) {}

  Image ToImage() const {
    Image image(desc.width, desc.height);
    Check(YUV420ToRGB(image, y.data(), pitch, u.data(), half, v.data(), half));
    return image;
  }

  PlaneDesc desc;
  int pitch, half;
  // u and v take their size from y, so y has to be declared, and thus built, before them.
  std::vector<uint8_t> y, u, v;
};

Frame Resized(const Frame& from, int mode) {
  Frame to(kWidth, kHeight);
  // The V plane goes before the U plane on both sides, so each lands in its own counterpart.
  // Changing the order on one side alone would exchange the two chroma planes.
  Check(YUVImageResizeYV12(&from.desc, from.y.data(), from.v.data(), from.u.data(), from.pitch, from.half,
                           from.half, &to.desc, to.y.data(), to.v.data(), to.u.data(), to.pitch, to.half,
                           to.half, mode, 0, nullptr, 0, nullptr, 0));
  return to;
}

Frame Turned(const Frame& from, int angle) {
  // The exchanged sides fit quarter turns only; half a turn would need a frame of the original
  // shape.
  Frame to(from.desc.height, from.desc.width);
  Check(YUVImageRotateYV12(&from.desc, from.y.data(), from.v.data(), from.u.data(), from.pitch, from.half,
                           from.half, &to.desc, to.y.data(), to.v.data(), to.u.data(), to.pitch, to.half,
                           to.half, 0, angle));
  return to;
}

void AddVideo(Sheet& sheet, const Image& src) {
  Frame f(kWidth, kHeight);
  // This export gets the bitmap header and the pixels separately, where RGBToYUV420 below takes
  // the handle.
  Check(RGBToYUV420Ex(f.y.data(), f.pitch, f.u.data(), f.half, f.v.data(), f.half,
                      &DibGetInfo(src)->bmiHeader, DibGetBits(src)));
  sheet.Add("RGBToYUV420Ex YUV420ToARGB", Blank(), [&](DibHandle dst) {
    return YUV420ToARGB(dst, f.y.data(), f.pitch, f.u.data(), f.half, f.v.data(), f.half);
  });
  // Fills the same planes again. The callback above reads them by reference, so it must have run
  // by now, or its cell would show this conversion instead.
  Check(RGBToYUV420(f.y.data(), f.pitch, f.u.data(), f.half, f.v.data(), f.half, src));
  sheet.Add("RGBToYUV420 YUV420ToRGB", f.ToImage());
  sheet.Add("YUVImageRotateYV12 90", Turned(f, 90).ToImage());

  // From here on the description selects a part of 56 by 42 pixels, which the resizes enlarge to a
  // full frame. Even offsets start it on a whole chroma sample, 44 across and 27 down. The
  // rotation comes earlier because it reads the same description and is meant to see the whole
  // frame.
  f.desc.x = 88;
  f.desc.y = 54;
  f.desc.w = 56;
  f.desc.h = 42;
  sheet.Add("YUVImageResizeYV12 nearest", Resized(f, 1).ToImage());
  sheet.Add("YUVImageResizeYV12 cubic", Resized(f, 3).ToImage());
}

// Makes an 8-bit image of the gray values, and gives it a sepia palette.
void AddDepths(Sheet& sheet, const Image& src) {
  const Image indexed(DibCreate());
  Check(DibAllocate(indexed, kWidth, kHeight, 8));
  Check(RGB32ToGrayEx(DibGetBits(indexed), DibGetBits(src), kWidth, kHeight));

  // In a packed bitmap the palette follows the header directly, so the header's address plus one
  // header is its first entry. The cast removes const because DibGetInfo gives read-only access.
  auto* palette =
      reinterpret_cast<Colour*>(const_cast<BITMAPINFOHEADER*>(&DibGetInfo(indexed)->bmiHeader) + 1);
  // An 8-bit image can refer to 256 entries. Multiplication and division bind before the shifts,
  // and those before the |, so level 200 becomes red 200, green 175 and blue 133, with the top
  // byte left at 0.
  for (Colour level = 0; level < 256; ++level)
    palette[level] = level << 16 | level * 7 / 8 << 8 | level * 2 / 3;
  sheet.Add("ConvertImgTo32B of 8 bits", Image(ConvertImgTo32B(indexed)));
}

void AddDirectEdits(Sheet& sheet, const Image& src, const Image& balloon) {
  const Image faded = src.Copy();
  // Edits the pixels it is given, hence the copy of the source.
  DIChangeAlphaWithValue(DibGetBits(faded), &DibGetInfo(faded)->bmiHeader, 128);
  sheet.Add("DIChangeAlphaWithValue", faded);

  const Image stencil = Blank();
  const Image masked = src.Copy();
  // Fits the balloon into an image of the same size as the masked one, so that the two match pixel
  // for pixel.
  Check(ippResize(balloon, stencil, 1));
  DIMakeBlackOnTransPixel(masked, stencil);
  sheet.Add("DIMakeBlackOnTransPixel", masked);

  sheet.Add("DIChangeContent", src, [&](DibHandle dst) {
    return DIChangeContent(dst, balloon.Width(), balloon.Height(), DibGetBits(balloon));
  });
  // DIReset needs nothing but the destination, so it serves as the callback itself.
  sheet.Add("DIReset to one pixel", src, DIReset);
}

Image ContactSheet(const Image& src) {
  const Image balloon = DrawBalloon();
  Sheet sheet;
  sheet.Add("the source", src);
  AddFilters(sheet, src);
  AddMorphology(sheet, src);
  AddTone(sheet, src);
  AddColourSpaces(sheet, src);
  AddGeometry(sheet, src);
  AddWarps(sheet, src, balloon);
  AddComposition(sheet, src, balloon);
  AddVideo(sheet, src);
  AddDepths(sheet, src);
  AddDirectEdits(sheet, src, balloon);
  return sheet.Compose();
}

// The library's paths are UTF-16 on Windows and code points on Linux, whatever the locale.
std::wstring Wide(const std::filesystem::path& path) {
  // With 16-bit wchar_t a character beyond the basic plane takes two elements. Otherwise one
  // element holds a whole code point, so the UTF-32 text can be copied across element by element.
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) return path.wstring();
  const std::u32string text = path.u32string();
  return {text.begin(), text.end()};
}

// The try block spans the whole function, so an exception from loading, drawing or saving ends as
// one message and a failing exit code.
int Run(const std::vector<std::filesystem::path>& arguments) try {
  if (arguments.empty() || arguments.size() > 2) {
    std::fputs("Usage: contact_sheet <result.png> [<picture>]\n", stderr);
    return EXIT_FAILURE;
  }
  const Image sheet =
      ContactSheet(arguments.size() == 2 ? LoadPicture(Wide(arguments[1]).c_str()) : DrawLandscape());
  // The format is fixed here as PNG, whatever extension the path has.
  if (!DibSaveFile(sheet, Wide(arguments[0]).c_str(), L"image/png")) {
    throw std::runtime_error("the result cannot be written");
  }
  // The text is UTF-8 in char8_t, which printf cannot take, so the next line views the same bytes
  // as char.
  const std::u8string place = std::filesystem::absolute(arguments[0]).u8string();
  std::printf("The contact sheet is at %s\n", reinterpret_cast<const char*>(place.c_str()));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "contact_sheet: %s.\n", error.what());
  return EXIT_FAILURE;
}

}  // namespace

#ifdef _WIN32
// Wide arguments reach the paths without a detour through the code page.
int wmain(int argc, wchar_t** argv) { return Run({argv + 1, argv + argc}); }
#else
// The two pointers form a range that leaves out the program's name, and the vector makes a path of
// each argument in it.
int main(int argc, char** argv) { return Run({argv + 1, argv + argc}); }
#endif
