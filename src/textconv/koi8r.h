// Conversion of the 64 Cyrillic letters between Windows-1251, the code page the
// editor works in, and KOI8-R, the code page of the parameter file's texts.
#pragma once

#include <string>

namespace qf {

// Bytes below 0xC0 are returned unchanged; 0xC0..0xFF go through a fixed table.
unsigned char WinToKoiChar(unsigned char c);
unsigned char KoiToWinChar(unsigned char c);

// Byte by byte; the result always has the argument's length.
std::string WinToKoi(std::string s);
std::string KoiToWin(std::string s);

}  // namespace qf
