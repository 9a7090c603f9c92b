/*
 * Runs the qfparams convert command and holds its output file to the fixtures byte for byte. The
 * cases cover normalizing a file in its own model, going to the flat layout and back, and the
 * model a file is read in versus the one written. They also cover failures, after which the input,
 * the output, a link, a hard link and a directory must all be unchanged, with no temporary file
 * left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "qfparams_runner.h"

namespace qf::cli::test {
namespace {

using Json = nlohmann::json;

// Converts IN to a new file in dir and gives its bytes.
std::string Converted(const ScratchDir& dir, const std::vector<std::string>& options,
                      const std::string& in) {
  // The options come before the two paths.
  std::vector<std::string> args{"convert"};
  args.insert(args.end(), options.begin(), options.end());
  // Every call writes the same out.ini in dir, so a second call in one test replaces the first
  // result.
  const std::string out = dir / "out.ini";
  args.push_back(in);
  args.push_back(out);
  const RunResult result = RunQfparams(args);
  EXPECT_EQ(result.status, 0) << result.err;
  // A successful convert prints nothing on either stream.
  EXPECT_EQ(result.out + result.err, "");
  return ReadBytes(out);
}

TEST(Convert, FilesInTheirOwnModelNormalizeToThemselves) {
  const ScratchDir dir;
  // Each fixture is already in normal form, so converting it with no option must give it back
  // unchanged.
  for (const char* name : {"example.ini", "example_flat.ini", "koi8_qfn.ini"}) {
    EXPECT_EQ(Converted(dir, {}, FixturePath(name)), ReadBytes(FixturePath(name))) << name;
  }
}

TEST(Convert, NormalizingDropsCarriageReturnsAndComments) {
  std::string messy = "; written by hand\r\n";
  // Adds a comment line, carriage returns and a blank line after each section header; the
  // normalized result must still equal the fixture.
  for (const std::string& line : Lines(ReadBytes(FixturePath("example.ini")))) {
    messy += line + "\r\n";
    if (line.front() == '[') messy += "\r\n";
  }
  const ScratchDir dir;
  EXPECT_EQ(Converted(dir, {}, dir.Write("messy.ini", messy)),
            ReadBytes(FixturePath("example.ini")));
}

TEST(Convert, ToTheFlatLayoutAndBack) {
  const ScratchDir dir;
  const std::string flat = Converted(dir, {"--to", "QF7A"}, FixturePath("example.ini"));
  EXPECT_EQ(flat, ReadBytes(FixturePath("example_flat.ini")));

  // Read back, the flat file holds every record on the root level, groups
  // included, with their fields.
  const RunResult dump = RunQfparams({"dump", "--json", FixturePath("example_flat.ini")});
  const Json tree = Json::parse(dump.out)["tree"];
  const Json original =
      Json::parse(RunQfparams({"dump", "--json", FixturePath("example.ini")}).out)["tree"][0];
  // Main and its two former members, all on the root level.
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[0]["local_name"], "Main");
  EXPECT_EQ(tree[0]["is_group"], false);
  // Each former member equals the original child field for field, compared as JSON.
  EXPECT_EQ(tree[1], original["children"][0]);
  EXPECT_EQ(tree[2], original["children"][1]);

  // Back in the group layout the groups are gone: Main is a parameter and its
  // former members are sections nothing reaches.
  const std::string back = Converted(dir, {"--to", "QF7B"}, FixturePath("example_flat.ini"));
  EXPECT_EQ(back, ReadBytes(FixturePath("example_flat_back.ini")));
}

TEST(Convert, ReadsInTheModelGivenAndWritesInTheModelRead) {
  const ScratchDir dir;
  const std::string header =
      "[Name]\nFileName=pivel.dat\nCaption=Automatic parameters\nVersion=2\n";
  // A group file read as QF7A has no "Param": the tree is empty.
  EXPECT_EQ(Converted(dir, {"--model", "QF7A"}, FixturePath("example.ini")), header + "QF=100\n");
  // A code naming no model: no model, flat layout, QF 0.
  const std::string none = dir.Write("none.ini", "[Name]\nQF=1000\n[Param]\np=P\n[p]\nType=6\n");
  EXPECT_EQ(Converted(dir, {}, none),
            header +
                "QF=0\n[Param]\np=P\n[p]\nType=6\nMin=\nMax=\nDefault=\nEdit=1\nDim=\n"
                "Index=\nValue=\n");
  // --to auto is the model read.
  EXPECT_EQ(Converted(dir, {"--to", "auto"}, FixturePath("example.ini")),
            ReadBytes(FixturePath("example.ini")));
}

TEST(Convert, AFailedConvertLeavesOutAndInAsTheyWere) {
  const ScratchDir dir;
  const std::string in = dir.Write("in.ini", ReadBytes(FixturePath("example.ini")));
  const std::string out = dir.Write("out.ini", "previous\n");
  const std::string link = dir / "link.ini";
  const std::string hard = dir / "hard.ini";
  std::filesystem::create_symlink(in, link);
  std::filesystem::create_hard_link(in, hard);
  std::filesystem::create_directory(dir / "sub");
  struct Case {
    std::string in, out, reason;
  };
  // Each row pairs an input and an output with text the error must contain. In four rows the input
  // and output are one file: directly, through the link or through the hard link.
  const Case cases[] = {
      {dir / "missing.ini", out, "No such file or directory"},
      {FixturePath("over_limits_doubling.ini"), out, "more than 100000 groups"},
      {dir / "sub", out, "Is a directory"},
      {in, in, "it is the input file"},
      {in, link, "it is the input file"},
      {in, hard, "it is the input file"},
      {link, in, "it is the input file"},
      {in, dir / "sub", "Is a directory"},
      {in, dir / "nowhere/out.ini", "No such file or directory"},
  };
  for (const Case& c : cases) {
    const RunResult result = RunQfparams({"convert", "--to", "QF7A", c.in, c.out});
    EXPECT_EQ(result.status, 2) << c.in << " -> " << c.out;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    // After every failure the output and the input keep their bytes, the link stays a link and sub
    // stays a directory.
    EXPECT_EQ(ReadBytes(out), "previous\n");
    EXPECT_EQ(ReadBytes(in), ReadBytes(FixturePath("example.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
  }
  // No temporary file is left behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir / ".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // Exactly the files the test made: no temporary name from the save survives.
  EXPECT_EQ(names, (std::vector<std::string>{"hard.ini", "in.ini", "link.ini", "out.ini", "sub"}));
}

TEST(Convert, ReplacesAnExistingOut) {
  const ScratchDir dir;
  const std::string out = dir.Write("out.ini", "previous\n");
  const RunResult result = RunQfparams({"convert", FixturePath("example.ini"), out});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadBytes(out), ReadBytes(FixturePath("example.ini")));
}

}  // namespace
}  // namespace qf::cli::test
