/*
 * Turns the argument list into Options. The first word picks the command, or help or version.
 * Later words are files or options, and the number of files is checked once all words are read. An
 * option takes its value after "=", or from the next word when it is one of the three that take a
 * value. TakeOption accepts each option only for the commands listed there, and anything else ends
 * in a UsageError.
 */
#include "cli/command_line.h"

#include "cli/model_choice.h"
#include "cli/usage_error.h"

namespace qf::cli {
namespace {

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

// "-" and the empty word are file names, as are all words after "--".
bool IsOption(const std::string& arg) {
  return arg.size() > 1 && arg.front() == '-';
}

bool TakesValue(const std::string& name) {
  return name == "--model" || name == "--to" || name == "--model2";
}

const char* CommandName(Command command) {
  switch (command) {
    case Command::kDump:
      return "dump";
    case Command::kConvert:
      return "convert";
    case Command::kCheck:
      return "check";
    case Command::kDiff:
      return "diff";
    default:
      return "qfparams";
  }
}

}  // namespace

Options CommandLine::Parse(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("no command given");
  Options options;
  // "--help" or "-h" as the first word returns the defaults, whose command is kHelp, and skips the
  // file count check.
  if (IsHelp(args[0])) return options;
  if (args[0] == "--version") {
    options.command = Command::kVersion;
    return options;
  }
  options.command = CommandFor(args[0]);
  bool options_ended = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || !IsOption(arg)) {
      options.files.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (IsHelp(arg)) {
      // A help option among the options wins over everything read so far. Only a bad option before
      // it has already thrown. After "--", "-h" is a file name.
      return Options{};
    } else {
      const std::size_t equals = arg.find('=');
      const std::string name = arg.substr(0, equals);
      // The split is at the first "=", so "--model=QFn" gives the value "QFn". "--json=x" reaches
      // TakeOption with a value and is refused there.
      if (equals != std::string::npos) {
        TakeOption(options, name, arg.substr(equals + 1));
      } else if (TakesValue(name)) {
        // A value-taking option given as the last word has nothing to take. The message says
        // "model" for --to and --model2 as well.
        if (++i == args.size()) throw UsageError("option " + name + " needs a model");
        TakeOption(options, name, args[i]);
      } else {
        // Only flags get here, because value-taking names without "=" were handled above.
        TakeOption(options, name, std::nullopt);
      }
    }
  }
  CheckFiles(options);
  return options;
}

Command CommandLine::CommandFor(const std::string& word) {
  if (word == "dump") return Command::kDump;
  if (word == "convert") return Command::kConvert;
  if (word == "check") return Command::kCheck;
  if (word == "diff") return Command::kDiff;
  if (IsOption(word)) throw UsageError("unknown option \"" + word + "\"");
  throw UsageError("unknown command \"" + word + "\"");
}

void CommandLine::TakeOption(Options& options, const std::string& name,
                             const std::optional<std::string>& value) {
  const Command command = options.command;
  // --model is taken for every command that gets here. --to, --model2 and --json are taken only
  // for the commands named; for example, "dump --to QF7A" throws: unknown option "--to" for dump.
  if (name == "--model") {
    options.model = ModelFromName(value.value_or(""));
  } else if (name == "--to" && command == Command::kConvert) {
    options.to = ModelFromName(value.value_or(""));
  } else if (name == "--model2" && command == Command::kDiff) {
    options.model2 = ModelFromName(value.value_or(""));
    // The flag records that --model2 was given at all, because model2 itself is nullopt both for
    // auto and for no option. Diff falls back to --model only when the flag is false.
    options.model2_given = true;
  } else if (name == "--json" && (command == Command::kDump || command == Command::kDiff)) {
    if (value) throw UsageError("option --json takes no value");
    options.json = true;
  } else {
    throw UsageError(std::string("unknown option \"") + name + "\" for " + CommandName(command));
  }
}

void CommandLine::CheckFiles(const Options& options) {
  const bool two = options.command == Command::kConvert || options.command == Command::kDiff;
  // Convert and diff need exactly two files, the other commands exactly one; for example, "diff
  // a.ini" throws "diff takes A and B".
  if (options.files.size() == (two ? 2u : 1u)) return;
  if (options.command == Command::kConvert) throw UsageError("convert takes IN and OUT");
  if (options.command == Command::kDiff) throw UsageError("diff takes A and B");
  throw UsageError(std::string(CommandName(options.command)) + " takes one FILE");
}

}  // namespace qf::cli
