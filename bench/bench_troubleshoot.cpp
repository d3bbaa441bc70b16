// Cost of answering one problem description. Every answer tries up to all
// keywords over the whole line, so the cost should grow linearly with it.
#include <benchmark/benchmark.h>

#include <string>

#include "troubleshoot/troubleshoot.h"

namespace {

void answer(benchmark::State& state, const std::string& line) {
  for (auto _ : state) benchmark::DoNotOptimize(getSolution(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(line.size()));
}

// Chinese text that shares lead bytes with many keywords but holds none, so
// every keyword is searched over the whole line.
std::string lineMatchingNothing(std::size_t bytes) {
  const std::string piece = "今天打开游戏以后画面很好看，";
  std::string line;
  line.reserve(bytes + piece.size());
  while (line.size() < bytes) line += piece;
  line.resize(bytes - bytes % 2);  // whole two-byte characters
  return line;
}

void BM_TypicalLine(benchmark::State& state) { answer(state, "存档坏了，读不出来怎么办"); }
BENCHMARK(BM_TypicalLine);

void BM_ShortLineMatchingNothing(benchmark::State& state) { answer(state, "请问这个怎么装？"); }
BENCHMARK(BM_ShortLineMatchingNothing);

void BM_LongLineMatchingNothing(benchmark::State& state) {
  const std::string line = lineMatchingNothing(static_cast<std::size_t>(state.range(0)));
  if (getSolution(line) != getSolution("")) {
    state.SkipWithError("the long line must match no rule");
    return;
  }
  answer(state, line);
}
BENCHMARK(BM_LongLineMatchingNothing)->Arg(64 << 10)->Arg(4 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
