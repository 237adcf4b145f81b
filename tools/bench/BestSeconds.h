#pragma once
// The shortest of a few timed runs: the figure least disturbed by the rest of the machine.
#include <algorithm>
#include <chrono>

template <class F>
double BestSeconds(int aRuns, F aWork) {
  double best = 1e9;
  for (int i = 0; i < aRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    aWork();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}
