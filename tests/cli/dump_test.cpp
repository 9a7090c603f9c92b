/*
 * Runs the qfparams dump command, which prints a parameter file's model, header and tree, either
 * as indented lines or, with --json, as nested objects. DumpJson runs dump --json with the given
 * arguments, expects success and returns the parsed output, so the JSON tests index fields
 * directly. The tests pin both output forms, how a model is chosen from QF or from --model, the
 * header defaults, KOI8-R texts coming out as UTF-8, escaping of bytes and names, and a tree a
 * thousand levels deep.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "qfparams_runner.h"

namespace qf::cli::test {
namespace {

using Json = nlohmann::json;

// ASSERT cannot be used in a function that returns a value, so the status checks are EXPECTs and
// output that is not JSON shows up as the exception Json::parse throws.
Json DumpJson(const std::vector<std::string>& args) {
  std::vector<std::string> words{"dump", "--json"};
  words.insert(words.end(), args.begin(), args.end());
  const RunResult result = RunQfparams(words);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  return Json::parse(result.out);
}

TEST(Dump, ExampleFileForPeople) {
  const RunResult result = RunQfparams({"dump", FixturePath("example.ini")});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The header line joins its fields with "; ", children are indented two spaces under their
  // group, a group shows only its edit flag, and a parameter shows type and edit and then only its
  // non-empty fields, so Main.c has no index and Main.d no dim, min or max.
  EXPECT_EQ(result.out,
            "model QF7B; FileName \"pivel.dat\"; Caption \"Automatic parameters\"; Version 2; "
            "QF 200\n"
            "Main \"A\" group edit=1\n"
            "  Main.c \"C\" type=0 edit=1 dim=\"s\" default=\"5\" value=\"5\" min=\"0\" "
            "max=\"99\"\n"
            "  Main.d \"D\" type=5 edit=0 default=\"0\" value=\"0\" list=[\"Off\", \"On\"]\n");
}

TEST(Dump, ExampleFileAsJson) {
  const RunResult result = RunQfparams({"dump", "--json", FixturePath("example.ini")});
  ASSERT_EQ(result.status, 0);
  // In JSON every node carries every key: empty fields are empty strings, a node without a list
  // has null, a parameter has an empty children array, and the group Main shows type 1.
  const Json expected = Json::parse(R"({
    "model": "QF7B",
    "header": {"FileName": "pivel.dat", "Caption": "Automatic parameters", "Version": 2, "QF": 200},
    "tree": [{
      "local_name": "Main", "param_name": "A", "is_group": true, "type": 1, "edit": 1,
      "dim": "", "default_value": "", "value": "", "min": "", "max": "", "index": "",
      "list": null,
      "children": [
        {"local_name": "Main.c", "param_name": "C", "is_group": false, "type": 0, "edit": 1,
         "dim": "s", "default_value": "5", "value": "5", "min": "0", "max": "99", "index": "",
         "list": null, "children": []},
        {"local_name": "Main.d", "param_name": "D", "is_group": false, "type": 5, "edit": 0,
         "dim": "", "default_value": "0", "value": "0", "min": "", "max": "", "index": "",
         "list": ["Off", "On"], "children": []}
      ]
    }]
  })");
  EXPECT_EQ(Json::parse(result.out), expected);
  // The keys stand in the documented order.
  const auto ordered = nlohmann::ordered_json::parse(result.out);
  std::vector<std::string> top, node;
  for (const auto& item : ordered.items()) top.push_back(item.key());
  for (const auto& item : ordered["tree"][0].items()) node.push_back(item.key());
  EXPECT_EQ(top, (std::vector<std::string>{"model", "header", "tree"}));
  EXPECT_EQ(node, (std::vector<std::string>{"local_name", "param_name", "is_group", "type", "edit",
                                            "dim", "default_value", "value", "min", "max", "index",
                                            "list", "children"}));
}

// The same file holds both layouts, so the first node tells which one was read.
TEST(Dump, AutoPicksTheModelTheSystemCodeNames) {
  struct Case {
    const char* qf_line;
    const char* model;
    const char* first_node;
  };
  // In these cases QF 100 and 150 give QF7A, 200 and 250 QF7B, 300 and 399 QFn; a missing or
  // non-numeric QF gives QF7A, while 0, 99, -150 and 1000 give none, which still reads the flat
  // layout.
  const Case cases[] = {
      {"QF=100\n", "QF7A", "flat"}, {"QF=200\n", "QF7B", "Main"},  {"QF=300\n", "QFn", "Main"},
      {"QF=250\n", "QF7B", "Main"}, {"QF=150\n", "QF7A", "flat"},  {"QF=0\n", "none", "flat"},
      {"", "QF7A", "flat"},         {"QF=abc\n", "QF7A", "flat"},  {"QF=1000\n", "none", "flat"},
      {"QF=99\n", "none", "flat"},  {"QF=-150\n", "none", "flat"}, {"QF=399\n", "QFn", "Main"},
  };
  const ScratchDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.Write(
        "both.ini", std::string("[Name]\n") + c.qf_line +
                        "[Param]\nflat=F\n[flat]\nType=6\n[Main]\nName=G\nGroup=m\n[Main.m]\n");
    const Json json = DumpJson({path});
    EXPECT_EQ(json["model"], c.model) << c.qf_line;
    EXPECT_EQ(json["tree"][0]["local_name"], c.first_node) << c.qf_line;
  }
}

TEST(Dump, AnExplicitModelReadsItsOwnLayoutWhateverTheCode) {
  struct Case {
    const char* model;
    const char* first_node;
  };
  const ScratchDir dir;
  const std::string path =
      dir.Write("both.ini", "[Name]\nQF=100\n[Param]\nflat=F\n[Main]\nGroup=m\n[Main.m]\n");
  for (const Case c :
       {Case{"QF7A", "flat"}, Case{"QF7B", "Main"}, Case{"QFn", "Main"}, Case{"auto", "flat"}}) {
    // An explicit model reads its own layout even against QF=100, auto resolves to QF7A from that
    // code, and the header's QF is reported as read in every case.
    const Json json = DumpJson({"--model", c.model, path});
    EXPECT_EQ(json["model"], std::string(c.model) == "auto" ? "QF7A" : c.model);
    EXPECT_EQ(json["tree"][0]["local_name"], c.first_node) << c.model;
    EXPECT_EQ(json["header"]["QF"], 100);
  }
}

TEST(Dump, MissingOrUnreadableQfIsNullAndHeaderDefaultsApply) {
  const ScratchDir dir;
  // Neither text has a readable QF: one is empty, and QF=2x is not taken as 2.
  for (const char* text : {"", "[Name]\nQF=2x\n"}) {
    const Json json = DumpJson({dir.Write("h.ini", text)});
    EXPECT_EQ(json["header"], Json::parse(R"({"FileName": "pivel.dat",
        "Caption": "Automatic parameters", "Version": 2, "QF": null})"));
    EXPECT_EQ(json["tree"], Json::array());
  }
  // In the group layout an empty file is the one parameter of "Main".
  const Json json = DumpJson({"--model", "QFn", dir.Write("e.ini", "")});
  ASSERT_EQ(json["tree"].size(), 1u);
  EXPECT_EQ(json["tree"][0]["param_name"], "No name");
  EXPECT_EQ(json["tree"][0]["is_group"], false);
}

TEST(Dump, KoiTextsComeOutAsUtf8) {
  const RunResult result = RunQfparams({"dump", FixturePath("koi8_qfn.ini")});
  EXPECT_EQ(result.status, 0);
  // Only the 64 letters are converted: the KOI8-R byte of ё stays 0xA3, which
  // is Ј in Windows-1251.
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                   "model QFn; FileName \"kotel.dat\"; Caption \"Параметры "
                                   "котла\"; Version 3; QF 300",
                                   "Main \"КотЈл\" group edit=1",
                                   "  Main.t \"Температура\" type=4 edit=4 dim=\"°C\" "
                                   "default=\"20\" value=\"21.5\" min=\"-40\" max=\"120.5\"",
                                   "  Main.mode \"Режим\" type=5 edit=0 default=\"0\" value=\"1\" "
                                   "list=[\"Выкл\", \"Вкл\"]",
                               }));
  // The JSON form carries the same converted UTF-8 texts.
  const Json json = DumpJson({FixturePath("koi8_qfn.ini")});
  EXPECT_EQ(json["header"]["Caption"], "Параметры котла");
  EXPECT_EQ(json["tree"][0]["children"][1]["list"], Json::parse(R"(["Выкл", "Вкл"])"));
}

TEST(Dump, BytesThatWouldActOnTheTerminalAreEscaped) {
  const ScratchDir dir;
  const std::string path =
      dir.Write("esc.ini", "[Name]\nQF=100\n[Param]\nesc\x1B[2Jname=A\x98z\"q\\\n");
  const RunResult result = RunQfparams({"dump", path});
  EXPECT_EQ(result.status, 0);
  // In text the escape byte and 0x98 become \x escapes, a double quote and a backslash get a
  // backslash, and the name stays bare because it holds no blank.
  EXPECT_EQ(Lines(result.out).at(1), "esc\\x1B[2Jname \"A\\x98z\\\"q\\\\\" type=1 edit=1");
  // JSON escapes by its own rules; 0x98 is the character U+0098.
  const Json json = DumpJson({path});
  // JSON keeps the escape byte itself in the string value; only the serialized output escapes it.
  EXPECT_EQ(json["tree"][0]["local_name"], "esc\x1B[2Jname");
  EXPECT_EQ(json["tree"][0]["param_name"], "A\xC2\x98z\"q\\");
}

TEST(Dump, LocalNamesThatCouldRunIntoTheNextFieldAreQuoted) {
  const ScratchDir dir;
  // Group splits on commas and keeps the blank before y, so that member's local name is quoted;
  // the trailing comma adds no member, as the two children show. With no [Name] section the header
  // takes its defaults and QF is shown as missing.
  const std::string path = dir.Write("q.ini", "[Main]\nName=A\nGroup=x, y,\n");
  const RunResult result = RunQfparams({"dump", "--model", "QF7B", path});
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                   "model QF7B; FileName \"pivel.dat\"; Caption \"Automatic "
                                   "parameters\"; Version 2; QF missing",
                                   "Main \"A\" group edit=1",
                                   "  Main.x \"No name\" type=1 edit=1",
                                   "  \"Main. y\" \"No name\" type=1 edit=1",
                               }));
  // An empty key in [Param] gives an empty local name, shown as two quotes.
  const RunResult flat = RunQfparams({"dump", dir.Write("f.ini", "[Param]\n=E\n")});
  EXPECT_EQ(Lines(flat.out).at(1), "\"\" \"E\" type=1 edit=1");
}

TEST(Dump, DeepTreesNeedNoDeepCallStack) {
  // Main lists "" and so on: each level one member with an empty name.
  std::string text, section = "Main";
  constexpr int kLevels = 1000;
  for (int i = 0; i < kLevels; ++i) {
    text += "[" + section + "]\nGroup=,\n";
    section += ".";
  }
  const ScratchDir dir;
  const std::string path = dir.Write("deep.ini", text);
  const RunResult people = RunQfparams({"dump", "--model", "QFn", path});
  EXPECT_EQ(people.status, 0) << people.err;
  // The header line, one line per section, and one more for the member of the last section, which
  // has no section of its own.
  EXPECT_EQ(Lines(people.out).size(), 1u + kLevels + 1u);
  const Json json = DumpJson({"--model", "QFn", path});
  int depth = 0;
  // Follows the first child down until a children array is empty, counting the levels.
  for (const Json* node = &json["tree"]; !node->empty(); node = &(*node)[0]["children"]) ++depth;
  EXPECT_EQ(depth, kLevels + 1);
}

}  // namespace
}  // namespace qf::cli::test
