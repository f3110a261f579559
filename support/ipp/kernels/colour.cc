// HLS, HSV and gray. Every value is kept on the scale of a byte, 0 to 255.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// The hue circle has six sectors, from red through green and blue back to red.
constexpr float kHuePerSector = 255.0F / 6;

// Bytes 0, 1 and 2 of the pixels.
using Triple = std::array<F32, 3>;

HWY_INLINE F32 All(float value) { return Set(df32, value); }

template <Triple (*kConvert)(Triple)>
void ConvertRow(const uint8_t* src, uint8_t* dst, size_t count) {
  MapPixels(src, dst, count, [](I32 pixels, I32 old) VECTOR_LAMBDA {
    const Triple out = kConvert({ConvertTo(df32, Channel<0>(pixels)), ConvertTo(df32, Channel<1>(pixels)),
                                 ConvertTo(df32, Channel<2>(pixels))});
    const auto byte = [&](size_t i) VECTOR_LAMBDA { return Truncate(out[i] + All(0.5F)); };
    return OrAnd(Or3(byte(0), ShiftLeft<8>(byte(1)), ShiftLeft<16>(byte(2))), old, AlphaBits());
  });
}

// A gray pixel has a spread of 0, and gets hue 0.
HWY_INLINE F32 Hue(F32 r, F32 g, F32 b, F32 max, F32 spread) {
  const F32 fromGreenOrBlue =
      IfThenElse(Eq(g, max), MulAdd(spread, All(2), b - r), MulAdd(spread, All(4), r - g));
  const F32 fromRed = g - b + IfThenElseZero(Lt(g, b), spread * All(6));
  return IfThenElse(Eq(r, max), fromRed, fromGreenOrBlue) * All(kHuePerSector) / Max(spread, All(1));
}

// R, G and B of a hue whose weakest channel is `low` and whose strongest is `low + spread`. A channel is at
// its strongest within one sector of its own hue, and at its weakest from two sectors away.
HWY_INLINE Triple FromHue(F32 hue, F32 low, F32 spread) {
  const F32 sector = hue * All(1 / kHuePerSector);
  const auto channel = [&](F32 strength)
                           VECTOR_LAMBDA { return MulAdd(Clamp(strength, All(0), All(1)), spread, low); };
  return {channel(AbsDiff(sector, All(3)) - All(1)), channel(All(2) - AbsDiff(sector, All(2))),
          channel(All(2) - AbsDiff(sector, All(4)))};
}

HWY_INLINE Triple BgrToHls(Triple bgr) {
  const auto [b, g, r] = bgr;
  const F32 max = Max(Max(r, g), b);
  const F32 min = Min(Min(r, g), b);
  const F32 sum = max + min;
  const F32 greatestSpread = Max(Min(sum, All(510) - sum), All(1));
  return {Hue(r, g, b, max, max - min), sum * All(0.5F), (max - min) * All(255) / greatestSpread};
}

HWY_INLINE Triple HlsToRgb(Triple hls) {
  const auto [hue, lightness, saturation] = hls;
  const F32 halfSpread = Min(lightness, All(255) - lightness) * saturation * All(1.0F / 255);
  return FromHue(hue, lightness - halfSpread, halfSpread + halfSpread);
}

HWY_INLINE Triple RgbToHsv(Triple rgb) {
  const auto [r, g, b] = rgb;
  const F32 max = Max(Max(r, g), b);
  const F32 spread = max - Min(Min(r, g), b);
  return {Hue(r, g, b, max, spread), spread * All(255) / Max(max, All(1)), max};
}

HWY_INLINE Triple HsvToRgb(Triple hsv) {
  const auto [hue, saturation, value] = hsv;
  const F32 spread = value * saturation * All(1.0F / 255);
  return FromHue(hue, value - spread, spread);
}

// 0.299, 0.587 and 0.114 with 15 fractional bits.
HWY_INLINE I32 Gray(I32 pixels) {
  return ShiftRight<15>(WeighColours(pixels, 9798, 19235, 3736) + Set(di32, 1 << 14));
}

void RgbToGray(const uint8_t* src, uint8_t* dst, size_t count) {
  const auto kernel = [](const uint8_t* from, uint8_t* to) VECTOR_LAMBDA {
    const auto gray = [&](size_t i) VECTOR_LAMBDA { return Gray(LoadPixels(from + i * kBytes)); };
    StoreBytes(PackBytes(Generate<4>(gray)), to);
  };
  Drive<kBytes>(count, kernel, In<kC4>(src), Out<kC1>(dst));
}

}  // namespace

const ColourKernels kColourKernels = {
    .bgrToHls = ConvertRow<BgrToHls>,
    .hlsToRgb = ConvertRow<HlsToRgb>,
    .rgbToHsv = ConvertRow<RgbToHsv>,
    .hsvToRgb = ConvertRow<HsvToRgb>,
    .rgbToGray = RgbToGray,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
