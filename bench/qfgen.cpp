// qfgen: writes a generated parameter file; OUT "-" is standard output.
//   qfgen [--group] [--params N] [--seed S] OUT|-
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "param_file_generator.h"
#include "paramfile/safe_file_writer.h"

namespace {

// Prints the usage and returns 2, which keeps usage errors apart from the 1 returned for failures.
int Usage() {
  std::fputs("usage: qfgen [--group] [--params N] [--seed S] OUT|-\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qf::bench::GeneratorOptions options;
  std::string out;
  try {
    // Options may come in any order. The first argument not starting with "--" becomes OUT; a
    // second one, an unknown option, or --params or --seed with nothing after it ends in the
    // usage.
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--group") {
        options.group_layout = true;
      } else if (arg == "--params" && i + 1 < argc) {
        // stoul throws on text that is not a number, and the catch below turns that into exit code
        // 1.
        options.params = static_cast<std::uint32_t>(std::stoul(argv[++i]));
      } else if (arg == "--seed" && i + 1 < argc) {
        options.seed = std::stoull(argv[++i]);
      } else if (out.empty() && !arg.starts_with("--")) {
        out = arg;
      } else {
        return Usage();
      }
    }
    if (out.empty()) return Usage();
    qf::bench::ParamFileGenerator generator(options);
    const std::string bytes = generator.Bytes();
    // For "-", the bytes go raw to standard output, and both the write and the flush are checked.
    if (out == "-") {
      if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
          std::fflush(stdout) != 0) {
        std::perror("qfgen: standard output");
        return 1;
      }
    } else {
      qf::SafeWriteFile(out, bytes);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qfgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
