/*
 * Pairs the library's exports with OpenCV or libyuv calls that do comparable work on the same
 * picture, or with themselves at a smaller radius. Rows and RadiusRows name the pairs. A row's
 * prepare function sets up buffers and converts inputs once, then returns closures that the timer
 * may call again and again. These closures capture images, frames and matrices by value; such
 * copies share the pixels, so the buffers live as long as the contest. Cases with parameters are
 * functions that return a prepare function, while the others are prepare functions themselves.
 */
#include "rows.h"

#include <libyuv.h>

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace telva::bench {
namespace {

// These numbers go to the exports as plain integers, so changing one selects another operation
// there.
enum SmoothKind { kBox = 0, kMedian = 1, kGauss = 5 };
enum ResizeMode { kLinear = 0, kCubic = 3 };

using Prepare = decltype(Row::prepare);
using Export = int (*)(DibHandle dst, DibHandle src);

// A fraction applied in whole numbers, from left to right. At 2/3 a side of 256 gives 512 / 3 =
// 170 and stays so, while 200 gives 133, which / 2 * 2 lowers to 132.
struct Ratio {
  // The sides stay even, as a 4:2:0 frame needs.
  cv::Size Of(const Image& image) const { return image.mat.size() * times / over / 2 * 2; }

  int times;
  int over;
};

cv::Size Turned(cv::Size size) { return {size.height, size.width}; }

// Makes a three-channel copy without the alpha. The matrix starts empty, so cvtColor allocates it
// and the result shares no memory with the image.
cv::Mat ColoursOf(const Image& image) {
  cv::Mat colours;
  cv::cvtColor(image.mat, colours, cv::COLOR_BGRA2BGR);
  return colours;
}

// For work from one image into another of its size. Both calls take the destination first.
template <class Ours, class Theirs>
Prepare SameSize(Ours ours, const char* peer, Theirs theirs) {
  // Only the pointer to the peer's name is captured here, and Peer turns it into a string when the
  // contest is prepared. The name must live until then, as a literal does.
  return [=](const Image& src) -> Contest {
    const Image dst(src.mat.size());
    // OpenCV can write through a const matrix, since const covers only its header. It then treats
    // size and type as fixed, so a call that wanted another layout would throw instead of quietly
    // moving to new memory.
    return {[=] { return ours(dst, src); }, {{peer, [=] { theirs(dst.mat, src.mat); }}}};
  };
}

// ---- Colour. OpenCV keeps hue images in three channels, which spares it a quarter of their bytes.

Prepare ToHue(Export ours, int code) {
  return [=](const Image& src) -> Contest {
    const Image dst(src.mat.size());
    const cv::Mat hues(src.mat.size(), CV_8UC3);
    // These conversion codes take a four-channel source as well and ignore its alpha, so the peer
    // reads the same pixels as our export.
    return {[=] { return ours(dst, src); }, {{"cv::cvtColor", [=] { cv::cvtColor(src.mat, hues, code); }}}};
  };
}

Prepare FromHue(Export ours, Export inverse, int code) {
  return [=](const Image& photo) -> Contest {
    const Image src(photo.mat.size());
    const Image dst(photo.mat.size());
    // The opposite export makes the hue image once, outside the timing, so both sides read real
    // hues and not the photo's colours.
    inverse(src, photo);
    const cv::Mat hues = ColoursOf(src);
    return {[=] { return ours(dst, src); },
            {{"cv::cvtColor", [=] { cv::cvtColor(hues, dst.mat, code, 4); }}}};
  };
}

Contest Gray(const Image& src) {
  const cv::Mat gray(src.mat.size(), CV_8UC1);
  const int w = gray.cols;
  const int h = gray.rows;
  // The three calls write the same plane. Its rows are packed, so w serves libyuv as both the gray
  // stride and the width, and our export is given no stride at all.
  return {[=] { return RGB32ToGrayEx(gray.data, src.Bits(), w, h); },
          {{"ARGBToJ400", [=] { libyuv::ARGBToJ400(src.Bits(), src.Stride(), gray.data, w, w, h); }},
           {"cv::cvtColor", [=] { cv::cvtColor(src.mat, gray, cv::COLOR_RGBA2GRAY); }}}};
}

Contest ToYuv(const Image& src) {
  const Frame f(src.mat.size());
  const auto peer = [=] {
    // A plane's number of columns is also its pitch, because a newly allocated matrix has no gaps
    // between rows.
    libyuv::ARGBToI420(src.Bits(), src.Stride(), f.y.data, f.y.cols, f.u.data, f.u.cols, f.v.data, f.v.cols,
                       f.y.cols, f.y.rows);
  };
  return {[=] { return RGBToYUV420(f.y.data, f.y.cols, f.u.data, f.u.cols, f.v.data, f.v.cols, src); },
          {{"ARGBToI420", peer}}};
}

Contest FromYuv(const Image& photo) {
  // The way to YUV is done beforehand, so only the way back is timed.
  const Frame f = FrameOf(photo);
  const Image dst(photo.mat.size());
  const auto peer = [=] {
    libyuv::I420ToARGB(f.y.data, f.y.cols, f.u.data, f.u.cols, f.v.data, f.v.cols, dst.Bits(), dst.Stride(),
                       f.y.cols, f.y.rows);
  };
  return {[=] { return YUV420ToRGB(dst, f.y.data, f.y.cols, f.u.data, f.u.cols, f.v.data, f.v.cols); },
          {{"I420ToARGB", peer}}};
}

// ---- Filters

Prepare Box(int r) {
  return SameSize([=](DibHandle dst, DibHandle src) { return SmoothImage(dst, src, kBox, r); }, "cv::blur",
                  [=](const cv::Mat& dst, const cv::Mat& src) {
                    // A radius of r means a window of 2r + 1 pixels, so radius 25 is 51 by 51, and
                    // the anchor {r, r} is its centre. Repeating the edge pixels has to be asked
                    // for, as OpenCV reflects them by default.
                    cv::blur(src, dst, {2 * r + 1, 2 * r + 1}, {r, r}, cv::BORDER_REPLICATE);
                  });
}

Prepare Median(int r) {
  // The aperture is one odd side, 21 for radius 10. OpenCV takes apertures above 5 only for 8-bit
  // channels, and it repeats the edge pixels without being told.
  return SameSize([=](DibHandle dst, DibHandle src) { return SmoothImage(dst, src, kMedian, r); },
                  "cv::medianBlur",
                  [=](const cv::Mat& dst, const cv::Mat& src) { cv::medianBlur(src, dst, 2 * r + 1); });
}

Prepare Gauss() {
  return SameSize([](DibHandle dst, DibHandle src) { return SmoothImage(dst, src, kGauss, 1); },
                  "cv::GaussianBlur",
                  [](const cv::Mat& dst, const cv::Mat& src) {
                    // With a sigma of 0 OpenCV derives the weights from the window's side, which
                    // for 3 gives 1/4, 1/2 and 1/4 in each direction.
                    cv::GaussianBlur(src, dst, {3, 3}, 0, 0, cv::BORDER_REPLICATE);
                  });
}

Prepare Sharpen() {
  // The weights add up to (16 - 8) / 8 = 1, so flat areas keep their level. The centre counts 2
  // and each neighbour -0.125.
  const cv::Matx33f weights = cv::Matx33f(-1, -1, -1, -1, 16, -1, -1, -1, -1) / 8.0F;
  return SameSize([](DibHandle dst, DibHandle src) { return FilterSharpen(dst, src, 1); }, "cv::filter2D",
                  [=](const cv::Mat& dst, const cv::Mat& src) {
                    cv::filter2D(src, dst, -1, weights, {1, 1}, 0, cv::BORDER_REPLICATE);
                  });
}

Prepare Erode() {
  // An empty kernel stands for a square of 3 by 3 in OpenCV, the window of radius 1.
  return SameSize([](DibHandle dst, DibHandle src) { return ErodeImage(dst, src, 1); }, "cv::erode",
                  [](const cv::Mat& dst, const cv::Mat& src) { cv::erode(src, dst, cv::Mat()); });
}

Prepare Open() {
  return SameSize(
      [](DibHandle dst, DibHandle src) { return MorphImage(dst, src, 0); }, "cv::morphologyEx",
      [](const cv::Mat& dst, const cv::Mat& src) { cv::morphologyEx(src, dst, cv::MORPH_OPEN, cv::Mat()); });
}

// The ratio shows how the time grows between radius 10 and radius 50. It would be 1 for a filter
// whose cost does not depend on the radius, and about 23 for one that visits the whole window,
// since 101 * 101 / (21 * 21) is 23.1.
Prepare GrowthWithRadius(SmoothKind kind) {
  return [=](const Image& src) -> Contest {
    const Image dst(src.mat.size());
    return {[=] { return SmoothImage(dst, src, kind, 50); },
            {{"ours at radius 10", [=] { SmoothImage(dst, src, kind, 10); }}}};
  };
}

// ---- Tone

Prepare Gamma() {
  // The table is built once, when the list of rows is made. Level 0 stays 0, 128 becomes 187 and
  // 255 stays 255. A table with one channel serves all channels of the picture, alpha included.
  cv::Mat_<uint8_t> curve(1, 256);
  for (int i = 0; i < curve.cols; ++i) curve(i) = cv::saturate_cast<uint8_t>(255 * std::pow(i / 255.0, 0.45));
  return SameSize(GammaCorrect, "cv::LUT",
                  [=](const cv::Mat& dst, const cv::Mat& src) { cv::LUT(src, curve, dst); });
}

Contest Equalise(const Image& src) {
  const Image dst(src.mat.size());
  // equalizeHist accepts a single channel only. reshape(1) views the three colour bytes of each
  // pixel as neighbours in one plane, 5760 columns for a width of 1920, so one histogram covers
  // all colours.
  const cv::Mat bytes = ColoursOf(src).reshape(1);
  // Cloned for its size and type; the peer overwrites the contents.
  const cv::Mat equalised = bytes.clone();
  return {[=] { return HistEqualization(dst, src); },
          {{"cv::equalizeHist", [=] { cv::equalizeHist(bytes, equalised); }}}};
}

// The peer's offsets are those that make the reference gray.
Prepare Balance() {
  // With the peer's offsets 180 + 23, 200 + 3 and 220 - 17 all come to 203. Being static, the
  // array can be used by the lambda without a capture and outlives this call.
  static constexpr int kReference[3] = {180, 200, 220};
  return SameSize([](DibHandle dst, DibHandle src) { return WhiteBalance(dst, src, kReference); }, "cv::add",
                  [](const cv::Mat& dst, const cv::Mat& src) { cv::add(src, cv::Scalar(23, 3, -17), dst); });
}

// ---- Geometry. A warp leaves the destination alone outside the picture, and so does its peer.

Prepare Reduce(Ratio ratio) {
  return [=](const Image& src) -> Contest {
    const Image dst(ratio.Of(src));
    // ippResize takes the source first, unlike most exports here. INTER_AREA averages the source
    // pixels under each result pixel, which for 1920x1080 at 1/6 are 6 by 6.
    return {[=] { return ippResize(src, dst, 0); },
            {{"cv::resize", [=] { cv::resize(src.mat, dst.mat, dst.mat.size(), 0, 0, cv::INTER_AREA); }}}};
  };
}

Contest Enlarge(const Image& src) {
  const Image dst(src.mat.size() * 2);
  const auto scale = [=] {
    libyuv::ARGBScale(src.Bits(), src.Stride(), src.mat.cols, src.mat.rows, dst.Bits(), dst.Stride(),
                      dst.mat.cols, dst.mat.rows, libyuv::kFilterBilinear);
  };
  // Both peers are bilinear: libyuv is told so, and it is the default of cv::resize.
  return {[=] { return ippResize(src, dst, 0); },
          {{"ARGBScale", scale}, {"cv::resize", [=] { cv::resize(src.mat, dst.mat, dst.mat.size()); }}}};
}

Contest Affine(const Image& src) {
  constexpr double kDegrees = 30;
  const Image dst(src.mat.size());
  // The matrix leads from source to destination. warpAffine inverts it in each call, so that small
  // cost is part of the peer's time.
  const cv::Mat matrix = cv::getRotationMatrix2D(cv::Point2f(src.mat.size() / 2), kDegrees, 1);
  const auto peer = [=] {
    cv::warpAffine(src.mat, dst.mat, matrix, dst.mat.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  };
  return {[=] { return ImageGeometry(dst, src, kDegrees, 0, 0, 1, 1); }, {{"cv::warpAffine", peer}}};
}

Contest Perspective(const Image& src) {
  const Image dst(src.mat.size());
  const auto w = static_cast<float>(src.mat.cols);
  const auto h = static_cast<float>(src.mat.rows);
  const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  // The order follows `from`. In a picture of 1920x1080 the first corner moves to (38.4, 32.4) and
  // the third to (1766.4, 1026).
  const cv::Point2f to[4] = {{0.02F * w, 0.03F * h}, {w, 0}, {0.92F * w, 0.95F * h}, {0.1F * w, h}};
  // The export gets the same corners as doubles, so both quads cover equal areas.
  const double quad[4][2] = {{to[0].x, to[0].y}, {to[1].x, to[1].y}, {to[2].x, to[2].y}, {to[3].x, to[3].y}};
  const cv::Mat matrix = cv::getPerspectiveTransform(from, to);
  const auto peer = [=] {
    cv::warpPerspective(src.mat, dst.mat, matrix, dst.mat.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  };
  return {[=] { return ImageWarpPerspectQuad(dst, src, quad); }, {{"cv::warpPerspective", peer}}};
}

// Our time includes making and releasing the result.
Contest Rotate(const Image& src) {
  // Only the peers write here, because ippRotate returns a new image.
  const Image dst(Turned(src.mat.size()));
  const auto ours = [=] {
    DibHandle turned = ippRotate(src, 90);
    // Noted before the image is released, since the timer stops the benchmark with an error when
    // our call returns false.
    const bool made = turned != nullptr;
    DibDestroy(turned);
    return made;
  };
  // libyuv counts its angles clockwise, so 270 there is the quarter turn counter-clockwise that
  // cv::rotate makes.
  const auto rotate = [=] {
    libyuv::ARGBRotate(src.Bits(), src.Stride(), dst.Bits(), dst.Stride(), src.mat.cols, src.mat.rows,
                       libyuv::kRotate270);
  };
  return {ours, {{"ARGBRotate", rotate}, {"cv::rotate", [=] {
                                            cv::rotate(src.mat, dst.mat, cv::ROTATE_90_COUNTERCLOCKWISE);
                                          }}}};
}

Contest Mirror(const Image& src) {
  constexpr int kLeftToRight = 0;
  const Image dst(src.mat.size());
  const auto mirror = [=] {
    libyuv::ARGBMirror(src.Bits(), src.Stride(), dst.Bits(), dst.Stride(), src.mat.cols, src.mat.rows);
  };
  // In cv::flip the code 1 swaps left and right, as ARGBMirror does, whereas 0 would swap top and
  // bottom.
  return {[=] { return ippMirrorEx(dst, src, kLeftToRight); },
          {{"ARGBMirror", mirror}, {"cv::flip", [=] { cv::flip(src.mat, dst.mat, 1); }}}};
}

Contest Blend(const Image& photo) {
  constexpr int kOverPremultiplied = 6;
  const Image overlay(photo.mat.size());
  const Image background(photo.mat.size());
  // ARGBBlend expects colours already multiplied by their alpha: 200 under an alpha of 128 is
  // stored as about 100. Red and blue are treated alike, so the channel order in the code's name
  // makes no difference.
  cv::cvtColor(photo.mat, overlay.mat, cv::COLOR_RGBA2mRGBA);
  // Flipping both ways gives a background that differs from the overlay yet has the same mix of
  // alphas.
  cv::flip(overlay.mat, background.mat, -1);
  // The background is both input and output, so each call blends over what the one before left.
  const auto peer = [=] {
    libyuv::ARGBBlend(overlay.Bits(), overlay.Stride(), background.Bits(), background.Stride(),
                      background.Bits(), background.Stride(), overlay.mat.cols, overlay.mat.rows);
  };
  return {[=] { return ImageAlphaCompEx(background, overlay, 0, 0, kOverPremultiplied); },
          {{"ARGBBlend", peer}}};
}

// ---- Frames and files

Prepare ResizeFrame(ResizeMode mode) {
  return [=](const Image& photo) {
    const Frame s = FrameOf(photo);
    const Frame d(Ratio{2, 3}.Of(photo));
    const auto ours = [=] {
      return YUVImageResizeYV12(&s.desc, s.y.data, s.u.data, s.v.data, s.y.cols, s.u.cols, s.v.cols, &d.desc,
                                d.y.data, d.u.data, d.v.data, d.y.cols, d.u.cols, d.v.cols, mode, 0, nullptr,
                                0, nullptr, 0);
    };
    const auto byPlane = [=] {
      // OpenCV has no resize for planar frames, so the planes go one by one, each to the size of
      // its own counterpart.
      for (const auto plane : {&Frame::y, &Frame::u, &Frame::v}) {
        cv::resize(s.*plane, d.*plane, (d.*plane).size(), 0, 0,
                   mode == kCubic ? cv::INTER_CUBIC : cv::INTER_LINEAR);
      }
    };
    const auto scale = [=] {
      libyuv::I420Scale(s.y.data, s.y.cols, s.u.data, s.u.cols, s.v.data, s.v.cols, s.y.cols, s.y.rows,
                        d.y.data, d.y.cols, d.u.data, d.u.cols, d.v.data, d.v.cols, d.y.cols, d.y.rows,
                        libyuv::kFilterBilinear);
    };
    Contest contest{ours, {{"cv::resize", byPlane}}};
    // libyuv has no cubic filter, so I420Scale takes part in the linear row only.
    if (mode == kLinear) contest.peers.push_back({"I420Scale", scale});
    return contest;
  };
}

Contest RotateFrame(const Image& photo) {
  const Frame s = FrameOf(photo);
  const Frame d(Turned(photo.mat.size()));
  const auto ours = [=] {
    return YUVImageRotateYV12(&s.desc, s.y.data, s.u.data, s.v.data, s.y.cols, s.u.cols, s.v.cols, &d.desc,
                              d.y.data, d.u.data, d.v.data, d.y.cols, d.u.cols, d.v.cols, kLinear, 90);
  };
  const auto peer = [=] {
    // The last two sizes are the source's. The exchanged sides of the destination show only in its
    // pitches.
    libyuv::I420Rotate(s.y.data, s.y.cols, s.u.data, s.u.cols, s.v.data, s.v.cols, d.y.data, d.y.cols,
                       d.u.data, d.u.cols, d.v.data, d.v.cols, s.y.cols, s.y.rows, libyuv::kRotate270);
  };
  return {ours, {{"I420Rotate", peer}}};
}

Contest ScaleFile(const Image& /*photo*/) {
  // Both closures hold this pointer, directly or through a copy, so the folder and its files last
  // until the contest is gone.
  const auto folder = TemporaryFolder();
  const auto jpeg = *folder / "photo.jpg";
  cv::imwrite(jpeg, ColoursOf(Photo({4000, 3000})), {cv::IMWRITE_JPEG_QUALITY, 90});
  // The picture is 4:3, so 800 by 600 is its shape within the 800 by 800 that our export is given.
  const cv::Mat small(cv::Size(800, 600), CV_8UC3);
  const auto peer = [=] {
    cv::resize(cv::imread(jpeg), small, small.size(), 0, 0, cv::INTER_AREA);
    cv::imwrite(*folder / "peer.png", small);
  };
  return {[=] {
            return ResizeImageToFile(jpeg.wstring().c_str(), (*folder / "ours.png").wstring().c_str(), 800,
                                     800);
          },
          {{"cv::imread, resize, imwrite", peer}}};
}

}  // namespace

// The functions with parameters run while this list is built, but buffers wait until a row is
// prepared. A row without a kind is plain.
std::vector<Row> Rows() {
  return {
      {"RGBToHLS", ToHue(RGBToHLS, cv::COLOR_BGR2HLS_FULL)},
      {"HLSToRGB", FromHue(HLSToRGB, RGBToHLS, cv::COLOR_HLS2RGB_FULL)},
      {"RGBToHSV", ToHue(RGBToHSV, cv::COLOR_RGB2HSV_FULL)},
      {"HSVToRGB", FromHue(HSVToRGB, RGBToHSV, cv::COLOR_HSV2RGB_FULL)},
      {"RGB32ToGrayEx", Gray, Kind::kMemoryBound},
      {"RGBToYUV420", ToYuv, Kind::kMemoryBound},
      {"YUV420ToRGB", FromYuv, Kind::kMemoryBound},
      {"ippResize to 2/3", Reduce({2, 3})},
      {"ippResize to 1/6", Reduce({1, 6})},
      {"ippResize to double", Enlarge},
      {"box radius 2", Box(2)},
      {"box radius 25", Box(25)},
      {"median radius 1", Median(1), Kind::kMemoryBound},
      {"median radius 2", Median(2)},
      {"median radius 10", Median(10)},
      {"Gauss", Gauss(), Kind::kMemoryBound},
      {"FilterSharpen", Sharpen()},
      {"ErodeImage", Erode()},
      {"MorphImage opening", Open()},
      {"GammaCorrect", Gamma()},
      {"HistEqualization", Equalise},
      {"WhiteBalance", Balance()},
      {"ImageGeometry by 30", Affine},
      {"ImageWarpPerspectQuad", Perspective},
      {"ippRotate by 90", Rotate, Kind::kMemoryBound},
      {"ippMirrorEx", Mirror, Kind::kMemoryBound},
      {"ImageAlphaCompEx type 6", Blend, Kind::kMemoryBound},
      {"YUVImageResizeYV12 linear", ResizeFrame(kLinear)},
      {"YUVImageResizeYV12 cubic", ResizeFrame(kCubic)},
      {"YUVImageRotateYV12", RotateFrame, Kind::kMemoryBound},
      {"ResizeImageToFile", ScaleFile, Kind::kOwnInput},
  };
}

std::vector<Row> RadiusRows() {
  return {{"box radius 50", GrowthWithRadius(kBox)}, {"median radius 50", GrowthWithRadius(kMedian)}};
}

}  // namespace telva::bench
