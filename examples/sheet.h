#pragma once

#include <string_view>
#include <vector>

#include "image.h"

// Tiles with captions, in rows.
class Sheet {
 public:
  // Shows the image on a chequered ground, reduced if it is larger than a tile.
  void Add(std::string_view caption, const Image& image);

  // Shows a copy of `start` after `edit(handle)`, which gives the result of its call to the library.
  template <class Edit>
  void Add(std::string_view caption, const Image& start, Edit edit) {
    const Image result = start.Copy();
    Check(edit(static_cast<DibHandle>(result)));
    Add(caption, result);
  }

  Image Compose() const;

 private:
  std::vector<Image> cells_;
};
