#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

#include "modsearch/modsearch.h"

namespace {

// Swallows everything, so the benchmark measures the search, not a terminal.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void runSearch(benchmark::State& state, const std::string& keyword) {
  const std::vector<ModInfo> mods = initMods();
  NullBuffer sink;
  std::streambuf* saved = std::cout.rdbuf(&sink);
  for (auto _ : state) searchMods(mods, keyword);
  std::cout.rdbuf(saved);
}

// " " lists 15 of the 16 entries; "zzzz" lowers and scans every field of
// every entry and lists nothing.
void BM_SearchModsManyHits(benchmark::State& state) { runSearch(state, " "); }
void BM_SearchModsNoHit(benchmark::State& state) { runSearch(state, "zzzz"); }

BENCHMARK(BM_SearchModsManyHits);
BENCHMARK(BM_SearchModsNoHit);

}  // namespace
