#include "posix/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace telva {
namespace {

constexpr uint32_t kRawByteBase = 0xDC00;

// The length of a code point's UTF-8 form, or 0 if it has none.
size_t EncodedLength(uint32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return size_t{1} + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

size_t EncodeOne(uint32_t code, char* out) {
  const bool isRawByte = code >= kRawByteBase + 0x80 && code <= kRawByteBase + 0xFF;
  const size_t length = isRawByte ? 1 : EncodedLength(code);
  if (length == 0) return 0;

  for (size_t i = length - 1; i > 0; --i, code >>= 6) out[i] = static_cast<char>(0x80 | (code & 0x3F));
  out[0] = static_cast<char>(length == 1 ? code : 0xFF00 >> length | code);
  return length;
}

// Takes one character off the front of the text.
uint32_t DecodeOne(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  const size_t length = std::countl_one(lead);

  uint32_t code = lead & 0x7F >> length;
  size_t read = 1;
  for (; read < std::min(length, text.size()) && (text[read] & 0xC0) == 0x80; ++read) {
    code = code << 6 | (text[read] & 0x3F);
  }
  if (length >= 2 && read == length && EncodedLength(code) == length) {
    text.remove_prefix(length);
    return code;
  }
  text.remove_prefix(1);
  return length == 0 ? lead : kRawByteBase + lead;
}

}  // namespace

bool EncodeUtf8(std::wstring_view text, char* out, size_t capacity) {
  bool valid = true;
  size_t used = 0;
  for (; !text.empty(); text.remove_prefix(1)) {
    char bytes[kMaxUtf8Bytes] = {'?'};
    const size_t encoded = EncodeOne(static_cast<uint32_t>(text.front()), bytes);
    const size_t length = std::max<size_t>(encoded, 1);
    if (used + length >= capacity) break;
    std::copy_n(bytes, length, out + used);
    used += length;
    valid &= encoded > 0;
  }
  out[used] = '\0';
  return valid && text.empty();
}

bool DecodeUtf8(std::string_view text, wchar_t* out, size_t capacity) {
  size_t used = 0;
  while (!text.empty() && used + 1 < capacity) out[used++] = static_cast<wchar_t>(DecodeOne(text));
  out[used] = L'\0';
  return text.empty();
}

}  // namespace telva
