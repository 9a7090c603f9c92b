/*
 * Runs the qfparams diff command on pairs of parameter files and checks its difference lines, its
 * JSON form and its exit status: 0 for equal files, 1 for differences, 2 for usage, read, load and
 * write failures. Most tests share Files, which writes one plant's parameter file and a later
 * version of it, KOI8-R encoded, into a fresh scratch directory. The other tests write small files
 * of their own, or use fixtures and the convert command. They pin how texts are quoted and
 * escaped, and how --model and --model2 pick the layout each side is read with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "qfparams_runner.h"
#include "textconv/cp1251.h"
#include "textconv/koi8r.h"

namespace qf::cli::test {
namespace {

using Json = nlohmann::json;

// A parameter file written here in UTF-8, stored as the editor stores it: the
// texts in KOI8-R (the rest is ASCII and stays as it is).
std::string Koi8File(const std::string& utf8) {
  // The conversion runs in two steps, UTF-8 to Windows-1251 and then to KOI8-R, since WinToKoi is
  // fed the Windows-1251 text.
  return WinToKoi(Utf8ToCp1251(utf8).value());
}

// QF=200 has both files read in the QF7B group layout, as the JSON test's models show: [Main]
// names its members in Group, and each member's section is the parent's local name, a dot and the
// member, so Main.boiler lists t_out and mode and [Main.boiler.t_out] holds that parameter.
const char* const kBoilers = R"([Name]
FileName=pivel.dat
Caption=Котельная
Version=2
QF=200
[Main]
Name=Котлы
Edit=1
Group=boiler,pump,old
[Main.boiler]
Name=Котёл 1
Edit=1
Group=t_out,mode
[Main.boiler.t_out]
Name=Температура
Edit=1
Type=4
Min=0
Max=120
Default=70
Dim=°C
Index=
Value=70
[Main.boiler.mode]
Name=Режим
Edit=0
Type=5
Default=0
Value=0
Count=2
0=Выкл
1=Вкл
[Main.pump]
Name=Насос
Edit=1
Group=speed
[Main.pump.speed]
Name=Обороты
Type=1
Value=1500
[Main.old]
Name=Старый
Type=1
)";

// The same plant a season later: a new caption, a value, a list item, the
// speed moved to the boiler, a flow and a new parameter added, one removed.
const char* const kBoilersLater = R"([Name]
FileName=pivel.dat
Caption=Котельная 2
Version=2
QF=200
[Main]
Name=Котлы
Edit=1
Group=boiler,pump,new
[Main.boiler]
Name=Котёл 1
Edit=1
Group=t_out,mode,speed
[Main.boiler.t_out]
Name=Температура
Edit=1
Type=4
Min=0
Max=120
Default=70
Dim=°C
Index=
Value=72.5
[Main.boiler.mode]
Name=Режим
Edit=0
Type=5
Default=0
Value=0
Count=3
0=Выкл
1=Вкл
2=Авто
[Main.boiler.speed]
Name=Обороты
Type=1
Value=1500
[Main.pump]
Name=Насос
Edit=1
Group=flow
[Main.pump.flow]
Name=Расход
Type=4
[Main.new]
Name=Новый параметр
Type=1
)";

// dir is declared before first and second because default member initializers run in declaration
// order and both call dir.Write; each test makes its own Files, so each gets its own directory,
// and the returned paths are what go on the command line.
struct Files {
  ScratchDir dir;
  std::string first = dir.Write("a.ini", Koi8File(kBoilers));
  std::string second = dir.Write("b.ini", Koi8File(kBoilersLater));
};

// The summary counts the lines above it: one header key (Caption), one record only in the first
// file (Main.old), two only in the second (Main.pump.flow, Main.new), and three changed (t_out,
// mode, speed), of which speed is the moved one. Speed, equal in all but its place, is one moved
// change rather than a record only in each file, and the new Group lists of Main, Main.boiler and
// Main.pump give no lines of their own.
TEST(Diff, OneLinePerDifferenceInTheFirstFilesOrderThenASummary) {
  const Files files;
  const RunResult result = RunQfparams({"diff", files.first, files.second});
  // Texts holding a blank, such as Котельная 2 and Новый параметр, are shown in quotes and the
  // rest bare; a list is shown as its items in brackets, and a moved record names its new local
  // name.
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{
                R"([Name] Caption: Котельная -> "Котельная 2")",
                "[Main.boiler.t_out] Value: 70 -> 72.5",
                "[Main.boiler.mode] Items: [Выкл, Вкл] -> [Выкл, Вкл, Авто]",
                "[Main.pump.flow] only in second: Расход",
                "[Main.pump.speed] moved to Main.boiler.speed",
                R"([Main.new] only in second: "Новый параметр")",
                "[Main.old] only in first: Старый",
                "summary: header 1, only in first 1, only in second 2, changed 3 (moved 1)",
            }));
  // Status 1 reports that differences were found; it is no error, so standard error stays empty.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
}

TEST(Diff, TheSameAsJson) {
  const Files files;
  // --json placed before the files switches the output form and keeps status 1 for differences.
  const RunResult result = RunQfparams({"diff", "--json", files.first, files.second});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
  // The JSON holds the same records in the same order as the text lines, with texts unquoted: a
  // changed record lists its fields under names such as value, list and local_name, values like 70
  // stay strings, and a record only in one file carries its param_name with no fields or moved
  // flag.
  const Json expected = Json::parse(R"({
    "equal": false,
    "models": {"first": "QF7B", "second": "QF7B"},
    "summary": {"header": 1, "only_in_first": 1, "only_in_second": 2, "changed": 3, "moved": 1},
    "header": [{"key": "Caption", "first": "Котельная", "second": "Котельная 2"}],
    "records": [
      {"change": "changed", "local_name": "Main.boiler.t_out", "moved": false,
       "fields": [{"field": "value", "first": "70", "second": "72.5"}]},
      {"change": "changed", "local_name": "Main.boiler.mode", "moved": false,
       "fields": [{"field": "list", "first": ["Выкл", "Вкл"], "second": ["Выкл", "Вкл", "Авто"]}]},
      {"change": "only_in_second", "local_name": "Main.pump.flow", "param_name": "Расход"},
      {"change": "changed", "local_name": "Main.pump.speed", "moved": true,
       "fields": [{"field": "local_name", "first": "Main.pump.speed",
                   "second": "Main.boiler.speed"}]},
      {"change": "only_in_second", "local_name": "Main.new", "param_name": "Новый параметр"},
      {"change": "only_in_first", "local_name": "Main.old", "param_name": "Старый"}
    ]})");
  // Comparing parsed values ignores key order and spacing; the next check adds that the output
  // ends with a newline, which Json::parse does not require.
  EXPECT_EQ(Json::parse(result.out), expected);
  EXPECT_EQ(result.out.back(), '\n');
}

TEST(Diff, EqualFilesSayNoDifferencesAndExitZero) {
  const Files files;
  // Each file is compared with itself, once as text and once with --json inserted right after the
  // command word.
  for (const bool json : {false, true}) {
    std::vector<std::string> args{"diff", files.first, files.first};
    if (json) args.insert(args.begin() + 1, "--json");
    const RunResult result = RunQfparams(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    if (json) {
      const Json out = Json::parse(result.out);
      EXPECT_EQ(out["equal"], true);
      EXPECT_EQ(out["records"], Json::array());
      EXPECT_EQ(out["header"], Json::array());
    } else {
      // With no differences the text form is the summary line alone.
      EXPECT_EQ(result.out, "summary: no differences\n");
    }
  }
}

// Every field and header key, and the forms of the texts: quoted when empty
// or holding a blank, control bytes and backslashes escaped as dump does.
TEST(Diff, FieldsAndTextForms) {
  const ScratchDir dir;
  // The first file has QF=100 and no Caption, so its header shows the default Caption, while the
  // second has no QF, shown as none in text and null in JSON.
  const std::string first = dir.Write("a.ini", Koi8File(R"([Name]
FileName=a.dat
Version=2
QF=100
[Param]
x=Имя
[x]
Type=0
Edit=1
Dim=s
Default=1
Value=1
Min=0
Max=9
Index=
)"));
  // Ordinary string literals make \x01 a real control byte and keep the blank after 9 visible; the
  // local name X differs from x only in case and is still paired with it as one changed record, as
  // the summary's changed 1 shows.
  const std::string second = dir.Write("b.ini", Koi8File("[Name]\n"
                                                         "FileName=b.dat\n"
                                                         "Caption=Котлы\n"
                                                         "Version=3\n"
                                                         "[Param]\n"
                                                         "X=Имя нового\n"
                                                         "[X]\n"
                                                         "Type=4\n"
                                                         "Edit=0\n"
                                                         "Dim=\n"
                                                         "Default=a\\b\n"
                                                         "Value=\x01\n"
                                                         "Min=\"\n"
                                                         "Max=9 \n"
                                                         "Index=7\n"));
  const RunResult result = RunQfparams({"diff", first, second});
  // The text forms: the empty Dim is quoted, the backslash in a\b is doubled, byte 0x01 becomes
  // \x01, a lone double quote is quoted and escaped, the trailing blank keeps Max quoted, and each
  // field of x gets its own line in a fixed order.
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{
                "[Name] FileName: a.dat -> b.dat",
                R"([Name] Caption: "Automatic parameters" -> Котлы)",
                "[Name] Version: 2 -> 3",
                "[Name] QF: 100 -> none",
                "[x] Local name: x -> X",
                R"([x] Name: Имя -> "Имя нового")",
                "[x] Type: 0 -> 4",
                "[x] Edit: 1 -> 0",
                R"([x] Dim: s -> "")",
                R"([x] Default: 1 -> a\\b)",
                R"([x] Value: 1 -> \x01)",
                R"([x] Min: 0 -> "\"")",
                R"([x] Max: 9 -> "9 ")",
                R"([x] Index: "" -> 7)",
                "summary: header 4, only in first 0, only in second 0, changed 1 (moved 0)",
            }));
  EXPECT_EQ(result.status, 1);

  const Json json = Json::parse(RunQfparams({"diff", "--json", first, second}).out);
  // JSON header entries follow the text order, so Version is entry 2 and QF entry 3, both as
  // numbers, with a missing QF as null.
  EXPECT_EQ(json["header"][3], Json::parse(R"({"key": "QF", "first": 100, "second": null})"));
  EXPECT_EQ(json["header"][2], Json::parse(R"({"key": "Version", "first": 2, "second": 3})"));
  const Json fields = json["records"][0]["fields"];
  // Ten fields, one per changed line of x, in the same order; fields[6] shows that JSON carries
  // the raw 0x01 byte instead of the text form's \x01 escape.
  ASSERT_EQ(fields.size(), 10u);
  EXPECT_EQ(fields[2], Json::parse(R"({"field": "type", "first": 0, "second": 4})"));
  EXPECT_EQ(fields[6], Json::parse(R"({"field": "value", "first": "1", "second": "\u0001"})"));
}

// A file and its conversion to another model hold the same records; with both
// models named, QF is no difference either.
TEST(Diff, AFileEqualsItsConversionToAnotherModel) {
  // model is passed as --model for the original file and to as --model2 for its conversion.
  struct ConvertCase {
    const char* fixture;
    const char* model;  // the file's own
    const char* to;
  };
  const ConvertCase cases[] = {
      {"example.ini", "QF7B", "QF7A"},
      {"example.ini", "QF7B", "QFn"},
      {"koi8_qfn.ini", "QFn", "QF7A"},
      {"koi8_qfn.ini", "QFn", "QF7B"},
  };
  const ScratchDir dir;
  for (const ConvertCase& c : cases) {
    const std::string in = FixturePath(c.fixture);
    // Every case writes over the same converted.ini.
    const std::string out = dir / "converted.ini";
    // ASSERT stops the test when a conversion fails, since the diffs below would then read a stale
    // or missing file.
    ASSERT_EQ(RunQfparams({"convert", "--to", c.to, in, out}).status, 0);
    // Naming both models reads each file in its own layout and leaves QF out of the comparison, so
    // equal records give the summary line alone.
    const RunResult named = RunQfparams({"diff", "--model", c.model, "--model2", c.to, in, out});
    EXPECT_EQ(named.out, "summary: no differences\n") << c.fixture << " to " << c.to;
    EXPECT_EQ(named.status, 0);
    // Read as their QF says, the records are still equal and QF differs.
    const RunResult automatic = RunQfparams({"diff", in, out});
    // rfind at position 0 tests that the first line starts with the QF header line; two lines mean
    // that line and the summary, with no record differences.
    EXPECT_EQ(Lines(automatic.out).front().rfind("[Name] QF: ", 0), 0u) << automatic.out;
    EXPECT_EQ(Lines(automatic.out).size(), 2u) << automatic.out;
    EXPECT_EQ(automatic.status, 1);
  }
}

TEST(Diff, Model2DefaultsToModelAndQfCountsOnlyWhenBothAreAuto) {
  // flat holds the records Main, Main.c and Main.d in the flat layout with QF=100, and group holds
  // the same records in the group layout with QF=200.
  const std::string group = FixturePath("example.ini");
  const std::string flat = FixturePath("example_flat.ini");
  // Both read as QF7A: the group file has no records then.
  const RunResult both = RunQfparams({"diff", "--model", "QF7A", flat, group});
  EXPECT_EQ(Lines(both.out), (std::vector<std::string>{
                                 "[Main] only in first: A",
                                 "[Main.c] only in first: C",
                                 "[Main.d] only in first: D",
                                 "summary: header 0, only in first 3, only in second 0, changed "
                                 "0 (moved 0)",
                             }));
  // The first side is read automatically as QF7A from its QF=100 and the second as QF7B; with one
  // side named, QF still is not compared.
  const RunResult second_named = RunQfparams({"diff", "--model2", "QF7B", flat, group});
  EXPECT_EQ(second_named.out, "summary: no differences\n");
  const RunResult auto_named =
      RunQfparams({"diff", "--model=auto", "--model2", "auto", flat, group});
  EXPECT_EQ(Lines(auto_named.out).front(), "[Name] QF: 100 -> 200");
  const Json json = Json::parse(RunQfparams({"diff", "--json", "--model2=QF7B", flat, group}).out);
  // models reports the model each side was read as, with auto resolved from QF.
  EXPECT_EQ(json["models"], Json::parse(R"({"first": "QF7A", "second": "QF7B"})"));
}

// Every failure exits 2 and writes nothing to standard output, whichever file or option is at
// fault; a missing B is named by its own path just as a missing A.
TEST(Diff, ExitStatus) {
  const Files files;
  const std::string missing = files.dir / "missing.ini";
  const std::string doubling = FixturePath("over_limits_doubling.ini");
  struct StatusCase {
    std::vector<std::string> args;
    int status;
    std::string err;  // a part of the one line on standard error
  };
  const StatusCase cases[] = {
      {{"diff", files.first, files.first}, 0, ""},
      {{"diff", files.first, files.second}, 1, ""},
      {{"diff", "--json", files.first, files.second}, 1, ""},
      {{"diff", files.first}, 2, "diff takes A and B"},
      {{"diff", files.first, files.second, files.first}, 2, "diff takes A and B"},
      {{"diff", "--to", "QF7A", files.first, files.second}, 2, "unknown option \"--to\" for diff"},
      {{"dump", "--model2", "QF7A", files.first}, 2, "unknown option \"--model2\" for dump"},
      {{"diff", "--model2", "QF9", files.first, files.second}, 2, "unknown model \"QF9\""},
      {{"diff", files.first, files.second, "--model2"}, 2, "option --model2 needs a model"},
      {{"diff", "--json=1", files.first, files.second}, 2, "option --json takes no value"},
      {{"diff", missing, files.second}, 2, "Unable to read " + missing},
      {{"diff", files.first, missing}, 2, "Unable to read " + missing},
      {{"diff", files.first, doubling}, 2, "Unable to load " + doubling},
  };
  for (const StatusCase& c : cases) {
    const RunResult result = RunQfparams(c.args);
    EXPECT_EQ(result.status, c.status) << c.args.back() << '\n' << result.err;
    if (c.err.empty()) {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
    }
  }
  // The second argument of RunQfparams is where standard output goes; /dev/full fails every write
  // with ENOSPC, which turns the status 1 for differences into 2 and is reported with the system's
  // text for that error.
  const RunResult full = RunQfparams({"diff", files.first, files.second}, "/dev/full");
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "qfparams: Unable to write to standard output: No space left on device\n");
}

TEST(Diff, HelpShowsTheCommandAndItsJson) {
  // --help after diff prints the usage line, an example text line and the JSON key names with
  // their types.
  const RunResult result = RunQfparams({"diff", "--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* part : {"qfparams diff    [--model M] [--model2 M2] [--json] A B",
                           "[Main.boiler.t_out] Value: 70 -> 72.5", "\"only_in_first\"",
                           "\"moved\": bool", "qfparams diff running.ini reference.ini"}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace qf::cli::test
