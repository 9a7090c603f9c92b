/*
 * Runs convert. It reads IN, releases its parsed INI form so only the header and tree stay,
 * refuses an OUT that names the same file, then writes the saved bytes through SafeWriteFile.
 * Without --to, the model written is the one IN was read in, so the file is normalized in its own
 * model.
 */
#include "cli/convert_command.h"

#include <sys/stat.h>

#include <new>

#include "cli/exit_status.h"
#include "cli/input_document.h"
#include "paramfile/display_path.h"
#include "paramfile/file_error.h"
#include "paramfile/param_writer.h"
#include "paramfile/safe_file_writer.h"

namespace qf::cli {

int ConvertCommand::Run(const Options& options) {
  const std::string& in = options.files.at(0);
  const std::string& out = options.files.at(1);
  InputDocument document = InputDocument::Open(in, options.model);
  // The parsed INI is dropped before the output bytes are built, so the two are never held
  // together.
  document.ReleaseIni();
  const int to = options.to.value_or(document.model());
  RefuseSameFile(in, out);
  try {
    SafeWriteFile(out, SaveBytes(document.header(), document.tree(), to));
  } catch (const std::bad_alloc&) {
    // An allocation failure while building or writing becomes a FileError naming OUT, so the
    // failure line says which file was not written.
    throw FileError("Unable to write to " + DisplayPath(out) + ": out of memory");
  }
  return kExitSuccess;
}

// Through a link, a second name or the same path, writing OUT would replace
// IN, which is never written.
void ConvertCommand::RefuseSameFile(const std::string& in, const std::string& out) {
  struct stat in_info {};
  struct stat out_info {};
  // If either file cannot be stat'ed (for example, OUT does not exist yet), there is nothing to
  // compare and the write goes ahead.
  if (::stat(in.c_str(), &in_info) != 0 || ::stat(out.c_str(), &out_info) != 0) return;
  // Device and inode together identify a file, so a hard link or symlink to IN matches, while two
  // separate copies with equal content do not.
  if (in_info.st_dev == out_info.st_dev && in_info.st_ino == out_info.st_ino) {
    throw FileError("Unable to write to " + DisplayPath(out) + ": it is the input file " +
                    DisplayPath(in) + ", which is never written");
  }
}

}  // namespace qf::cli
