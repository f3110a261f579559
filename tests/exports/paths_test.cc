/*
 * Checks path conversion between wide and narrow strings, including buffer limits, and the opening
 * and removal of files by wide path. The file test works in a scratch folder and counts what
 * remains there.
 */
#include "kit/files.h"
#include "kit/picture.h"

using namespace kit;

namespace {

TEST(PathConversion, GoesThroughTheAnsiCodePage) {
#ifdef _WIN32
  if (GetACP() != 1252) GTEST_SKIP() << "The expected bytes are those of Windows-1252.";
#endif
  char narrow[256];
  wchar_t wide[256];
  // The result counts the terminator: six characters and a zero make 7. The last character has no
  // place in the code page and becomes a question mark.
  EXPECT_EQ(UPathToAPath(L"a\\é€Ÿ写", narrow, 7), 7);
  EXPECT_STREQ(narrow, "a\\\xE9\x80\x9F?");
  EXPECT_EQ(APathToUPath(narrow, wide, 7), 7);
  EXPECT_STREQ(wide, L"a\\é€Ÿ?");

  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  EXPECT_EQ(APathToUPath(everyByte.c_str(), wide, 256), 256);
  EXPECT_EQ(UPathToAPath(wide, narrow, 256), 256);
  EXPECT_EQ(narrow, everyByte);
}

TEST(PathConversion, StaysInsideTheBuffer) {
  char narrow[] = "....";
  wchar_t wide[] = L"....";
  // Three elements cannot hold "abc" and its terminator, so the call returns 0. A capacity of 0
  // asks for the size needed, 4.
  for (const auto& [capacity, result] : {std::pair{3, 0}, {0, 4}, {-1, 0}}) {
    EXPECT_EQ(APathToUPath("abc", wide, capacity), result);
    EXPECT_EQ(UPathToAPath(L"abc", narrow, capacity), result);
    EXPECT_TRUE(narrow[3] == '.' && wide[3] == L'.');
  }
  EXPECT_FALSE(APathToUPath(nullptr, wide, 4) || APathToUPath("abc", nullptr, 4));
  EXPECT_FALSE(UPathToAPath(nullptr, narrow, 4) || UPathToAPath(L"abc", nullptr, 4));
}

TEST(PimFiles, OpenAndRemoveByWidePath) {
  const ScratchFolder folder;
  const wchar_t* name = L"Ærø 海 😀.bin";
  EXPECT_EQ(PimOpenFile(name, L"rb"), nullptr);
  // The second mode appends, so two bytes must remain, and binary mode keeps each newline a single
  // byte.
  for (const wchar_t* mode : {L"wb", L"ab"}) {
    FILE* file = PimOpenFile(name, mode);
    ASSERT_NE(file, nullptr);
    std::fputc('\n', file);
    std::fclose(file);
  }
  EXPECT_EQ(ReadFile(name), Bytes(2, '\n'));
  EXPECT_FALSE(PimOpenFile(name, nullptr) || PimOpenFile(nullptr, L"rb") || PimRemoveFile(nullptr));

  EXPECT_EQ(PimRemoveFile(name), 1);
  EXPECT_EQ(PimRemoveFile(name), 0);
  EXPECT_EQ(folder.FileCount(), 0U);

  std::filesystem::create_directory("folder");
  EXPECT_FALSE(PimOpenFile(L"folder", L"rb") || PimRemoveFile(L"folder"));
}

}  // namespace
