#include "paramfile/safe_file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "paramfile/display_path.h"
#include "paramfile/file_error.h"

namespace qf {
namespace {

constexpr int kMaxLinkHops = 40;

[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& reason) {
  throw FileError("Unable to write to " + DisplayPath(path) + ": " + reason);
}

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
  ThrowWriteError(path, std::strerror(error));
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

constexpr std::string_view kTemporarySuffix = "~XXXXXX";

// The target's name with a random suffix, shortened so that it never passes
// the longest name the directory allows: a target of any legal name can be saved.
std::string TemporaryPattern(const std::string& target) {
  const std::string directory = DirectoryOf(target);
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const long name_max = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  const std::size_t limit = name_max > 0 ? static_cast<std::size_t>(name_max) : NAME_MAX;
  const std::size_t kept = limit > kTemporarySuffix.size() ? limit - kTemporarySuffix.size() : 1;
  const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  return prefix + name.substr(0, std::max<std::size_t>(kept, 1)) + std::string(kTemporarySuffix);
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : path_(TemporaryPattern(target)) {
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

// As root the owner and the group are kept; another user keeps the group
// where he belongs to it (a team's shared directory stays shared). What the
// system does not allow is left as it is: the save itself still succeeds, as
// with the editors and tools that replace a file by renaming.
void KeepOwnerAndGroup(int fd, const struct stat& existing) {
  if (::geteuid() == 0) {
    (void)::fchown(fd, existing.st_uid, existing.st_gid);
  } else if (existing.st_gid != ::getegid()) {
    (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
  }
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
  // stat follows every link the way the kernel does, /dev/stdout and
  // /proc/self/fd included.
  const bool replacing = ::stat(path.c_str(), &existing) == 0;
  if (replacing) {
    if (S_ISDIR(existing.st_mode)) ThrowWriteError(path, EISDIR);
    // A device, a FIFO or a socket is never replaced by a regular file.
    if (!S_ISREG(existing.st_mode)) ThrowWriteError(path, "not a regular file");
    // Renaming over a file needs no right to the file itself: ask as the
    // system would for writing it, so that root still may.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) ThrowWriteError(path, errno);
  }
  const mode_t mode = replacing ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());

  TemporaryFile temporary(target);
  if (!temporary.Opened()) {
    const int error = errno;
    ThrowWriteError(path, "cannot create a file in " + DisplayPath(DirectoryOf(target)) + ": " +
                              std::strerror(error));
  }
  if (const int error = WriteAll(temporary.fd(), bytes)) ThrowWriteError(path, error);
  // Owner first: a change of owner clears the set-user-ID bits that the mode restores.
  if (replacing) KeepOwnerAndGroup(temporary.fd(), existing);
  if (::fchmod(temporary.fd(), mode) != 0) ThrowWriteError(path, errno);
  if (::fsync(temporary.fd()) != 0) ThrowWriteError(path, errno);
  if (temporary.Close() != 0) ThrowWriteError(path, errno);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) ThrowWriteError(path, errno);
  temporary.Keep();
  SyncDirectory(DirectoryOf(target));
}

}  // namespace qf
