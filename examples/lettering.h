#pragma once

#include <string_view>

#include "image.h"

// One line of small letters on a transparent ground. It knows letters and digits; all else is a blank.
Image Lettering(std::string_view text, Colour colour);
