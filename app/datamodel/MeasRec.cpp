/*
 * Turns one measurement entry's instrument texts into its list text, its type code and its default
 * download file name. A single table of upper-case letters serves both the type code and the type
 * letter of the file name, so the first letter of a type text, in either case, decides both.
 */
#include "MeasRec.h"

#include <cctype>
#include <climits>
#include <unistd.h>

#include "Files.h"
#include "SetupTypes.h"

namespace {
struct TypeLetter {
    char letter;  // upper case
    int type;
};
constexpr TypeLetter kTypeLetters[] = {
    {'A', SetupType::kAud},
    {'E', SetupType::kEnv},
    {'F', SetupType::kFft},
    {'I', SetupType::kIsm},
    {'L', SetupType::kLog},
    {'R', SetupType::kRta},
    {'S', SetupType::kSsa},
    {'T', SetupType::kTal},
    {'V', SetupType::kVib},
};

// Only the first character counts, upper-cased; an empty text or a letter outside the table gives
// null, and the callers then leave their values unchanged.
const TypeLetter* FindLetter(const std::string& text)
{
    if (text.empty())
        return nullptr;
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (const auto& entry : kTypeLetters)
        if (entry.letter == upper)
            return &entry;
    return nullptr;
}

bool TwoDigits(const std::string& text, size_t pos)
{
    return pos + 2 <= text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
           std::isdigit(static_cast<unsigned char>(text[pos + 1]));
}

bool MonthAt(const std::string& text, size_t pos)
{
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const char* month : kMonths)
        if (text.compare(pos < text.size() ? pos : text.size(), 3, month) == 0)
            return true;
    return false;
}

// Day, month and hour of a start time ("2003 Jan 05 12:30:00"). The text
// comes from the instrument and becomes part of a file name: anything but
// two digits, a month and two digits gives 01Jan00, so that no separator,
// dot or control byte can reach the name.
std::string DayMonthHour(const std::string& start)
{
    if (start.empty())
        return {};
    // For "2003 Jan 05 12:30:00" the day "05" sits at 9, "Jan" at 5 and the hour "12" at 12,
    // giving "05Jan12".
    if (!TwoDigits(start, 9) || !MonthAt(start, 5) || !TwoDigits(start, 12))
        return "01Jan00";
    return start.substr(9, 2) + start.substr(5, 3) + start.substr(12, 2);
}
}  // namespace

const std::string& MeasRec::GetListText(std::string& out) const
{
    // The stored index is 0-based, so index 4 shows as "5. ".
    out = IsActive() ? m_name : std::to_string(m_listIndex + 1) + ". " + m_name;
    return out;
}

void MeasRec::SetMeasTypeFromText(const std::string& text)
{
    if (const TypeLetter* entry = FindLetter(text))
        m_measType = entry->type;
}

void MeasRec::MakeDefaultFileName(const std::string& fallbackFolder)
{
    std::string name = DayMonthHour(m_startTime);
    // The type letter goes into the name in lower case; a type text without a known letter adds
    // none.
    if (const TypeLetter* entry = FindLetter(m_typeText))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(entry->letter)));
    m_fileName = name + ".slmdl";

    char cwd[PATH_MAX];
    // When getcwd fails, the fallback folder is used.
    m_folder = getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : fallbackFolder;
}

void MeasRec::SetFolderFromPath(const std::string& path, const std::string&)
{
    m_folder = platform::DirectoryOf(path);
}
