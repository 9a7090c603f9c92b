/*
 * Reads another file for comparison, as a file being opened is read. It rejects a missing name,
 * parses the INI text within the load limits, and takes the header, the QF code and the tree in
 * the document's model. Load failures and memory exhaustion become a FileError that names the
 * displayed path.
 */
#include "mainform/compared_document.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "ini/ini_file.h"
#include "paramfile/display_path.h"
#include "paramfile/file_error.h"
#include "paramfile/file_reader.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"

TComparedDocument TComparedDocument::Read(const QString& path, int version_index) {
  // encodeName gives the local 8-bit file name that stat and the reader take.
  const std::string local = QFile::encodeName(path).toStdString();
  // The reader takes a missing file for an empty one.
  struct stat info {};
  // Only a missing file is rejected here; other stat failures are left for the reader to report.
  if (::stat(local.c_str(), &info) != 0 && errno == ENOENT) {
    throw qf::FileError("Unable to read " + qf::DisplayPath(local) + ": " + std::strerror(ENOENT));
  }
  try {
    TComparedDocument document;
    document.path_ = path;
    const qf::LoadLimits limits;
    const qf::IniFile ini = qf::IniFile::Parse(qf::ReadParamFile(local, limits.max_file_size));
    document.header_ = qf::ReadHeader(ini);
    document.system_code_ = qf::ReadSystemCode(ini);
    // The tree is loaded in the form's model, so the two files are compared on the same terms.
    document.tree_ = qf::LoadTree(ini, version_index, limits);
    return document;
  } catch (const qf::LoadError& error) {
    throw qf::FileError("Unable to load " + qf::DisplayPath(local) + ": " + error.what());
  } catch (const std::bad_alloc&) {
    throw qf::FileError("Unable to load " + qf::DisplayPath(local) + ": out of memory");
  }
}
