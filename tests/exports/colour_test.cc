#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/picture.h"

using namespace kit;

namespace {

using Triple = std::array<double, 3>;

double HueDegrees(double r, double g, double b) {
  const double max = std::max({r, g, b});
  const double d = max - std::min({r, g, b});
  if (d == 0) return 0;
  const double hue = r == max ? 60 * (g - b) / d : g == max ? 120 + 60 * (b - r) / d : 240 + 60 * (r - g) / d;
  return hue < 0 ? hue + 360 : hue;
}

// These four take and give values from 0 to 1.
Triple ToHls(double b, double g, double r) {
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double l = (max + min) / 2;
  return {HueDegrees(r, g, b) / 360, l,
          max == min ? 0 : (max - min) / (l <= 0.5 ? max + min : 2 - max - min)};
}

Triple FromHls(double h, double l, double s) {
  const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  const auto f = [&](double turn) {
    const double angle = std::fmod(h * 360 + turn + 360, 360);
    if (angle < 60) return m1 + (m2 - m1) * angle / 60;
    if (angle < 180) return m2;
    return angle < 240 ? m1 + (m2 - m1) * (240 - angle) / 60 : m1;
  };
  return {f(120), f(0), f(-120)};
}

Triple ToHsv(double r, double g, double b) {
  const double v = std::max({r, g, b});
  return {HueDegrees(r, g, b) / 360, v == 0 ? 0 : (v - std::min({r, g, b})) / v, v};
}

Triple FromHsv(double h, double s, double v) {
  const double f = h * 6 - std::floor(h * 6);
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  const Triple sectors[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return sectors[static_cast<int>(h * 6) % 6];
}

const struct Conversion {
  int (*convert)(DibHandle, DibHandle);
  Triple (*formula)(double, double, double);
  bool fillsBlack;

  Picture Expected(const Picture& dst, const Picture& src) const {
    return Picture::FromPixels(dst.Extent(), [&](int x, int y) {
      const Pixel old = fillsBlack ? Pixel{0, 0, 0, 255} : dst(x, y);
      if (!src.Contains(x, y)) return old;
      const Triple out = formula(src(x, y)[0] / 255.0, src(x, y)[1] / 255.0, src(x, y)[2] / 255.0);
      return Pixel{ToByte(out[0] * 255), ToByte(out[1] * 255), ToByte(out[2] * 255), old[3]};
    });
  }
} kConversions[] = {
    {RGBToHLS, ToHls, false}, {HLSToRGB, FromHls, false}, {RGBToHSV, ToHsv, true}, {HSVToRGB, FromHsv, true}};

TEST(Colour, ConvertsTheWholeCubeInPlace) {
  // Every fifth value of each byte, which takes in the grays, the ties and both ends.
  const Picture cube = Picture::FromBytes({52 * 52, 52}, [](int x, int y, int c) {
    const int steps[] = {x % 52, x / 52, y, x % 7};
    return 5 * steps[c];
  });
  for (const Conversion& conversion : kConversions) {
    const Picture image = cube;
    ASSERT_EQ(conversion.convert(image, image), 1);
    EXPECT_TRUE(Matches(image, conversion.Expected(cube, cube), 1));
  }
}

TEST(Colour, ConvertsIntoTheCornerOfTheDestination) {
  for (const Conversion& conversion : kConversions) {
    for (const Size size : kSizes) {
      for (const int spare : {0, 2}) {
        const Picture src = Picture::Noise(size);
        const Picture dst = Picture::Noise({size.w + spare, size.h + spare}, 2);
        const Picture expected = conversion.Expected(dst, src);
        ASSERT_EQ(conversion.convert(dst, src), 1);
        ASSERT_TRUE(Matches(dst, expected, 1));
      }
    }
    EXPECT_TRUE(ChecksBothImages(conversion.convert));
    EXPECT_TRUE(FailsQuietly([&] {
      return conversion.convert(Picture({3, 9}), Picture({4, 4})) ||
             conversion.convert(Picture({9, 3}), Picture({4, 4}));
    }));
  }
}

TEST(Colour, TheHlsRoundTripSwapsRedAndBlue) {
  const Picture image({1, 1}, {255, 0, 0, 9});
  RGBToHLS(image, image);
  EXPECT_EQ(image(0, 0), (Pixel{170, 128, 255, 9}));
  HLSToRGB(image, image);
  EXPECT_EQ(image(0, 0), (Pixel{1, 1, 255, 9}));
}

TEST(Colour, GrayIsExact) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    const auto gray = [&](int x, int y) {
      return (9798 * src(x, y)[0] + 19235 * src(x, y)[1] + 3736 * src(x, y)[2] + 16384) >> 15;
    };
    EXPECT_TRUE(Matches(Picture(RGBToGray(src)), Picture::FromBytes(size, [&](int x, int y, int c) {
                          return c == 3 ? 255 : gray(x, y);
                        })));

    const Plane plane(size);
    ASSERT_EQ(RGB32ToGrayEx(plane.Data(), DibGetBits(src), size.w, size.h), 1);
    EXPECT_TRUE(Matches(plane, Plane::FromBytes(size, gray)));
  }
}

TEST(Colour, GrayFailures) {
  uint8_t bytes[4] = {};
  EXPECT_TRUE(RefusesBadHandles({4, 4}, RGBToGray));
  EXPECT_TRUE(FailsQuietly(
      [&] { return RGB32ToGrayEx(nullptr, bytes, 1, 1) || RGB32ToGrayEx(bytes, nullptr, 1, 1); }));
  for (const Size size : {Size{0, 1}, {1, -1}, {INT_MAX, 1}, {1 << 15, 1 << 14}}) {
    EXPECT_TRUE(FailsWith("ImageIpp_RGB32ToGrayEx", kSizeError,
                          [&] { return RGB32ToGrayEx(bytes, bytes, size.w, size.h); }));
  }
}

}  // namespace
