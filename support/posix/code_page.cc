// Conversions between wide text and Windows-1252.
#include <algorithm>
#include <string_view>

#include "platform/system.h"

namespace {

// The code page is Latin-1 but for these 32 bytes.
constexpr wchar_t kFirstSpecial = 0x80;
constexpr std::wstring_view kSpecials =
    L"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    L"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

wchar_t Widen(char byte) {
  const wchar_t code = static_cast<uint8_t>(byte);
  const auto special = static_cast<size_t>(code - kFirstSpecial);
  return special < kSpecials.size() ? kSpecials[special] : code;
}

char Narrow(wchar_t code) {
  if (Widen(static_cast<char>(code)) == code) return static_cast<char>(code);
  const size_t special = kSpecials.find(code);
  return special == std::wstring_view::npos ? '?' : static_cast<char>(kFirstSpecial + special);
}

// As on Windows: a capacity of 0 asks for the count, and too small a buffer is filled but gives 0.
template <class From, class To>
int Convert(const From* text, int length, To* out, int capacity, To (*convert)(From)) {
  if (!text || length != -1 || capacity < 0 || (!out && capacity > 0)) return 0;

  const auto count = static_cast<int>(std::char_traits<From>::length(text) + 1);
  if (capacity == 0) return count;
  std::transform(text, text + std::min(count, capacity), out, convert);
  return count <= capacity ? count : 0;
}

}  // namespace

int MultiByteToWideChar(unsigned /*codePage*/, DWORD /*flags*/, const char* text, int length, wchar_t* out,
                        int capacity) {
  return Convert(text, length, out, capacity, Widen);
}

int WideCharToMultiByte(unsigned /*codePage*/, DWORD /*flags*/, const wchar_t* text, int length, char* out,
                        int capacity, const char* /*defaultChar*/, BOOL* /*usedDefaultChar*/) {
  return Convert(text, length, out, capacity, Narrow);
}
