/*
 * Applies a gamma curve to an image's colours and takes the mean of each colour. The curve is
 * built once at start-up and only read after that, while the pixel loops run in the active
 * kernels.
 */
#include <cmath>

#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva;
using namespace telva::ipp;

namespace {

// The forward transfer function of BT.709, rounded to the nearest level with ties to the even one.
Curve GammaCurve() {
  Curve curve{};
  for (size_t level = 0; level < curve.size(); ++level) {
    const auto x = static_cast<double>(level);
    const double exact = x / 255 < 0.018 ? 4.5 * x : 255 * (1.099 * std::pow(x / 255, 0.45) - 0.099);
    // The remainder is signed and takes ties to even: level 1 gives 4.5 - 0.5 = 4, and level 3
    // gives 13.5 + 0.5 = 14.
    curve[level] = static_cast<uint8_t>(exact - std::remainder(exact, 1.0));
  }
  return curve;
}

const CurveSteps kGamma(GammaCurve());

}  // namespace

IppStatus ippiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC4,
                 [](const uint8_t* from, uint8_t* to, size_t count) {
                   Active().tone.mapColours(from, to, to, count, kGamma);
                 });
}

IppStatus ippiMean_8u_AC4R(const uint8_t* src, int srcStep, IppiSize size, double mean[3]) {
  const ConstRows rows{src, srcStep};
  if (!mean) return ippStsNullPtrErr;
  if (const IppStatus error = Check({{rows, size}})) return error;

  std::array<uint64_t, 3> sums{};
  for (int y = 0; y < size.height; ++y) Active().tone.addColours(rows[y], size.width, sums);
  // The 1.0 makes the product a double, since 50000 by 50000 pixels would overflow an int.
  for (size_t c = 0; c < sums.size(); ++c)
    mean[c] = static_cast<double>(sums[c]) / (1.0 * size.width * size.height);
  return ippStsNoErr;
}
