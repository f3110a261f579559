// ScaleWorker: the process behind ResizeImageToFileOutOfProcess.
#include <TelvaRaster.h>

#include <climits>
#include <cwchar>
#include <optional>

#include "scaleworker/wide_main.h"

namespace {

enum ExitCode { kScaled, kFailed, kMisused };

std::optional<int> ParseInt(const std::wstring& text) {
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(text.c_str(), &end, 10);
  if (text.empty() || *end != L'\0' || value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// ResizeImageToFile does not say which of its steps failed.
const char* Diagnose(const wchar_t* source, int width, int height) {
  if (width < 2 || height < 2) return "the box must be at least 2 x 2";

  DibHandle image = DibCreate();
  const bool loads = DibLoadFile(image, source);
  DibDestroy(image);
  return loads ? "the picture cannot be scaled to that box, or the destination cannot be written"
               : "the source cannot be read as an image";
}

int Usage() {
  std::fputs(
      "Usage: ScaleWorker.exe <source> <destination> <width> <height>\n"
      "Scales the source to fit a box of that many pixels, and saves it as PNG.\n",
      stderr);
  return kMisused;
}

}  // namespace

int WideMain(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 4) return Usage();
  const wchar_t* source = arguments[0].c_str();
  const wchar_t* destination = arguments[1].c_str();
  const std::optional<int> width = ParseInt(arguments[2]);
  const std::optional<int> height = ParseInt(arguments[3]);
  if (!width || !height) return Usage();

  if (ResizeImageToFile(source, destination, *width, *height)) return kScaled;
  std::fprintf(stderr, "ScaleWorker: %s.\n", Diagnose(source, *width, *height));
  return kFailed;
}
