/*
 * Checks the transposition of one-byte and four-byte pixels over many sizes, with either the
 * source or the destination rows running backwards, which makes the result a quarter turn one way
 * or the other.
 */
#include "ipp/transpose.h"

#include "kit/picture.h"

using namespace kit;
using namespace telva::ipp;

namespace {

TEST(Transpose, MovesEveryPixelWhicheverWayTheRowsRun) {
  for (const int bytes : {1, 4}) {
    for (const int w : {1, 3, 4, 15, 16, 17, 50}) {
      for (const int h : {1, 4, 7, 8, 15, 16, 31, 33, 63, 64, 65, 257}) {
        // Three bytes of padding keep the pitch from being a multiple of four-byte pixels.
        const Plane src = Plane::Noise({w * bytes, h}, 3);
        for (const bool flipSource : {false, true}) {
          const Plane dst({h * bytes, w}, 5);
          const ConstRows from{src.Data(), src.Pitch()};
          const Rows to{dst.Data(), dst.Pitch()};
          Transpose(flipSource ? from.Reversed(h) : from, flipSource ? to : to.Reversed(w), {w, h}, bytes);
          // With four-byte pixels and a flipped source, byte 5 of row 2 is byte 1 of pixel 1, so
          // it comes from byte 2 * 4 + 1 = 9 of source row h - 2.
          const Plane expected = Plane::FromBytes(dst.Extent(), [&](int x, int y) {
            return flipSource ? src(y * bytes + x % bytes, h - 1 - x / bytes)
                              : src((w - 1 - y) * bytes + x % bytes, x / bytes);
          });
          ASSERT_TRUE(Matches(dst, expected)) << Size{w, h} << " of " << bytes;
        }
      }
    }
  }
}

}  // namespace
