/*
 * A stream buffer that collects output in one 64 KiB block. It writes the block to the descriptor
 * when the block is full, on sync and on destruction.
 */
#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace qf::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

OutputBuffer::OutputBuffer(int fd) : fd_(fd), buffer_(kBufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer::~OutputBuffer() {
  WritePending();
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  // Called with the block full: it empties the block first, then stores c as the first byte of the
  // fresh one.
  if (!WritePending()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
  return WritePending() ? 0 : -1;
}

bool OutputBuffer::WritePending() {
  const char* next = pbase();
  // Once a write fails, nothing more is written, so error_ keeps the first errno. EINTR is
  // retried. The block is reset even after a failure.
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) error_ = errno;
    if (written > 0) next += written;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

}  // namespace qf::cli
