#include <iostream>
#include <string>
#include <vector>

#include "cli/application.h"

int main(int argc, char** argv) {
  // The C++ streams are the only output; unsynchronized they buffer whole blocks.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qf::cli::Application(std::cout, std::cerr).Run(args);
}
