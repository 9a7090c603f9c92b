/*
 * Runs qfparams from its argument list to an exit status. Dispatch parses the options and hands
 * the chosen command the output stream; Run turns any exception it catches into one line on the
 * error stream and status 2. Only after a normal return does Run flush the output and test the
 * stream, so a failed write replaces whatever status the command gave. OutputFailure looks inside
 * the stream buffer for an error code only when that buffer is an OutputBuffer.
 */
#include "cli/application.h"

#include <cstring>
#include <new>

#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/convert_command.h"
#include "cli/diff_command.h"
#include "cli/dump_command.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/output_buffer.h"
#include "cli/usage_error.h"
#include "paramfile/file_error.h"

namespace qf::cli {

int Application::Run(const std::vector<std::string>& args) {
  int status = kExitFailure;
  try {
    status = Dispatch(args);
  } catch (const UsageError& error) {
    // The usage hint is added only for usage errors; for example, "no command given" prints as
    // "qfparams: no command given (see qfparams --help)".
    return Fail(std::string(error.what()) + " (see qfparams --help)");
  } catch (const FileError& error) {
    return Fail(error.what());
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  // A full disk or a closed pipe must not pass for success.
  out_.flush();
  // The stream is tested after the flush because buffered bytes can fail only when they are pushed
  // out. A command that returned 0 or 1 still ends with 2 here.
  if (!out_) return Fail("Unable to write to standard output: " + OutputFailure());
  return status;
}

int Application::Dispatch(const std::vector<std::string>& args) {
  const Options options = CommandLine::Parse(args);
  switch (options.command) {
    case Command::kHelp:
      out_ << HelpText();
      return kExitSuccess;
    case Command::kVersion:
      out_ << VersionText();
      return kExitSuccess;
    case Command::kDump:
      return DumpCommand::Run(options, out_);
    case Command::kConvert:
      return ConvertCommand::Run(options);
    case Command::kCheck:
      return CheckCommand::Run(options, out_);
    case Command::kDiff:
      return DiffCommand::Run(options, out_);
  }
  // Every case returns, so this line is reached only when command holds a value outside the
  // enumerators.
  return kExitFailure;
}

// The reason the output buffer kept, where it is the program's own.
std::string Application::OutputFailure() const {
  const auto* buffer = dynamic_cast<const OutputBuffer*>(out_.rdbuf());
  // A plain stream buffer, or an error code of zero, falls through to the generic reason, since
  // strerror needs a real code.
  if (buffer && buffer->error() != 0) return std::strerror(buffer->error());
  return "the write failed";
}

int Application::Fail(const std::string& message) {
  err_ << "qfparams: " << message << '\n';
  err_.flush();
  return kExitFailure;
}

}  // namespace qf::cli
