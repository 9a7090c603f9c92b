// Writing a file so that the previous one survives any failure: the bytes go to
// a new file beside the target, which is flushed and then renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace qf {

// A target that is a symbolic link is replaced through the link; the mode of a
// replaced file is kept. Throws FileError "Unable to write to <path>: <reason>";
// after a failure the target is untouched and no temporary file remains.
void SafeWriteFile(const std::string& path, std::string_view bytes);

}  // namespace qf
