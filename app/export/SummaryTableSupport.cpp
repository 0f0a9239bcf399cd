/*
 * Formatting helpers shared by the summary and run/stop tables: blank-padded cells, an end time
 * kept in range, and the Ln start level and mark texts.
 */
#include "SummaryTableSupport.h"

#include <cmath>

#include "KeptRecordFields.h"
#include "ReportNumbers.h"

std::string RightCell(const std::string& text, size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

uint32_t EndTime(uint32_t start, float elapsedSeconds)
{
    const double end = std::trunc(static_cast<double>(ToTime(start)) + elapsedSeconds);
    // NaN, a negative sum or one past the uint32_t range falls back to the start, so a bad elapsed
    // value never wraps the stamp.
    if (!std::isfinite(end) || end < 0 || end > 4294967295.0)
        return start;
    return static_cast<uint32_t>(end);
}

std::string LnStartLevelText(int level)
{
    return RightCell(std::to_string(level), 2) + " dB";
}

std::string MarkLabel(int cause)
{
    return "Mark" + std::to_string(cause == 0 ? 0 : cause - 10);
}

std::string CauseLabel(int cause, const std::string& causeText, const RecordView& parameters)
{
    return (cause >= 11 && cause <= 16) ? MarkName(parameters, cause - 10) : causeText;
}
