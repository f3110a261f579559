// The pictures that the benchmark works on. The library and its peers read and write the same memory.
#pragma once

#include <filesystem>
#include <memory>
#include <opencv2/core.hpp>

#include "DibCore.h"
#include "TelvaRaster.h"

namespace telva::bench {

// A 32-bit image, as a handle and as a matrix. Copies share the pixels.
class Image {
 public:
  explicit Image(cv::Size size);

  operator DibHandle() const { return handle_.get(); }
  uint8_t* Bits() const { return mat.data; }
  int Stride() const { return static_cast<int>(mat.step); }

  cv::Mat mat;

 private:
  std::shared_ptr<Dib> handle_;
};

// Packed 4:2:0 planes.
struct Frame {
  explicit Frame(cv::Size size);

  PlaneDesc desc;
  cv::Mat y, u, v;
};

// Gradients, shapes with hard edges, texture and noise, under an alpha that runs from clear to opaque.
Image Photo(cv::Size size);
Frame FrameOf(const Image& image);

// A new folder that goes, with all that is in it, along with its last owner.
std::shared_ptr<const std::filesystem::path> TemporaryFolder();

}  // namespace telva::bench
