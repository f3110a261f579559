/*
 * Makes the pictures and buffers that the library and its peers share. Photo adds up its layers in
 * signed 16-bit channels, where sums may pass 0 and 255, and clamps them once at the end. The
 * fixed seed and order of draws repeat the same picture for a given size.
 */
#include "scene.h"

#include <libyuv.h>

#include <cstdlib>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace telva::bench {
namespace {

// Random values from `low` to `high` on a coarse grid, blended smoothly up to `size`.
cv::Mat Clouds(cv::RNG& random, cv::Size grid, cv::Size size, int low, int high) {
  cv::Mat coarse(grid, CV_16SC4);
  // The upper bound is exclusive, hence the + 1.
  random.fill(coarse, cv::RNG::UNIFORM, low, high + 1);
  cv::Mat clouds;
  cv::resize(coarse, clouds, size, 0, 0, cv::INTER_CUBIC);
  return clouds;
}

}  // namespace

Image::Image(cv::Size size) : handle_(DibCreate(), DibDestroy) {
  if (!DibAllocate(*this, size.width, size.height, 32)) throw std::bad_alloc();
  // The matrix borrows the pixels, and handle_ keeps them alive.
  mat = cv::Mat(size, CV_8UC4, DibGetBits(*this));
}

Frame::Frame(cv::Size size)
    : desc{nullptr, size.width, size.height, size.width, 8, 0, 0, size.width, size.height},
      y(size, CV_8UC1),
      u(size / 2, CV_8UC1),
      v(size / 2, CV_8UC1) {}

Image Photo(cv::Size size) {
  constexpr int kShapes = 40;
  constexpr int kTexture = 14;
  constexpr int kNoise = 6;

  cv::RNG random(1);
  cv::Mat sum = Clouds(random, {8, 6}, size, 0, UINT8_MAX);
  for (int i = 0; i < kShapes; ++i) {
    cv::Scalar colour;
    for (double& channel : colour.val) channel = random.uniform(0, 256);
    const cv::Point centre{random.uniform(0, size.width), random.uniform(0, size.height)};
    // Radii run from 1 to 134 at a height of 1080, as the upper bound 135 is exclusive.
    cv::circle(sum, centre, random.uniform(1, size.height / 8), colour, cv::FILLED);
  }
  sum += Clouds(random, size / 12, size, -kTexture, kTexture);
  sum += Clouds(random, size, size, -kNoise, kNoise);

  const Image photo(size);
  sum.convertTo(photo.mat, CV_8U);
  return photo;
}

Frame FrameOf(const Image& image) {
  const Frame frame(image.mat.size());
  libyuv::ARGBToI420(image.Bits(), image.Stride(), frame.y.data, frame.y.cols, frame.u.data, frame.u.cols,
                     frame.v.data, frame.v.cols, frame.y.cols, frame.y.rows);
  return frame;
}

std::shared_ptr<const std::filesystem::path> TemporaryFolder() {
  // mkdtemp replaces the six X in place, so the string then holds the real name.
  std::string name = std::filesystem::temp_directory_path() / "telva-bench-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return {new std::filesystem::path(name), [](const std::filesystem::path* folder) {
            std::error_code ignored;
            // The overload with an error code keeps a failed removal from throwing inside the
            // deleter.
            std::filesystem::remove_all(*folder, ignored);
            delete folder;
          }};
}

}  // namespace telva::bench
