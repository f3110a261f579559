/*
 * Renders text from a bitmap font that is written out as strings, where each '#' is an inked
 * pixel. Lettering walks the columns of a new image, finds the glyph that each column belongs to,
 * and copies that glyph's column out of kBands. A character's position in kAlphabet decides where
 * its shape is read in kBands, so the two have to change together.
 */
#include "lettering.h"

namespace {

// The cell includes the blank column that parts one glyph from the next, so cells are set side by
// side with no further spacing.
constexpr int kGlyphWidth = 6;
// The last two rows are for descenders, as in g, p and y; capitals and digits end in the seventh.
constexpr int kGlyphHeight = 9;
constexpr size_t kGlyphsPerBand = 16;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Four bands of kGlyphHeight strings. A string is one pixel row of 16 glyphs, so 16 * 6 = 96
// characters, and must keep its trailing blanks because Lettering indexes it unchecked. The
// alphabet has 62 characters, which leaves two places empty in the last band.
constexpr std::string_view kBands[] = {
    " ###  ####   ###  ####  ##### #####  ###  #   #  ###      # #   # #     #   # #   #  ###  ####  ",
    "#   # #   # #   # #   # #     #     #   # #   #   #       # #  #  #     ## ## ##  # #   # #   # ",
    "#   # #   # #     #   # #     #     #     #   #   #       # # #   #     # # # ##  # #   # #   # ",
    "##### ####  #     #   # ####  ####  # ### #####   #       # ##    #     # # # # # # #   # ####  ",
    "#   # #   # #     #   # #     #     #   # #   #   #       # # #   #     #   # #  ## #   # #     ",
    "#   # #   # #   # #   # #     #     #   # #   #   #   #   # #  #  #     #   # #  ## #   # #     ",
    "#   # ####   ###  ####  ##### #      ###  #   #  ###   ###  #   # ##### #   # #   #  ###  #     ",
    "                                                                                                ",
    "                                                                                                ",
    " ###  ####   #### ##### #   # #   # #   # #   # #   # #####       #               #         ### ",
    "#   # #   # #       #   #   # #   # #   # #   # #   #     #       #               #        #    ",
    "#   # #   # #       #   #   # #   # #   #  # #   # #     #   ###  ####   ####  ####  ###  ####  ",
    "#   # ####   ###    #   #   # #   # # # #   #     #     #       # #   # #     #   # #   #  #    ",
    "# # # #  #      #   #   #   #  # #  # # #  # #    #    #     #### #   # #     #   # #####  #    ",
    "#  #  #   #     #   #   #   #  # #  ## ## #   #   #   #     #   # #   # #     #   # #      #    ",
    " ## # #   # ####    #    ###    #   #   # #   #   #   #####  #### ####   ####  ####  ####  #    ",
    "                                                                                                ",
    "                                                                                                ",
    "      #       #      #  #      ##                                              #                ",
    "      #                 #       #                                              #                ",
    " #### ####   ##     ##  #  #    #   ####  ####   ###  ####   #### # ###  #### ####  #   # #   # ",
    "#   # #   #   #      #  # #     #   # # # #   # #   # #   # #   # ##    #      #    #   # #   # ",
    "#   # #   #   #      #  ###     #   # # # #   # #   # #   # #   # #      ###   #    #   #  # #  ",
    "#   # #   #   #      #  #  #    #   # # # #   # #   # #   # #   # #         #  #    #   #  # #  ",
    " #### #   #  ###     #  #   #    ## # # # #   #  ###  ####   #### #     ####    ###  ####   #   ",
    "    #                #                                #         #                               ",
    " ###               ##                                 #         #                               ",
    "                         ###    #    ###  ####     #  #####  ###  #####  ###   ###              ",
    "                        #   #  ##   #   #     #   ##  #     #         # #   # #   #             ",
    "#   # #   # #   # ##### #  ##   #       #     #  # #  ####  #        #  #   # #   #             ",
    "#   #  # #  #   #    #  # # #   #      #   ###  #  #      # ####     #   ###   ####             ",
    "# # #   #   #   #   #   ##  #   #     #       # #####     # #   #   #   #   #     #             ",
    "# # #  # #  #   #  #    #   #   #    #        #    #  #   # #   #   #   #   #     #             ",
    " # #  #   #  #### #####  ###   ###  ##### ####     #   ###   ###    #    ###   ###              ",
    "                #                                                                               ",
    "             ###                                                                                ",
};

}  // namespace

Image Lettering(std::string_view text, Colour colour) {
  Image line(static_cast<int>(text.size()) * kGlyphWidth, kGlyphHeight);
  for (int x = 0; x < line.Width(); ++x) {
    // A character outside the alphabet, such as a space, leaves its six columns as they were
    // filled, so the text keeps its spacing. The index stays in range because the image is exactly
    // six columns wide for each character.
    const size_t glyph = kAlphabet.find(text[x / kGlyphWidth]);
    if (glyph == std::string_view::npos) continue;

    // The quotient picks the band and the remainder the place in it. R, at position 17, is in band
    // 1 at place 1, so its shape begins at column 6 of string 9. The division has to round down
    // before the result is multiplied.
    const size_t column = glyph % kGlyphsPerBand * kGlyphWidth + x % kGlyphWidth;
    for (int y = 0; y < kGlyphHeight; ++y) {
      if (kBands[glyph / kGlyphsPerBand * kGlyphHeight + y][column] == '#') line.At(x, y) = colour;
    }
  }
  return line;
}
