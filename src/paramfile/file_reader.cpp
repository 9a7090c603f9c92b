#include "paramfile/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ini/huge_pages.h"
#include "paramfile/display_path.h"
#include "paramfile/file_error.h"

namespace qf {
namespace {

[[noreturn]] void ThrowReadError(const std::string& path, const std::string& reason) {
  throw FileError("Unable to read " + DisplayPath(path) + ": " + reason);
}

[[noreturn]] void ThrowTooLarge(const std::string& path, std::uint64_t max_size) {
  ThrowReadError(path,
                 "the file is larger than " + std::to_string(max_size / (1024 * 1024)) + " MiB");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string ReadParamFile(const std::string& path, std::uint64_t max_size) {
  // O_NONBLOCK keeps a FIFO from stalling the open; it is refused below.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    ThrowReadError(path, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowReadError(path, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) ThrowReadError(path, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) ThrowReadError(path, "not a regular file");
  if (static_cast<std::uint64_t>(info.st_size) > max_size) ThrowTooLarge(path, max_size);
  // Sized by fstat, so that the file is read into one buffer of its size:
  // this buffer becomes the parsed file's text.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  AdviseHugePages(bytes.data(), bytes.capacity());
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (true) {
    ssize_t got = 0;
    if (done < bytes.size()) {
      got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    } else {
      // Full: the end of the file is found with a small read, and only a
      // file that grew since fstat makes the buffer grow (within the limit).
      char more[4096];
      got = ::read(fd.get(), more, sizeof more);
      if (got > 0) {
        if (done + static_cast<std::size_t>(got) > max_size) ThrowTooLarge(path, max_size);
        bytes.append(more, static_cast<std::size_t>(got));
      }
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowReadError(path, std::strerror(errno));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace qf
