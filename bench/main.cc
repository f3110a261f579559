// Times the library beside OpenCV and libyuv, on one thread.
//
//   --benchmark_filter=REGEX  only the rows whose "group/row" matches, such as '1920.*median'
//   --once                    calls everything once, on the small picture: a check for errors, not a timing
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "report.h"
#include "rows.h"

using namespace telva::bench;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The contenders take turns, so that a busy spell of the machine falls on all alike, and each one's fastest
// call counts. A turn has several calls, so all but its first find the caches as they left them.
struct Schedule {
  int rounds;
  Milliseconds turn;
};

constexpr Schedule kTimed{6, Milliseconds(20)};
constexpr Schedule kOnce{1, Milliseconds(0)};

double FastestCall(const std::function<void()>& call, Milliseconds turn) {
  const auto begin = Clock::now();
  Milliseconds fastest = Milliseconds::max();
  auto last = begin;
  do {
    call();
    const auto now = Clock::now();
    fastest = std::min<Milliseconds>(fastest, now - last);
    last = now;
  } while (last - begin < turn);
  return fastest.count();
}

const Image& SharedPhoto(cv::Size size) {
  static std::map<int, Image> photos;
  if (!photos.contains(size.area())) photos.emplace(size.area(), Photo(size));
  return photos.at(size.area());
}

void Measure(benchmark::State& state, const Row& row, cv::Size size, Milliseconds turn) {
  const Contest contest = row.prepare(SharedPhoto(size));
  const auto checked = [&] {
    if (!contest.ours()) throw std::runtime_error(row.name + " failed");
  };

  double ours = HUGE_VAL;
  double theirs = HUGE_VAL;
  while (state.KeepRunning()) {
    ours = std::min(ours, FastestCall(checked, turn));
    for (const Peer& peer : contest.peers) {
      const double time = FastestCall(peer.run, turn);
      if (time < theirs) state.SetLabel(peer.name);
      theirs = std::min(theirs, time);
    }
  }
  state.counters[kOursCounter] = ours;
  state.counters[kPeerCounter] = theirs;
}

void Register(const std::string& group, const std::vector<Row>& rows, cv::Size size, Schedule schedule) {
  for (const Row& row : rows) {
    const std::string name = group + "/" + row.name + (row.kind == Kind::kMemoryBound ? " *" : "");
    benchmark::RegisterBenchmark(name.c_str(), Measure, row, size, schedule.turn)
        ->Iterations(schedule.rounds);
  }
}

void RegisterAll(bool once) {
  const cv::Size small(256, 256);
  const cv::Size fullHd(1920, 1080);
  std::vector<Row> rows = Rows();
  if (once) {
    Register("once", rows, small, kOnce);
    Register("once", RadiusRows(), small, kOnce);
    return;
  }
  Register("1920x1080", rows, fullHd, kTimed);
  Register("radius", RadiusRows(), fullHd, kTimed);
  std::erase_if(rows, [](const Row& row) { return row.kind == Kind::kOwnInput; });
  Register("256x256", rows, small, kTimed);
  Register("3840x2160", rows, fullHd * 2, kTimed);
}

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  const bool once = argc == 2 && std::string(argv[1]) == "--once";
  if (!once && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  cv::setNumThreads(0);
  RegisterAll(once);
  RatioReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
