// Runs the built qfparams with arguments and collects what it printed and its
// exit status; small file helpers for the fixtures and a scratch directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qf::cli::test {

struct RunResult {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// stdout_path: where standard output goes instead of being collected.
RunResult RunQfparams(const std::vector<std::string>& args, const std::string& stdout_path = {});

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// The path of a file in tests/data/cli.
std::string FixturePath(const std::string& name);
std::vector<std::string> Lines(const std::string& text);

// A fresh directory below the system's temporary directory, removed at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Writes a file in the directory and gives its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qf::cli::test
