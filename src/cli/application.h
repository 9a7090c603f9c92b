// qfparams from its arguments to its exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qf::cli {

class Application {
 public:
  Application(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  // The arguments after the program name; gives the exit status. Every failure
  // ends in one line on err naming the path and the reason.
  int Run(const std::vector<std::string>& args);

 private:
  int Dispatch(const std::vector<std::string>& args);
  int Fail(const std::string& message);
  std::string OutputFailure() const;

  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace qf::cli
