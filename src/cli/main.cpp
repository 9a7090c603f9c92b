#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/application.h"
#include "cli/output_buffer.h"

int main(int argc, char** argv) {
  // A file-size limit then fails a write with an error, instead of killing the
  // process halfway through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  qf::cli::OutputBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qf::cli::Application(out, std::cerr).Run(args);
}
