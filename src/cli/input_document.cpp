/*
 * Builds the document one command works on. Open turns a missing path into a FileError and running
 * out of memory into another. Load reads the file within the size limit, parses it as INI, reads
 * the header and QF, picks the model and builds the tree in that model.
 */
#include "cli/input_document.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "cli/model_choice.h"
#include "paramfile/display_path.h"
#include "paramfile/file_error.h"
#include "paramfile/file_reader.h"
#include "paramfile/param_reader.h"

namespace qf::cli {

InputDocument InputDocument::Open(const std::string& path, std::optional<int> requested_model,
                                  const LoadLimits& limits) {
  // The reader takes a missing file for an empty one; other stat failures are
  // left to it, as it names them the same way.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    throw FileError("Unable to read " + DisplayPath(path) + ": " + std::strerror(ENOENT));
  }
  try {
    return Load(path, requested_model, limits);
  } catch (const std::bad_alloc&) {
    throw FileError("Unable to load " + DisplayPath(path) + ": out of memory");
  }
}

InputDocument InputDocument::Load(const std::string& path, std::optional<int> requested_model,
                                  const LoadLimits& limits) {
  InputDocument document;
  document.path_ = path;
  document.ini_ = IniFile::Parse(ReadParamFile(path, limits.max_file_size));
  document.header_ = ReadHeader(document.ini_);
  document.system_code_ = ReadSystemCode(document.ini_);
  // ChooseModel reads system_code_, and LoadTree reads model_, so these steps must stay in this
  // order.
  document.model_ = ChooseModel(requested_model, document.system_code_);
  try {
    document.tree_ = LoadTree(document.ini_, document.model_, limits);
  } catch (const LoadError& error) {
    throw FileError("Unable to load " + DisplayPath(path) + ": " + error.what());
  }
  return document;
}

}  // namespace qf::cli
