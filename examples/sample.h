// The pictures that the tiles start from.
#pragma once

#include "image.h"

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A house under the sun, with the letters R, G and B in their colours. It is opaque, and kWidth x kHeight.
Image DrawLandscape();

// A balloon on a transparent ground, smaller than the landscape.
Image DrawBalloon();

// The middle of a file's picture, scaled to kWidth x kHeight.
Image LoadPicture(const wchar_t* path);
