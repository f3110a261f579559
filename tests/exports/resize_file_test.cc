/*
 * Checks resizing from file to file, in this process and through a worker, and reading an image's
 * size from its header. Results are loaded back and compared with the known sample, and the
 * folder's file count shows that nothing extra was left behind.
 */
#include <climits>

#include "kit/quarters.h"

using namespace kit;

namespace {

Picture Load(const std::wstring& path) {
  DibHandle image = DibCreate();
  DibLoadFile(image, path.c_str());
  return Picture(image);
}

TEST(ResizeImageToFile, FitsTheBoxWithEvenSides) {
  // The sample is twice as wide as high, and both sides are cut to even numbers: a width of 35
  // allows 35 x 17.5, which becomes 34 x 16. In the second case the height of 21 is the limit.
  const std::pair<Size, Size> cases[] = {
      {{35, 35}, {34, 16}}, {{1000, 21}, {42, 20}}, {{400, 400}, {400, 200}}};
  const ScratchFolder folder;
  const std::wstring source = folder.Write(L"été.jpg", ReadSample("baseline.jpg"));
  for (const auto& [box, fitted] : cases) {
    ASSERT_TRUE(ResizeImageToFile(source.c_str(), L"out.jpg", box.w, box.h));
    EXPECT_TRUE(ShowsSample(Load(L"out.jpg"), fitted));
    // The second byte of a PNG signature is P, so the output is PNG despite its name.
    EXPECT_EQ(ReadFile(L"out.jpg").at(1), 'P');
  }

  ASSERT_TRUE(ResizeImageToFile(source.c_str(), source.c_str(), 32, 32));
  EXPECT_TRUE(ShowsSample(Load(source), {32, 16}));
}

TEST(ResizeImageToFile, AFailureLeavesTheOldFile) {
  const ScratchFolder folder;
  const Bytes old = {'o', 'l', 'd'};
  folder.Write(L"in.png", ReadSample("rgb8.png"));
  folder.Write(L"out.png", old);

  for (const int side : {3, 0, -50, INT_MIN, INT_MAX}) {
    EXPECT_TRUE(FailsWith("TelvaIpp_ippResizeEx", "input EINVAL",
                          [&] { return ResizeImageToFile(L"in.png", L"out.png", side, side); }));
  }
  // out.png holds three bytes of text here, so it cannot be read as an image.
  EXPECT_FALSE(ResizeImageToFile(L"out.png", L"out.png", 50, 50));
  EXPECT_FALSE(ResizeImageToFile(nullptr, L"out.png", 50, 50));
  EXPECT_FALSE(ResizeImageToFile(L"in.png", nullptr, 50, 50));
  EXPECT_FALSE(ResizeImageToFile(L"in.png", L"missing/out.png", 50, 50));
  EXPECT_EQ(ReadFile(L"out.png"), old);
  EXPECT_EQ(folder.FileCount(), 2U);
}

TEST(ResizeImageToFileOutOfProcess, ReportsWhatTheWorkerDid) {
  const ScratchFolder folder;
  // The name holds spaces and signs that a command line or shell could split or expand, and it
  // must reach the worker unchanged.
  const std::wstring source = folder.Write(L"été & %PATH% $(x) 😀.jpg", ReadSample("baseline.jpg"));
  ASSERT_EQ(ResizeImageToFileOutOfProcess(source.c_str(), L"海 out.png", 1000, 21), 1);
  EXPECT_TRUE(ShowsSample(Load(L"海 out.png"), {42, 20}));

  EXPECT_EQ(ResizeImageToFileOutOfProcess(L"missing.jpg", L"out.png", 50, 50), 0);
  EXPECT_EQ(ResizeImageToFileOutOfProcess(nullptr, L"out.png", 50, 50), 0);
  EXPECT_EQ(ResizeImageToFileOutOfProcess(source.c_str(), nullptr, 50, 50), 0);
  EXPECT_EQ(folder.FileCount(), 2U);
}

TEST(GetImageInfo, NeedsOnlyTheHeader) {
  const Bytes headers[] = {
      {0xFF, 0xD8, 0xFF, 0xE1, 0, 4, 0xFF, 0xC0, 0xFF, 0xFF, 0xC2, 0, 17, 8, 0, 7, 1, 2},
      {'G', 'I', 'F', '8', '9', 'a', 2, 1, 7, 0},
      {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 2, 1, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF},
      {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 2, 1, 0, 0, 3, 0, 0, 0,
       1,   1,   2, 0,  0, 1, 1, 0, 4, 0, 0, 0, 1, 0, 0, 0, 7},
  };
  const ScratchFolder folder;
  for (Bytes header : headers) {
    Size size{};
    EXPECT_EQ(GetImageInfo(folder.Write(L"file", header).c_str(), &size.w, &size.h), 1);
    EXPECT_EQ(GetImageInfo(L"file", nullptr, &size.h), 0);
    // Each header stops at the last byte the size depends on, so one byte less has to fail. The
    // size checked below is still that of the first call, as a failure must not touch the outputs.
    header.pop_back();
    EXPECT_EQ(GetImageInfo(folder.Write(L"file", header).c_str(), &size.w, &size.h), 0);
    EXPECT_EQ(size, (Size{258, 7}));
  }
}

}  // namespace
