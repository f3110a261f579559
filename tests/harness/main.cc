// Runs every test on one table of kernels: harness <ssse3|avx2|avx512>
//
// They run twice, with a guard page behind every image and buffer, then with one in front.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "harness/allocator.h"
#include "ipp/cpu.h"
#include "platform/ipp.h"

using telva::ipp::Isa;

namespace {

constexpr int kSkipped = 77;

Isa chosenIsa = Isa::kSsse3;

class Watch : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& /*unit*/, int iteration) override {
    harness::GuardBlocks(iteration % 2 == 0 ? kit::Guard::kBehind : kit::Guard::kInFront);
  }
  void OnTestStart(const testing::TestInfo& /*test*/) override { liveAtStart_ = harness::LiveBlocks(); }
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    EXPECT_EQ(harness::LiveBlocks(), liveAtStart_) << "The test leaked.";
  }

  long liveAtStart_ = 0;
};

}  // namespace

extern "C" Isa __real_DetectIsa();
extern "C" Isa __wrap_DetectIsa() { return chosenIsa; }

int main(int argc, char** argv) {
  GTEST_FLAG_SET(repeat, 2);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Watch);

  const std::map<std::string, Isa> names = {
      {"ssse3", Isa::kSsse3}, {"avx2", Isa::kAvx2}, {"avx512", Isa::kAvx512}};
  chosenIsa = argc > 1 ? names.at(argv[1]) : __real_DetectIsa();
  if (chosenIsa > __real_DetectIsa()) return kSkipped;
  ippInit();
  return RUN_ALL_TESTS();
}
