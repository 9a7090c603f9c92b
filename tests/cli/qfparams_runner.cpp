/*
 * Launches the qfparams binary at QFPARAMS_PATH with posix_spawn, reading standard input from
 * /dev/null and sending standard output and standard error to files in a scratch directory made
 * for that run. It then waits for the program and reads those files back into a RunResult. The
 * scratch directory is removed when RunQfparams returns, so the collected bytes are read before
 * that. Small helpers read and write whole files in binary mode, find fixtures below
 * QF_CLI_TEST_DATA and split text into lines.
 */
#include "qfparams_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace qf::cli::test {
namespace {

// Owns one posix_spawn_file_actions_t for its lifetime; copying is deleted so the structure is
// destroyed exactly once.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  void Open(int fd, const std::string& path, int flags) {
    // When O_CREAT is among the flags, the file is created with mode 0600.
    posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600);
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

RunResult RunQfparams(const std::vector<std::string>& args, const std::string& stdout_path) {
  const ScratchDir scratch;
  // With no stdout_path, output goes into the scratch directory and is read back below; otherwise
  // it stays in the caller's file and result.out is left empty.
  const std::string out_path = stdout_path.empty() ? scratch / "stdout" : stdout_path;
  const std::string err_path = scratch / "stderr";
  SpawnActions actions;
  actions.Open(0, "/dev/null", O_RDONLY);
  actions.Open(1, out_path, O_WRONLY | O_CREAT | O_TRUNC);
  actions.Open(2, err_path, O_WRONLY | O_CREAT | O_TRUNC);

  // argv[0] is the program path. The words vector must outlive argv, because argv points into its
  // strings, and data() on a non-const string gives the char* that posix_spawn takes.
  std::vector<std::string> words{QFPARAMS_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, QFPARAMS_PATH, actions.get(), nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " QFPARAMS_PATH);
  }
  int wait_status = 0;
  // Waits again whenever a signal interrupts the wait.
  while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  RunResult result;
  // A child killed by a signal or not exited normally gives -1, the same as RunResult's default.
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  if (stdout_path.empty()) result.out = ReadBytes(out_path);
  result.err = ReadBytes(err_path);
  return result;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string FixturePath(const std::string& name) {
  return (std::filesystem::path(QF_CLI_TEST_DATA) / name).string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qfparams-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern holds the created directory's path
  // afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Removal errors are swallowed so that the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = *this / name;
  WriteBytes(path, bytes);
  return path;
}

}  // namespace qf::cli::test
