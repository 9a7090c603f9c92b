// qfhostile: writes the hostile files whose cost docs/performance.md records.
//   qfhostile DIR   ->  DIR/colliding-200k.ini, DIR/random-200k.ini,
//                       DIR/doubled-members.ini, DIR/huge-count.ini, DIR/commas-3900k.ini
#include <cstdio>
#include <exception>
#include <string>

#include "hostile_files.h"
#include "paramfile/safe_file_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: qfhostile DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  using namespace qf::bench;
  try {
    // Both section files use 200,000 names and seed 7, so colliding and random names differ only
    // in how they are chosen and can be timed side by side.
    qf::SafeWriteFile(dir + "/colliding-200k.ini", SectionsFile(SectionNames(200'000, true, 7)));
    qf::SafeWriteFile(dir + "/random-200k.ini", SectionsFile(SectionNames(200'000, false, 7)));
    // Twenty levels of a doubled 22-byte member: 2^20 nodes, each named by its whole path.
    qf::SafeWriteFile(dir + "/doubled-members.ini", DoubledMembersFile(20, 22));
    qf::SafeWriteFile(dir + "/huge-count.ini", HugeCountFile());
    // The member list is 3,900,000 commas before a single name.
    qf::SafeWriteFile(dir + "/commas-3900k.ini", CommaListFile(3'900'000));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qfhostile: %s\n", e.what());
    return 1;
  }
  return 0;
}
