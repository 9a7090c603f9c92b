// The buffer behind qfparams' standard output: whole blocks written to a file
// descriptor, and the reason of the first write that failed kept, so that
// "Unable to write to standard output" can say why.
#pragma once

#include <streambuf>
#include <vector>

namespace qf::cli {

class OutputBuffer : public std::streambuf {
 public:
  explicit OutputBuffer(int fd);
  ~OutputBuffer() override;
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The errno of the first failed write; 0 while every write succeeded.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WritePending();

  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

}  // namespace qf::cli
