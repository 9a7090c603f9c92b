// What a save may replace and what it keeps, one row per kind of target. The
// save runs in a child process: as root, or as an unprivileged user (the
// rights dropped as setpriv drops them), or under a file-size limit.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "paramfile/file_error.h"
#include "paramfile/safe_file_writer.h"
#include "test_support.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// What a target holds before the save, and what the save writes. A row tells a kept target from a
// replaced one by its bytes.
constexpr const char* kPrevious = "[Name]\nprevious=1\n";
constexpr const char* kNew = "[Name]\nnew=1\n";

// The identity the child switches to. groups is the whole supplementary list handed to setgroups
// and stays empty unless an extra group was asked for.
struct Identity {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
};

// Gives nullopt when user nobody, group nogroup or the asked extra group is missing, so the row is
// skipped. The main group is nogroup, not the user's own pw_gid.
std::optional<Identity> Unprivileged(const char* extra_group = nullptr) {
  const passwd* user = ::getpwnam("nobody");
  const group* main_group = ::getgrnam("nogroup");
  if (!user || !main_group) return std::nullopt;
  Identity identity{user->pw_uid, main_group->gr_gid, {}};
  if (extra_group) {
    const group* extra = ::getgrnam(extra_group);
    if (!extra) return std::nullopt;
    identity.groups.push_back(extra->gr_gid);
  }
  return identity;
}

// Gives 0 when no group has the name, so a row using it then compares against gid 0.
gid_t GroupId(const char* name) {
  const group* found = ::getgrnam(name);
  return found ? found->gr_gid : 0;
}

// The save in a child: under `identity` when given, with the file-size limit
// when given, SIGXFSZ ignored as the programs ignore it. Gives the error, ""
// for success.
std::string SaveInChild(const std::string& path, const std::optional<Identity>& identity,
                        std::optional<rlim_t> size_limit) {
  // The pipe carries the child's error text to the parent. The parent reads until end of file,
  // which comes when the child exits and its write end closes.
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    std::string error;
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG ("File too large") instead
    // of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // The order matters: setgroups and setresgid need rights that setresuid to a non-root uid
    // gives up. Setting real, effective and saved ids together leaves no way back to root.
    if (identity && (::setgroups(identity->groups.size(), identity->groups.data()) != 0 ||
                     ::setresgid(identity->gid, identity->gid, identity->gid) != 0 ||
                     ::setresuid(identity->uid, identity->uid, identity->uid) != 0)) {
      // The save is then not attempted, and this text goes back as the error, so the row's
      // comparison fails.
      error = "could not drop privileges";
    }
    if (size_limit) {
      // Soft and hard limit are the same. kNew is 13 bytes, so a limit of 4 makes its write fail.
      const rlimit limit{*size_limit, *size_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (error.empty()) {
      try {
        SafeWriteFile(path, kNew);
      } catch (const FileError& e) {
        error = e.what();
      }
    }
    (void)!::write(pipe_fds[1], error.data(), error.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string error;
  char chunk[512];
  // Reading stops at end of file (0) or on an error (-1). Text written in several pieces is
  // joined.
  for (ssize_t got; (got = ::read(pipe_fds[0], chunk, sizeof chunk)) > 0;) error.append(chunk, got);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal would send no text, which would read as success. It is reported by
  // the signal number instead.
  if (!WIFEXITED(status))
    return "the child was killed by signal " + std::to_string(WTERMSIG(status));
  return error;
}

// One kind of target. A row is skipped without root when needs_root is set. unprivileged runs the
// save as nobody/nogroup plus extra_group, and size_limit applies RLIMIT_FSIZE in the child.
struct Row {
  const char* name;
  bool needs_root;  // to make the target, or to save as root
  bool unprivileged;
  // Makes the target in the directory; gives its path.
  std::function<std::string(const TempDir&)> make;
  std::string expected_reason;  // "" when the save succeeds
  std::function<void(const std::string& path)> verify;
  std::optional<rlim_t> size_limit = std::nullopt;
  const char* extra_group = nullptr;
};

// lstat describes a link itself rather than its target. On failure the zeroed struct gives mode 0,
// which no S_IS* check accepts.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// Binding an AF_UNIX socket to a path makes the socket file, and the file stays after close.
std::string MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  return path;
}

// Writes kPrevious, then sets owner, then mode. The mode comes after chown because chown may clear
// set-ID bits such as the 02000 in 02640.
std::string MakeFile(const std::string& path, mode_t mode, uid_t uid, gid_t gid) {
  WriteBytes(path, kPrevious);
  ::chown(path.c_str(), uid, gid);
  ::chmod(path.c_str(), mode);
  return path;
}

TEST(SaveTarget, ReplacesOnlyWhatItMayAndKeepsWhatItCan) {
  const bool root = ::geteuid() == 0;
  const auto nobody = Unprivileged();
  // These fall back to 0 when nobody/nogroup is missing. Unprivileged rows are then skipped, but
  // root-only rows still compare against 0.
  const uid_t nobody_uid = nobody ? nobody->uid : 0;
  const gid_t nogroup = nobody ? nobody->gid : 0;
  const gid_t users = GroupId("users");
  const auto untouched = [](const std::string& path) { EXPECT_EQ(ReadBytes(path), kPrevious); };
  // A name of 255 bytes, the usual longest single name on Linux file systems. A save must still
  // succeed on it, whether the target is new or is replaced.
  const std::string long_name(255, 'n');

  const Row rows[] = {
      {"character device", true, false,
       [](const TempDir& d) {
         const std::string path = d / "device";
         ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
         return path;
       },
       "not a regular file",
       [](const std::string& path) { EXPECT_TRUE(S_ISCHR(StatOf(path).st_mode)); }},
      {"FIFO", false, false,
       [](const TempDir& d) {
         ::mkfifo((d / "fifo").c_str(), 0666);
         return d / "fifo";
       },
       "not a regular file",
       [](const std::string& path) { EXPECT_TRUE(S_ISFIFO(StatOf(path).st_mode)); }},
      {"socket", false, false, [](const TempDir& d) { return MakeSocket(d / "socket"); },
       "not a regular file",
       [](const std::string& path) { EXPECT_TRUE(S_ISSOCK(StatOf(path).st_mode)); }},
      {"read-only file, unprivileged user", true, true,
       [&](const TempDir& d) { return MakeFile(d / "ro.ini", 0444, nobody_uid, nogroup); },
       "Permission denied", untouched},
      {"read-only file, root", true, false,
       [](const TempDir& d) { return MakeFile(d / "ro.ini", 0444, 0, 0); }, "",
       [](const std::string& path) { EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u); }},
      {"someone else's file, root keeps owner, group and mode", true, false,
       [&](const TempDir& d) { return MakeFile(d / "their.ini", 02640, nobody_uid, nogroup); }, "",
       [&](const std::string& path) {
         const struct stat info = StatOf(path);
         EXPECT_EQ(info.st_uid, nobody_uid);
         EXPECT_EQ(info.st_gid, nogroup);
         EXPECT_EQ(info.st_mode & 07777, 02640u);
       }},
      {"a team's file, a member keeps its group", true, true,
       [&](const TempDir& d) { return MakeFile(d / "team.ini", 0664, 0, users); }, "",
       [&](const std::string& path) {
         const struct stat info = StatOf(path);
         EXPECT_EQ(info.st_gid, users);
         EXPECT_EQ(info.st_uid, nobody_uid);  // the owner cannot be kept: the save goes on
         EXPECT_EQ(info.st_mode & 07777, 0664u);
       },
       std::nullopt, "users"},
      {"255-byte name, new", false, false, [&](const TempDir& d) { return d / long_name; }, "",
       [](const std::string& path) { EXPECT_EQ(ReadBytes(path), kNew); }},
      {"255-byte name, replaced", false, false,
       [&](const TempDir& d) { return MakeFile(d / long_name, 0644, ::geteuid(), ::getegid()); },
       "", [](const std::string& path) { EXPECT_EQ(ReadBytes(path), kNew); }},
      {"file-size limit", false, false,
       [](const TempDir& d) { return MakeFile(d / "p.ini", 0644, ::geteuid(), ::getegid()); },
       "File too large", untouched, rlim_t{4}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<Identity> identity;
    // The identity is looked up before the skip checks, so a missing user or group shows as
    // nullopt at the check below.
    if (row.unprivileged) identity = Unprivileged(row.extra_group);
    if (row.needs_root && !root) {
      std::cout << "[  SKIPPED ] " << row.name << ": needs root\n";
      continue;
    }
    if (row.unprivileged && !identity) {
      std::cout << "[  SKIPPED ] " << row.name << ": no user nobody / group nogroup\n";
      continue;
    }
    TempDir dir;
    // mkdtemp makes the directory 0700. Opening it lets nobody create the temporary file next to
    // the target.
    if (row.unprivileged) ::chmod(dir.path().c_str(), 0777);
    const std::string path = row.make(dir);
    const auto entries_before = dir.Entries().size();
    const std::string error = SaveInChild(path, identity, row.size_limit);
    if (row.expected_reason.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(error, "Unable to write to " + path + ": " + row.expected_reason);
    }
    row.verify(path);
    // The directory must hold what it held before, or one entry when the save created the target.
    // For a new 255-byte name that is 0 before and 1 after. A leftover temporary file raises the
    // count.
    EXPECT_EQ(dir.Entries().size(), std::max<std::size_t>(entries_before, 1))
        << "a temporary file was left behind";
  }
}

TEST(SaveTarget, AFailureToCreateTheTemporaryFileNamesTheDirectory) {
  TempDir dir;
  const std::string error = [&] {
    try {
      // The parent directory "missing" does not exist, so the temporary file cannot be made. The
      // message then names the directory after the target.
      SafeWriteFile(dir / "missing/p.ini", kNew);
    } catch (const FileError& e) {
      return std::string(e.what());
    }
    return std::string();
  }();
  EXPECT_EQ(error, "Unable to write to " + (dir / "missing/p.ini") + ": cannot create a file in " +
                       (dir / "missing") + ": No such file or directory");
}

}  // namespace
}  // namespace qf
