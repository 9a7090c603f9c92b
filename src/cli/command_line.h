// The arguments of qfparams, checked and sorted out before anything is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qf::cli {

enum class Command { kHelp, kVersion, kDump, kConvert, kCheck, kDiff };

struct Options {
  Command command = Command::kHelp;
  std::optional<int> model;  // the version index to read in; nullopt: auto
  std::optional<int> to;     // convert: the index to write in; nullopt: as read

  // diff: the index to read B in (nullopt: auto); without --model2, as --model.
  std::optional<int> model2;
  bool model2_given = false;
  bool json = false;
  std::vector<std::string> files;
};

class CommandLine {
 public:
  // The arguments after the program name. Throws UsageError.
  static Options Parse(const std::vector<std::string>& args);

 private:
  static Command CommandFor(const std::string& word);
  // value: the text after "=" or the next argument; nullopt when there is none.
  static void TakeOption(Options& options, const std::string& name,
                         const std::optional<std::string>& value);
  static void CheckFiles(const Options& options);
};

}  // namespace qf::cli
