#pragma once
// Names and folders as long as the system or the translation library allows,
// in ASCII and in letters of several bytes: a path on this system is UTF-8
// bytes, and every limit counts bytes.
#include <string>

namespace testsupport {

// A file name of exactly bytes bytes ending in extension, made of letter
// (one letter, of one to four bytes) and padded with 'a' where the letter
// does not fit.
inline std::string NameOfBytes(size_t bytes, const std::string& letter, const std::string& extension)
{
    std::string name;
    while (name.size() + letter.size() + extension.size() <= bytes)
        name += letter;
    name.append(bytes - name.size() - extension.size(), 'a');
    return name + extension;
}

// The letters the name tables use: ASCII, and a Chinese letter of three bytes.
inline const char* const kAsciiLetter = "n";
inline const char* const kChineseLetter = "\xE6\xB8\xAC";  // 測

}  // namespace testsupport
