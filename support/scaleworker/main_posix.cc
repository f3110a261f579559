#include <cstring>

#include "posix/utf8.h"
#include "scaleworker/wide_main.h"

// Arguments are UTF-8 whatever the locale, as paths are everywhere in the library.
int main(int argc, char** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) {
    std::vector<wchar_t> text(std::strlen(argv[i]) + 1);
    telva::DecodeUtf8(argv[i], text.data(), text.size());
    arguments.emplace_back(text.data());
  }
  return WideMain(arguments);
}
