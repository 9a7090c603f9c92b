// qfparams on what an attacker would hand it: names that would break the
// one-line messages, outputs that are not files, a file-size limit, and
// files that repeat one mistake far too often.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "qfparams_runner.h"

namespace qf::cli::test {
namespace {

// A QF7A file with one parameter p, used as convert input.
const std::string kFlatFile = "[Name]\nQF=100\n[Param]\np=P\n[p]\nType=1\n";

TEST(HostileInput, PathsAreEscapedInErrorsAndFindings) {
  const ScratchDir dir;
  // The path holds a newline and byte 0xFF; the message shows them as \n and \xFF, so it stays on
  // one line.
  const std::string missing = dir / "a\nb\xFF.ini";
  const std::string shown = dir / "a\\nb\\xFF.ini";
  EXPECT_EQ(RunQfparams({"dump", missing}).err,
            "qfparams: Unable to read " + shown + ": No such file or directory\n");

  // Read as QF7B, the flat file yields findings, and each line must begin with the escaped path.
  const std::string odd = dir.Write("c\nd.ini", "[Name]\nQF=100\n[Param]\n");
  const RunResult check = RunQfparams({"check", "--model", "QF7B", odd});
  ASSERT_FALSE(check.out.empty());
  for (const std::string& line : Lines(check.out)) {
    EXPECT_EQ(line.rfind(dir / "c\\nd.ini: ", 0), 0u) << line;
  }
}

TEST(HostileInput, OutputsThatAreNotFiles) {
  const ScratchDir dir;
  const std::string in = dir.Write("in.ini", kFlatFile);
  // Standard output a regular file: /dev/stdout names it, and it is written.
  const std::string out = dir / "stdout.ini";
  // With standard output redirected to a regular file, converting to /dev/stdout writes that file
  // through it.
  const RunResult into_file = RunQfparams({"convert", in, "/dev/stdout"}, out);
  EXPECT_EQ(into_file.status, 0) << into_file.err;
  EXPECT_EQ(ReadBytes(out).rfind("[Name]\n", 0), 0u);
  // A device is never replaced, through /dev/stdout or by its own name.
  const RunResult into_device = RunQfparams({"convert", in, "/dev/stdout"}, "/dev/null");
  EXPECT_EQ(into_device.status, 2);
  EXPECT_EQ(into_device.err, "qfparams: Unable to write to /dev/stdout: not a regular file\n");
  const RunResult device = RunQfparams({"convert", in, "/dev/null"});
  EXPECT_EQ(device.err, "qfparams: Unable to write to /dev/null: not a regular file\n");
  // The device must still be a character device after the runs.
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// Without SIGXFSZ ignored the limit kills the process and leaves the
// temporary file behind.
TEST(HostileInput, AFileSizeLimitIsAnOrdinaryWriteError) {
  const ScratchDir dir;
  // The 64 KiB Dim makes the converted file larger than the 16 KiB limit set below.
  const std::string in = dir.Write(
      "in.ini", "[Name]\nQF=100\n[Param]\np=P\n[p]\nDim=" + std::string(64 * 1024, 'd') + "\n");
  const std::string out = dir.Write("out.ini", "previous\n");
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit is lowered; the hard one is kept so the saved limit can be put back right
  // after the run.
  const rlimit small{16 * 1024, saved.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  const RunResult result = RunQfparams({"convert", in, out});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "qfparams: Unable to write to " + out + ": File too large\n");
  // The failed convert leaves the earlier contents in place, and the directory holds only in.ini
  // and out.ini.
  EXPECT_EQ(ReadBytes(out), "previous\n");
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 2u) << "a temporary file was left behind";
}

TEST(HostileInput, AFindingRepeatedOftenIsShownABoundedNumberOfTimes) {
  const ScratchDir dir;
  std::string members = "a";
  // 1501 members all named a make 1500 repeat findings: the first 1000 are printed and one line
  // counts the other 500, 1001 lines in all.
  for (int i = 0; i < 1500; ++i) members += ",a";
  const std::string path =
      dir.Write("repeats.ini", "[Name]\nQF=200\n[Main]\nGroup=" + members + "\n[Main.a]\n");
  const RunResult result = RunQfparams({"check", path});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[999], path + ": [Main] member \"a\" is repeated");
  EXPECT_EQ(lines[1000], path + ": 500 more findings like the one above");
}

TEST(HostileInput, SmallFilesAskingForTooMuchAreRefusedNamingPathAndBound) {
  const ScratchDir dir;
  // Count=16000000 asks for more list items than the 1000000 bound, and both dump and check name
  // the file's size, 52 bytes, in the message.
  const std::string count =
      dir.Write("count.ini", "[Name]\nQF=100\n[Param]\nx=x\n[x]\nType=5\nCount=16000000\n");
  for (const char* command : {"dump", "check"}) {
    const RunResult result = RunQfparams({command, count});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "qfparams: Unable to load " + count +
                              ": the file would make more than 1000000 list items, the most "
                              "for a file of 52 bytes\n");
  }
}

TEST(HostileInput, NamesTheLayoutCannotReadBackAreFindings) {
  const ScratchDir dir;
  // The header [a]b] is read as section a, so the key a]b finds no section, its name is reported
  // as unreadable in the flat layout, and [a] is reported as missing from [Param].
  const std::string flat = dir.Write("flat.ini", "[Name]\nQF=100\n[Param]\na]b=x\n[a]b]\nType=1\n");
  EXPECT_EQ(Lines(RunQfparams({"check", flat}).out),
            (std::vector<std::string>{
                flat + ": [Param] key \"a]b\" has no section",
                flat + ": [Param] name \"a]b\" cannot be read back in the flat layout: it holds "
                       "\"]\", which ends a section name",
                flat + ": [a] section is missing from [Param]"}));
}

}  // namespace
}  // namespace qf::cli::test
