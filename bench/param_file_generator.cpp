/*
 * Builds repeatable parameter trees for measurements and turns them into file bytes with
 * SaveBytes. Tree resets the random source and the serial counter before it builds, so every call
 * on one generator gives the same tree, and Bytes, which calls Tree itself, matches it. FlatTree
 * attaches every parameter at the top level, while GroupTree nests them under a single Main group
 * through a stack of open groups. MakeParam, MakeGroup and FillValues draw everything from the one
 * SeededRandom, so the order of the draws fixes the output.
 */
#include "param_file_generator.h"

#include <string_view>
#include <vector>

#include "generator_words.h"
#include "model/system_version.h"
#include "paramfile/param_writer.h"

namespace qf::bench {
namespace {

// Groups hold 8 to 32 members, a quarter of them subgroups (chance in a
// thousand): a 100,000-parameter file has some two hundred top-level groups.
constexpr std::uint32_t kSubgroup = 250;
constexpr std::uint32_t kMinMembers = 8;
constexpr std::uint32_t kMaxMembers = 32;

// The type of each parameter, weighted as in real plant files: mostly integers
// and floats, one in ten a list.
constexpr ParamType kTypes[] = {ptInteger,  ptInteger,      ptInteger, ptLong,  ptLong,
                                ptUnsigned, ptUnsignedLong, ptFloat,   ptFloat, ptFloat,
                                ptList,     ptString,       ptBool,    ptBool,  ptChar,
                                ptList,     ptInteger,      ptFloat,   ptLong,  ptBool};

}  // namespace

ParamFileGenerator::ParamFileGenerator(const GeneratorOptions& options)
    : options_(options), random_(options.seed) {}

int ParamFileGenerator::VersionIndex() const {
  return options_.group_layout ? kVersionQF7B : kVersionQF7A;
}

FileHeader ParamFileGenerator::Header() const {
  FileHeader header;
  // The header does not depend on the options: a fixed name and version, with the first group word
  // as the caption.
  header.file_name = "pivel.dat";
  header.caption = GeneratorWords::Get().groups.front();
  header.version = 2;
  return header;
}

ParamTree ParamFileGenerator::Tree() {
  // Resetting here makes repeated calls agree. PairFor in compare_bench calls Tree, then Bytes,
  // then Tree again and expects all three to match.
  random_ = SeededRandom(options_.seed);
  serial_ = 0;
  return options_.group_layout ? GroupTree() : FlatTree();
}

std::string ParamFileGenerator::Bytes() {
  const ParamTree tree = Tree();
  return SaveBytes(Header(), tree, VersionIndex());
}

ParamTree ParamFileGenerator::FlatTree() {
  ParamTree tree;
  const auto& stems = GeneratorWords::Get().stems;
  for (std::uint32_t i = 0; i < options_.params; ++i) {
    // Local names are a stem, "_" and a serial counted from 1, for example "flow_1" or "gain_2",
    // so they are unique.
    tree.Attach(nullptr, MakeParam(Pick(stems) + "_" + std::to_string(++serial_)));
  }
  return tree;
}

ParamTree ParamFileGenerator::GroupTree() {
  struct OpenGroup {
    ParamNode* node;
    std::uint32_t members;
    std::uint32_t target;  // the group closes when it holds this many
  };
  ParamTree tree;
  const auto& stems = GeneratorWords::Get().stems;
  // Main's target of 0 is never read, because groups are closed only while more than Main is open.
  std::vector<OpenGroup> open{{tree.Attach(nullptr, MakeGroup("Main")), 0, 0}};
  // A child's local name extends its parent's. The first parameter of a group file first opens
  // "Main.g_1", then lands as something like "Main.g_1.rpm_2".
  const auto name_below = [&](std::string_view stem) {
    return open.back().node->Record()->local_name + "." + std::string(stem) + "_" +
           std::to_string(++serial_);
  };
  for (std::uint32_t i = 0; i < options_.params; ++i) {
    // Main holds groups only; below it one member in four is a subgroup. A
    // group opened here gets at least this parameter, so none stays empty.
    while (open.size() == 1 ||
           (open.size() < options_.max_group_depth && random_.PerMille(kSubgroup))) {
      ++open.back().members;
      ParamNode* group = tree.Attach(open.back().node, MakeGroup(name_below("g")));
      // Below(32 - 8 + 1) gives 0 to 24, so the target is 8 to 32 members.
      open.push_back({group, 0, kMinMembers + random_.Below(kMaxMembers - kMinMembers + 1)});
    }
    // After the attach, the loop below closes every full group up the stack. The next parameter
    // may then go to an ancestor or open a new top-level group.
    ++open.back().members;
    tree.Attach(open.back().node, MakeParam(name_below(Pick(stems))));
    while (open.size() > 1 && open.back().members >= open.back().target) open.pop_back();
  }
  return tree;
}

std::unique_ptr<one_param> ParamFileGenerator::MakeGroup(std::string local_name) {
  auto record = std::make_unique<one_param>();
  record->is_group = 1;
  record->local_name = std::move(local_name);
  // serial_ has already been advanced by name_below, so the number in the display name matches the
  // one in the local name.
  record->param_name = Pick(GeneratorWords::Get().groups) + " " + std::to_string(serial_);
  record->type = ptLong;
  record->edit = 1;
  return record;
}

std::unique_ptr<one_param> ParamFileGenerator::MakeParam(std::string local_name) {
  auto record = std::make_unique<one_param>();
  record->local_name = std::move(local_name);
  record->param_name = DisplayName();
  // kTypes has 20 entries drawn uniformly: integers 4 in 20, floats 4 in 20, lists 2 in 20.
  record->type = kTypes[random_.Below(std::size(kTypes))];
  // A parameter is editable with chance 800 in 1000.
  record->edit = random_.PerMille(800) ? 1 : 0;
  FillValues(*record);
  return record;
}

void ParamFileGenerator::FillValues(one_param& record) {
  const auto& words = GeneratorWords::Get();
  // The limit is 10 to 5009. It is drawn for every type, including those that do not use it.
  const std::uint32_t limit = 10 + random_.Below(5000);
  switch (record.type) {
    case ptList: {
      record.list = std::make_unique<ParamList>();
      // A list has 2 to 8 items. With 5 items, max is "4".
      const std::uint32_t count = 2 + random_.Below(7);
      for (std::uint32_t i = 0; i < count; ++i) record.list->push_back(Pick(words.items));
      record.min = "0";
      record.max = std::to_string(count - 1);
      record.default_value = "0";
      break;
    }
    case ptFloat:
      record.dim = Pick(words.units);
      // With limit 100: min "-100.5", max "100.25", and a default from "0.0" to "99.0".
      record.min = "-" + std::to_string(limit) + ".5";
      record.max = std::to_string(limit) + ".25";
      record.default_value = std::to_string(random_.Below(limit)) + ".0";
      break;
    case ptString:
      record.default_value = "QF-" + std::to_string(random_.Below(100000));
      break;
    case ptBool:
      record.min = "0";
      record.max = "1";
      record.default_value = random_.PerMille(500) ? "1" : "0";
      break;
    case ptChar:
      record.default_value = std::string(1, static_cast<char>('A' + random_.Below(26)));
      break;
    default:
      record.dim = Pick(words.units);
      record.min = "0";
      record.max = std::to_string(limit);
      record.default_value = std::to_string(random_.Below(limit));
      break;
  }
  // With chance 700 in 1000 the value is the default. Otherwise it is a whole number below limit,
  // whatever the type.
  record.value =
      random_.PerMille(700) ? record.default_value : std::to_string(random_.Below(limit));
  // One parameter in ten gets an index from 0 to 63.
  if (random_.PerMille(100)) record.index = std::to_string(random_.Below(64));
}

std::string ParamFileGenerator::DisplayName() {
  const auto& words = GeneratorWords::Get();
  // The result is a quantity, a place and a number from 1 to 24.
  return Pick(words.quantities) + " " + Pick(words.places) + " " +
         std::to_string(1 + random_.Below(24));
}

std::string ParamFileGenerator::Pick(const std::vector<std::string>& words) {
  // The list must not be empty, because Below needs a bound above 0.
  return words[random_.Below(static_cast<std::uint32_t>(words.size()))];
}

}  // namespace qf::bench
