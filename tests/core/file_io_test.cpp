// Reading before replacing, and saving that never loses the previous file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "paramfile/file_error.h"
#include "paramfile/file_reader.h"
#include "paramfile/safe_file_writer.h"
#include "test_support.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The 1 MiB limit passed to ReadParamFile; the sparse-file test expects the text "larger than 1
// MiB" because of this value.
constexpr std::uint64_t kLimit = 1024 * 1024;

// Returns the message of a FileError thrown by the action, or an empty string when the action
// finishes; any other exception passes through to the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

TEST(FileReader, MissingFileReadsAsEmptyOthersReportPathAndReason) {
  TempDir dir;
  // A missing file is not an error: it reads as an empty string.
  EXPECT_EQ(ReadParamFile(dir / "missing.ini", kLimit), "");
  WriteBytes(dir / "a.ini", "[Name]\r\n");
  EXPECT_EQ(ReadParamFile(dir / "a.ini", kLimit), "[Name]\r\n");

  // Reading the directory itself must fail with a message that names the path and the system's
  // reason.
  const std::string directory = ErrorOf([&] { ReadParamFile(dir.path().string(), kLimit); });
  EXPECT_NE(directory.find(dir.path().string()), std::string::npos) << directory;
  EXPECT_NE(directory.find("Is a directory"), std::string::npos) << directory;

  // a.ini is a regular file, so a path through it fails with "Not a directory".
  const std::string through_file = ErrorOf([&] { ReadParamFile(dir / "a.ini/x", kLimit); });
  EXPECT_NE(through_file.find("Not a directory"), std::string::npos) << through_file;
}

TEST(FileReader, ALargeSparseFileIsRefusedWithoutReadingIt) {
  TempDir dir;
  const std::string path = dir / "huge.ini";
  WriteBytes(path, "");
  // resize_file makes a sparse 1 GiB file; it must be refused by its size alone.
  fs::resize_file(path, 1ull << 30);
  const std::string error = ErrorOf([&] { ReadParamFile(path, kLimit); });
  EXPECT_NE(error.find("larger than 1 MiB"), std::string::npos) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

// A file whose size fstat does not know (the kernel's files say 0) is read on
// to its end, and still refused past the limit.
TEST(FileReader, AFileLongerThanItsStatedSizeIsReadWhole) {
  // fstat gives this file a size of 0, so the reader has to keep reading to the end; the whole
  // status text is longer than 64 bytes, so the second read must be refused.
  const std::string status = ReadParamFile("/proc/self/status", kLimit);
  EXPECT_EQ(status.rfind("Name:", 0), 0u) << status.substr(0, 40);
  EXPECT_EQ(status.back(), '\n');
  const std::string error = ErrorOf([] { ReadParamFile("/proc/self/status", 64); });
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(FileReader, AFileOfExactlyItsSizeAndAnEmptyFile) {
  TempDir dir;
  // Covers empty, a single byte, and lengths just either side of 4096.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096},
                                 std::size_t{4097}, std::size_t{100000}}) {
    const std::string bytes(size, 'x');
    WriteBytes(dir / "f.ini", bytes);
    EXPECT_EQ(ReadParamFile(dir / "f.ini", kLimit), bytes) << size;
  }
}

TEST(SafeFileWriter, WritesReplacesAndKeepsTheMode) {
  TempDir dir;
  const std::string path = dir / "p.ini";
  SafeWriteFile(path, "one\n");
  EXPECT_EQ(ReadBytes(path), "one\n");
  ::chmod(path.c_str(), 0640);
  SafeWriteFile(path, "two\n");
  EXPECT_EQ(ReadBytes(path), "two\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"p.ini"}));
}

TEST(SafeFileWriter, ReplacesThroughASymbolicLink) {
  TempDir dir;
  fs::create_directory(dir.path() / "real");
  WriteBytes(dir / "real/p.ini", "old\n");
  // The link target is relative and resolves from the link's own directory; saving must leave the
  // link in place and change the real file.
  fs::create_symlink("real/p.ini", dir.path() / "link.ini");
  SafeWriteFile(dir / "link.ini", "new\n");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.ini"));
  EXPECT_EQ(ReadBytes(dir / "real/p.ini"), "new\n");

  // The target of this link does not exist yet; saving through it creates that file.
  fs::create_symlink("real/created.ini", dir.path() / "dangling.ini");
  SafeWriteFile(dir / "dangling.ini", "made\n");
  EXPECT_EQ(ReadBytes(dir / "real/created.ini"), "made\n");
}

TEST(SafeFileWriter, APathEndingInTildeSavesLikeAnyOther) {
  TempDir dir;
  // Two saves to a name ending in '~' leave exactly one entry, the file itself.
  SafeWriteFile(dir / "params.in~", "a\n");
  SafeWriteFile(dir / "params.in~", "b\n");
  EXPECT_EQ(ReadBytes(dir / "params.in~"), "b\n");
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(SafeFileWriter, FailuresReportAndLeaveNothingBehind) {
  TempDir dir;
  WriteBytes(dir / "file", "x");
  fs::create_directory(dir.path() / "sub");
  struct Case {
    std::string path;
    const char* reason;
  };
  // A missing parent, a parent that is a file, and a target that is a directory: each message
  // starts with "Unable to write to <path>: " and contains the system's reason.
  const Case cases[] = {
      {dir / "missing/p.ini", "No such file or directory"},
      {dir / "file/p.ini", "Not a directory"},
      {dir / "sub", "Is a directory"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { SafeWriteFile(c.path, "data\n"); });
    EXPECT_EQ(error.rfind("Unable to write to " + c.path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // The failures must touch neither the existing file nor the directory, and must add no entry
  // beside them.
  EXPECT_EQ(ReadBytes(dir / "file"), "x");
  EXPECT_TRUE(fs::is_empty(dir.path() / "sub"));
  EXPECT_EQ(dir.Entries().size(), 2u);
}

// A write that fails part-way: the file-size limit of a child process stops the
// new content after a few bytes, as a full disk would.
TEST(SafeFileWriter, AWriteFailingPartWayLeavesThePreviousFileByteIdentical) {
  TempDir dir;
  const std::string path = dir / "p.ini";
  const std::string previous = "[Name]\nprevious=1\n";
  WriteBytes(path, previous);
  const std::string replacement(64 * 1024, 'n');

  // The limit is set in a child only, so the test process is not affected. With SIGXFSZ ignored,
  // passing 4096 bytes makes the write fail with "File too large" instead of killing the child,
  // well before the 64 KiB replacement is written.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = ErrorOf([&] { SafeWriteFile(path, replacement); });
    const bool reported = error.rfind("Unable to write to " + path + ": File too large", 0) == 0;
    ::_exit(reported ? 0 : 1);
  }
  int status = 0;
  // The child exits with 0 only if the failure was reported; the previous bytes must then be
  // intact, and p.ini must be the only entry.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported";
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"p.ini"}));
}

}  // namespace
}  // namespace qf
