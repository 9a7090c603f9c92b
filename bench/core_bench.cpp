// Google Benchmark programs of the core: INI parse, load and save in both
// layouts at 1k, 10k and 100k parameters, and inih's parse of the same bytes
// for comparison (it builds nothing). Every benchmark reports bytes and
// parameters per second; "per_param" is the time per parameter.
#include <benchmark/benchmark.h>
#include <ini.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hostile_files.h"
#include "ini/ini_file.h"
#include "param_file_generator.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"

namespace {

using qf::bench::GeneratorOptions;
using qf::bench::ParamFileGenerator;

constexpr std::uint64_t kSeed = 7;

struct Sample {
  std::string bytes;
  std::uint32_t params = 0;
  int version_index = 0;
};

const Sample& SampleFor(const benchmark::State& state) {
  static std::map<std::pair<bool, std::int64_t>, Sample> samples;
  const bool group = state.range(0) != 0;
  const std::int64_t params = state.range(1);
  auto [it, added] = samples.try_emplace({group, params});
  if (added) {
    GeneratorOptions options;
    options.group_layout = group;
    options.params = static_cast<std::uint32_t>(params);
    options.seed = kSeed;
    ParamFileGenerator generator(options);
    it->second = {generator.Bytes(), options.params, generator.VersionIndex()};
  }
  return it->second;
}

void Report(benchmark::State& state, const Sample& sample) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sample.bytes.size()));
  state.SetItemsProcessed(state.iterations() * sample.params);
  state.counters["per_param"] = benchmark::Counter(
      sample.params, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["file_bytes"] = static_cast<double>(sample.bytes.size());
}

void BM_IniParse(benchmark::State& state) {
  const Sample& sample = SampleFor(state);
  for (auto _ : state) {
    qf::IniFile ini = qf::IniFile::Parse(sample.bytes);
    benchmark::DoNotOptimize(ini);
  }
  Report(state, sample);
}

// The whole load from bytes in memory: parse, limits, tree.
void BM_Load(benchmark::State& state) {
  const Sample& sample = SampleFor(state);
  for (auto _ : state) {
    const qf::IniFile ini = qf::IniFile::Parse(sample.bytes);
    qf::ParamTree tree = qf::LoadTree(ini, sample.version_index);
    benchmark::DoNotOptimize(tree);
  }
  Report(state, sample);
}

// The tree alone, from a parsed file: where a load spends beyond the parse.
void BM_BuildTree(benchmark::State& state) {
  const Sample& sample = SampleFor(state);
  const qf::IniFile ini = qf::IniFile::Parse(sample.bytes);
  for (auto _ : state) {
    qf::ParamTree tree = qf::LoadTree(ini, sample.version_index);
    benchmark::DoNotOptimize(tree);
  }
  Report(state, sample);
}

// The bytes a save puts on the disk, from the tree.
void BM_Save(benchmark::State& state) {
  const Sample& sample = SampleFor(state);
  const qf::ParamTree tree = qf::LoadTree(qf::IniFile::Parse(sample.bytes), sample.version_index);
  const qf::FileHeader header = qf::ReadHeader(qf::IniFile::Parse(sample.bytes));
  for (auto _ : state) {
    std::string bytes = qf::SaveBytes(header, tree, sample.version_index);
    benchmark::DoNotOptimize(bytes);
  }
  Report(state, sample);
}

// A file of sections only, their names random or built to collide in the
// index as its hash was before it was keyed: a parse must cost the same.
void BM_IniParseSections(benchmark::State& state) {
  const bool colliding = state.range(0) != 0;
  const auto count = static_cast<std::size_t>(state.range(1));
  const std::string bytes =
      qf::bench::SectionsFile(qf::bench::SectionNames(count, colliding, kSeed));
  for (auto _ : state) {
    qf::IniFile ini = qf::IniFile::Parse(bytes);
    benchmark::DoNotOptimize(ini);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["per_section"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

int CountPair(void* user, const char*, const char*, const char*) {
  ++*static_cast<std::int64_t*>(user);
  return 1;
}

// inih over the same bytes, calling a handler that only counts: a parse that
// builds nothing, the floor for a parse.
void BM_InihParse(benchmark::State& state) {
  const Sample& sample = SampleFor(state);
  ini_allow_inline_comments = false;
  ini_allow_multiline = false;
  std::int64_t pairs = 0;
  for (auto _ : state) {
    ini_parse_string(sample.bytes.c_str(), CountPair, &pairs);
    benchmark::DoNotOptimize(pairs);
  }
  Report(state, sample);
}

// On a shared machine the least disturbed repetition is the figure: with
// --benchmark_repetitions, "min" is reported beside mean, median and stddev.
double Least(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"group", "params"})
      ->ArgsProduct({{0, 1}, {1'000, 10'000, 100'000}})
      ->Unit(benchmark::kMicrosecond)
      ->ComputeStatistics("min", Least);
}

BENCHMARK(BM_IniParse)->Apply(Sizes);
BENCHMARK(BM_InihParse)->Apply(Sizes);
BENCHMARK(BM_Load)->Apply(Sizes);
BENCHMARK(BM_BuildTree)->Apply(Sizes);
BENCHMARK(BM_Save)->Apply(Sizes);
BENCHMARK(BM_IniParseSections)
    ->ArgNames({"colliding", "sections"})
    ->ArgsProduct({{0, 1}, {1'000, 10'000, 100'000}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);

}  // namespace

BENCHMARK_MAIN();
