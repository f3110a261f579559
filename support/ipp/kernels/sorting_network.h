// Sorting networks, built while compiling. They are whole sorts and merges: where a kernel uses only part of
// the result, the compiler drops the comparisons that do not lead to it.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace telva::ipp {

// Batcher's odd-even merge sort, for lists of any length.
class SortingNetwork {
 public:
  static constexpr size_t kMaxWires = 64;

  // Some of the network's wires, in the order of their values.
  struct Wires {
    constexpr void Add(size_t wire) { at[count++] = wire; }

    std::array<size_t, kMaxWires> at{};
    size_t count = 0;
  };

  static constexpr SortingNetwork Sorting(size_t count) {
    SortingNetwork network;
    network.sorted = network.Sort(0, count);
    return network;
  }

  // Of two sorted lists, one behind the other.
  static constexpr SortingNetwork Merging(size_t countA, size_t countB) {
    SortingNetwork network;
    network.sorted = network.Merge(Range(0, countA), Range(countA, countB));
    return network;
  }

  // Each leaves the lesser value on its first wire.
  std::array<std::pair<size_t, size_t>, 4 * kMaxWires> comparisons{};
  size_t comparisonCount = 0;
  Wires sorted;

 private:
  static constexpr Wires Range(size_t first, size_t count) {
    Wires wires;
    for (size_t i = 0; i < count; ++i) wires.Add(first + i);
    return wires;
  }

  static constexpr Wires EverySecond(const Wires& wires, size_t first) {
    Wires half;
    for (size_t i = first; i < wires.count; i += 2) half.Add(wires.at[i]);
    return half;
  }

  constexpr Wires Sort(size_t first, size_t count) {
    if (count == 1) return Range(first, 1);
    const Wires a = Sort(first, count / 2);
    return Merge(a, Sort(first + count / 2, count - count / 2));
  }

  constexpr Wires Merge(const Wires& a, const Wires& b) {
    if (a.count == 0 || b.count == 0) return a.count == 0 ? b : a;
    Wires merged;
    if (a.count == 1 && b.count == 1) {
      merged.Add(a.at[0]);
      merged.Add(b.at[0]);
      comparisons[comparisonCount++] = {a.at[0], b.at[0]};
      return merged;
    }

    // With the even places merged and the odd places merged, only neighbours can still be out of order.
    const Wires evens = Merge(EverySecond(a, 0), EverySecond(b, 0));
    const Wires odds = Merge(EverySecond(a, 1), EverySecond(b, 1));
    for (size_t i = 0; i < evens.count; ++i) {
      merged.Add(evens.at[i]);
      if (i < odds.count) merged.Add(odds.at[i]);
      if (i < odds.count && i + 1 < evens.count)
        comparisons[comparisonCount++] = {odds.at[i], evens.at[i + 1]};
    }
    return merged;
  }
};

}  // namespace telva::ipp
