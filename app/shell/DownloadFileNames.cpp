/*
 * Plain string edits that place, remove or number the '*' marker in a download file name, and
 * split a path at its folder.
 */
#include "DownloadFileNames.h"

#include <cstdio>

#include "Files.h"

std::string AddWildcard(std::string name)
{
    if (name.find('*') != std::string::npos)
        return name;
    // The star goes before the last dot, so "a.b.slmdl" becomes "a.b*.slmdl".
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.insert(dot, 1, '*');
    else
        name += '*';
    return name;
}

std::string RemoveWildcard(std::string name)
{
    const size_t star = name.rfind('*');
    if (star != std::string::npos)
        name.erase(star, 1);
    return name;
}

std::string NumberedFileName(const std::string& name, int number)
{
    char digits[16];
    // "%03d" pads to three digits but never cuts: 7 gives "_007", 1234 gives "_1234".
    std::snprintf(digits, sizeof digits, "_%03d", number);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return name + digits;
    return name.substr(0, dot) + digits + name.substr(dot);
}

std::string FolderOfPath(const std::string& path)
{
    const std::string folder = platform::DirectoryOf(path);
    // When DirectoryOf gives nothing, the path itself is returned.
    if (folder.empty())
        return path;
    // The root stays "/" so no "//" results; any other folder gets "/" appended.
    return folder == "/" ? folder : folder + "/";
}

bool IsOneFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
