#include "paramfile/safe_file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "paramfile/file_error.h"

namespace qf {
namespace {

constexpr int kMaxLinkHops = 40;

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  throw FileError("Unable to write to " + path + ": " + std::strerror(error));
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links to the file that is really written; a dangling link
// gives the path it points to.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), PATH_MAX);
    if (length < 0) ThrowWriteError(path, errno);
    std::string next(target.data(), static_cast<std::size_t>(length));
    current = next.front() == '/' ? next : DirectoryOf(current) + "/" + next;
  }
  ThrowWriteError(path, ELOOP);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : path_(target + "~XXXXXX") {
    fd_ = ::mkstemp(path_.data());
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a failed directory sync loses nothing
  ::close(fd);
}

}  // namespace

void SafeWriteFile(const std::string& path, std::string_view bytes) {
  const std::string target = ResolveLinks(path);
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  if (replacing && S_ISDIR(existing.st_mode)) ThrowWriteError(path, EISDIR);
  const mode_t mode = replacing ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());

  TemporaryFile temporary(target);
  if (!temporary.Opened()) ThrowWriteError(path, errno);
  if (const int error = WriteAll(temporary.fd(), bytes)) ThrowWriteError(path, error);
  if (::fchmod(temporary.fd(), mode) != 0) ThrowWriteError(path, errno);
  if (::fsync(temporary.fd()) != 0) ThrowWriteError(path, errno);
  if (temporary.Close() != 0) ThrowWriteError(path, errno);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) ThrowWriteError(path, errno);
  temporary.Keep();
  SyncDirectory(DirectoryOf(target));
}

}  // namespace qf
