// Under ThreadSanitizer these show any state that calls share, whether or not it spoils a result this time.
#include <list>

#include "kit/operations.h"
#include "kit/quarters.h"
#include "kit/thread.h"

using namespace kit;

namespace {

constexpr int kThreadCount = 8;

void OnEveryThread(const std::function<void(int)>& work) {
  // A list builds each thread in place and never moves it. The threads share `work` by reference
  // but have their own copy of `i`.
  std::list<Thread> threads;
  for (int i = 0; i < kThreadCount; ++i) threads.emplace_back([&work, i] { work(i); });
}

Picture ResultOf(const Operation& operation, int seed) {
  // Destination seeds run from 8 to 15 and source seeds from 0 to 7, so the two never coincide.
  // Starting from noise also brings the pixels that an operation leaves alone into the comparison.
  const Picture dst = Picture::Noise(kOperandSize, kThreadCount + seed);
  EXPECT_TRUE(operation.run(dst, Picture::Noise(kOperandSize, seed)));
  return dst;
}

TEST(Threads, GetWhatOneThreadGets) {
  for (const Operation& operation : Operations()) {
    // The threads go first, so that it is they who meet anything that is set up on first use.
    std::vector<Picture> results(kThreadCount, Picture({1, 1}));
    // The vector already has its full size, so each thread writes its own element and nothing is
    // reallocated.
    OnEveryThread([&](int i) { results[i] = ResultOf(operation, i); });
    for (int i = 0; i < kThreadCount; ++i)
      EXPECT_TRUE(Matches(results[i], ResultOf(operation, i))) << operation.name;
  }
}

TEST(Threads, ShareAFolderAndAFileToRead) {
  const ScratchFolder folder;
  folder.Write(L"in.jpg", ReadSample("exif_big.jpg"));
  OnEveryThread([](int i) {
    const std::wstring path = std::to_wstring(i) + L".png";
    // Sides run from 32 to 60 in steps of 4, so each thread expects a different size and half of
    // it is still even.
    const int side = 32 + 4 * i;
    const Picture saved = Picture::Empty();
    EXPECT_TRUE(ResizeImageToFile(L"in.jpg", path.c_str(), 64, 64));
    EXPECT_EQ(ResizeImageToFileOutOfProcess(path.c_str(), path.c_str(), side, side), 1);
    EXPECT_EQ(DibLoadFile(saved, path.c_str()), 1);
    EXPECT_TRUE(ShowsSample(saved, {side, side / 2}));

    ExifInfo info{};
    DibHandle thumbnail = nullptr;
    EXPECT_EQ(GetExifInfo(L"in.jpg", &info, &thumbnail), 1);
    EXPECT_STREQ(info.Make, "Maker");
    EXPECT_GT(Picture(thumbnail).Width(), 0);
  });
  // The shared input and one output per thread remain, with no temporary files.
  EXPECT_EQ(folder.FileCount(), 1U + kThreadCount);
}

TEST(Threads, LogWholeLines) {
  const auto fail = [](int /*thread*/) { ippResize(nullptr, nullptr, 0); };
  const std::string line = LogOf([&] { fail(0); });
  ASSERT_FALSE(line.empty());

  std::string lines;
  // The lines are all alike, so the order of the threads does not matter and only a torn or
  // missing line makes a difference.
  for (int i = 0; i < kThreadCount; ++i) lines += line;
  EXPECT_EQ(LogOf([&] { OnEveryThread(fail); }), lines);
}

}  // namespace
