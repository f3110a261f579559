// An example host: scales a picture into a PNG.
//
//   contact_sheet <result.png> [<picture>]
#include <TelvaRaster.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return EXIT_FAILURE;
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::wstring paths[2];
  for (int i = 1; i < argc && i < 3; ++i) {
    paths[i - 1].resize(std::strlen(argv[i]));
    std::mbstowcs(paths[i - 1].data(), argv[i], paths[i - 1].size());
  }

  if (argc == 2) {
    DibHandle sample = DibCreate();
    if (!DibAllocate(sample, 256, 256, 32)) return EXIT_FAILURE;
    auto* pixels = reinterpret_cast<uint32_t*>(DibGetBits(sample));
    for (uint32_t i = 0; i < 256 * 256; ++i) pixels[i] = 0xFF000000 | i << 8;
    paths[1] = paths[0];
    DibSaveFile(sample, paths[1].c_str(), L"image/png");
    DibDestroy(sample);
  }
  if (!ResizeImageToFile(paths[1].c_str(), paths[0].c_str(), 800, 800)) return EXIT_FAILURE;
  std::printf("The picture is at %s\n", argv[1]);
}
