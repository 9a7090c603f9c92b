// Google Benchmark of comparing two trees (matching and the fields, no load,
// no output) at 1k, 10k and 100k parameters in both layouts, against a load of
// the same file for scale: a tree against a copy with one value in a hundred
// changed, and against a tree of another seed, where almost nothing matches by
// name and the leftovers go through the move rules.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "compare/file_comparison.h"
#include "ini/ini_file.h"
#include "param_file_generator.h"
#include "paramfile/param_reader.h"

namespace {

using qf::bench::GeneratorOptions;
using qf::bench::ParamFileGenerator;

constexpr std::uint64_t kSeed = 7;

ParamFileGenerator Generator(bool group, std::int64_t params, std::uint64_t seed) {
  GeneratorOptions options;
  options.group_layout = group;
  options.params = static_cast<std::uint32_t>(params);
  options.seed = seed;
  return ParamFileGenerator(options);
}

struct Pair {
  qf::ParamTree first;
  qf::ParamTree second;
  std::string bytes;  // of the first, for the load
  int version_index = 0;
};

// range(0): group layout; range(1): parameters; range(2): 0 edited copy,
// 1 another seed.
const Pair& PairFor(const benchmark::State& state) {
  static std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, Pair> pairs;
  const auto key = std::make_tuple(state.range(0), state.range(1), state.range(2));
  auto [it, added] = pairs.try_emplace(key);
  if (added) {
    const bool group = state.range(0) != 0;
    ParamFileGenerator generator = Generator(group, state.range(1), kSeed);
    Pair& pair = it->second;
    pair.first = generator.Tree();
    pair.bytes = generator.Bytes();
    pair.version_index = generator.VersionIndex();
    if (state.range(2) == 0) {
      pair.second = generator.Tree();
      std::size_t position = 0;
      pair.second.ForEachInTreeOrder([&position](qf::ParamNode& node) {
        if (++position % 100 == 0) node.Record()->value = node.Record()->value + "1";
      });
    } else {
      pair.second = Generator(group, state.range(1), kSeed + 1).Tree();
    }
  }
  return it->second;
}

void Report(benchmark::State& state) {
  state.counters["per_param"] = benchmark::Counter(
      static_cast<double>(state.range(1)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Compare(benchmark::State& state) {
  const Pair& pair = PairFor(state);
  const qf::FileHeader header;
  for (auto _ : state) {
    const qf::FileComparison comparison =
        qf::FileComparison::Compare({header, 200, pair.first}, {header, 200, pair.second});
    benchmark::DoNotOptimize(comparison.Records().data());
  }
  Report(state);
}

// One load of the first file from bytes in memory, for scale.
void BM_LoadOne(benchmark::State& state) {
  const Pair& pair = PairFor(state);
  for (auto _ : state) {
    const qf::IniFile ini = qf::IniFile::Parse(pair.bytes);
    qf::ParamTree tree = qf::LoadTree(ini, pair.version_index);
    benchmark::DoNotOptimize(tree);
  }
  Report(state);
}

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"group", "params", "other"});
  for (const std::int64_t other : {0, 1}) {
    for (const std::int64_t group : {0, 1}) {
      for (const std::int64_t params : {1000, 10000, 100000}) bench->Args({group, params, other});
    }
  }
  bench->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Compare)->Apply(Sizes);
BENCHMARK(BM_LoadOne)->Apply([](benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"group", "params", "other"});
  for (const std::int64_t group : {0, 1}) bench->Args({group, 100000, 0});
  bench->Unit(benchmark::kMillisecond);
});

BENCHMARK_MAIN();
