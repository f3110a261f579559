/*
 * Turns finished benchmark runs into table rows as they arrive, opening a new table when the part
 * of the name before the slash changes. StartTable closes the table before it through Finalize,
 * and the benchmark library's own call of Finalize closes the last one.
 */
#include "report.h"

#include <cmath>
#include <cstdio>

namespace telva::bench {

bool RatioReporter::ReportContext(const Context& context) {
  PrintBasicContext(&GetErrorStream(), context);
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string& name = run.run_name.function_name;
    const size_t slash = name.find('/');
    if (name.substr(0, slash) != group_) StartTable(name.substr(0, slash));

    const double ours = run.counters.at(kOursCounter);
    const double peer = run.counters.at(kPeerCounter);
    std::printf("| %-26s | %8.3f | %8.3f | %11.2f | %s |\n", &name[slash + 1], ours, peer, ours / peer,
                run.report_label.c_str());
    std::fflush(stdout);
    // A sum of logarithms divided by the row count gives the geometric mean, so ratios of 0.5 and
    // 2 average to 1.
    logSum_ += std::log(ours / peer);
    ++rows_;
  }
}

void RatioReporter::Finalize() {
  if (rows_ == 0) return;
  std::printf("| %-26s | %8s | %8s | %11.2f | |\n", "geometric mean", "", "", std::exp(logSum_ / rows_));
  rows_ = 0;
  logSum_ = 0;
}

void RatioReporter::StartTable(const std::string& group) {
  Finalize();
  group_ = group;
  std::printf("\n| %-26s |  ours ms |  peer ms | ours ÷ peer | faster peer |\n", group.c_str());
  std::printf("|:---------------------------|---------:|---------:|------------:|:--|\n");
}

}  // namespace telva::bench
