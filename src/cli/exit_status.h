// The exit statuses of qfparams.
#pragma once

namespace qf::cli {

enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFindings = 1,  // check found something; diff: the files differ
  kExitFailure = 2,   // usage, unreadable input, load limits, failed write
};

}  // namespace qf::cli
