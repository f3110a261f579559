// Prints the results as Markdown tables: one for each group, closed by the geometric mean of its ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace telva::bench {

// A run is named "group/row". It has these counters, in milliseconds, and the faster peer's name as its
// label.
constexpr char kOursCounter[] = "ours_ms";
constexpr char kPeerCounter[] = "peer_ms";

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  void StartTable(const std::string& group);

  std::string group_;
  int rows_ = 0;
  double logSum_ = 0;
};

}  // namespace telva::bench
