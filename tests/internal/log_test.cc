/*
 * Compares the text that LogOf catches with the exact line expected, and checks the conversions
 * from narrow to wide text and from wide text to UTF-8.
 */
#include "imageops/failure_log.h"
#include "kit/picture.h"
#include "platform/tracer.h"

using namespace kit;
using namespace telva;

namespace {

TEST(Log, ALineNamesItsFileLineAndFunction) {
  const LogSite site = L"C:\\work\\File";
  // The site must stay on the line directly above, as its number is worked out from here.
  const std::string origin = "File(" + std::to_string(__LINE__ - 1) + ")_TestBody()_";

  EXPECT_EQ(LogOf([&] { EXPECT_EQ(Report(site, ippStsDoubleSize), 1); }), "");
  EXPECT_EQ(LogOf([&] { EXPECT_EQ(Report(site, static_cast<IppStatus>(-999)), 0); }),
            origin + "ippStsUnknownStatusCodeErr: Unknown status code.\r\n");
  EXPECT_EQ(LogOf([&] { LogMessage(site, L"%ls", std::wstring(3000, L'x').c_str()); }),
            origin + std::string(2047, 'x') + "\r\n");
}

TEST(Log, AnsiToWideStaysWithinItsCapacity) {
  // A capacity of 3 leaves out the terminator, so the first four places may be written.
  wchar_t out[] = L"#####";
  EXPECT_STREQ(AnsiToWide(out, nullptr, 3), L"");
  EXPECT_STREQ(AnsiToWide(out, "a\x80", 3), L"a€");
  EXPECT_STREQ(AnsiToWide(out, "abcdef", 3), L"abc");
  EXPECT_EQ(out[4], L'#');
}

TEST(Log, TracerTakesWideTextAndWritesUtf8) {
  EXPECT_EQ(LogOf([] { TraceLog(L"%s|%-3s|%ls|%c|%%s|%u", L"ü写😀", L"a", L"b", L'é', 7U); }),
            "ü写😀|a  |b|é|%s|7");
}

}  // namespace
