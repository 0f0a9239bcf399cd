/*
 * Reads one measurement set's values out of the summary record at the field offsets its
 * MeasurementSet names. Each value is a four-byte float or stamp, found by byte arithmetic from
 * the start of a table. The constructor keeps copies of both, and every getter reads the record
 * afresh.
 */
#include "AnyDataValues.h"

namespace {

// The levels of the detectors are kept weighting-major: A slow, A fast, A
// impulse, C slow ...
size_t ByDetector(int detector, int weighting)
{
    // Example: C fast is 3 * 1 + 1, element 4.
    return static_cast<size_t>(AnyDataValues::kDetectors * weighting + detector);
}

}  // namespace

AnyDataValues::AnyDataValues(const RecordView& summary, const MeasurementSet& set) : m_summary(summary), m_set(set)
{
}

int32_t AnyDataValues::Overloads() const { return m_summary.I32(SummaryFields::kOverloads); }

uint32_t AnyDataValues::Start() const { return m_summary.U32(m_set.start); }
float AnyDataValues::Elapsed() const { return m_summary.F32(m_set.elapsed); }
std::string AnyDataValues::AverageLabel() const { return AverageLabel(m_set.averageLabelLength); }
std::string AnyDataValues::AverageLabel(size_t length) const { return m_summary.Text(m_set.averageLabel, length); }

float AnyDataValues::Level(size_t table, int weighting) const
{
    // Weighting w is the w-th float of the table, 4 * w bytes in, so Flat sits 8 bytes on.
    return m_summary.F32(table + 4 * static_cast<size_t>(weighting));
}
float AnyDataValues::Average(int weighting) const { return Level(m_set.average, weighting); }
float AnyDataValues::Sel(int weighting) const { return Level(m_set.sel, weighting); }

LevelAt AnyDataValues::Occurred(size_t levels, size_t times, size_t element) const
{
    // Levels and times are parallel tables: element k's level and its time both sit 4 * k bytes
    // into their own table.
    return {m_summary.F32(levels + 4 * element), m_summary.U32(times + 4 * element)};
}
LevelAt AnyDataValues::Peak(int weighting) const
{
    // The peak tables hold one element for each weighting, not for each detector.
    return Occurred(m_set.peak, m_set.peakTimes, static_cast<size_t>(weighting));
}
LevelAt AnyDataValues::Lmax(int detector, int weighting) const
{
    return Occurred(m_set.lmax, m_set.lmaxTimes, ByDetector(detector, weighting));
}
LevelAt AnyDataValues::Lmin(int detector, int weighting) const
{
    return Occurred(m_set.lmin, m_set.lminTimes, ByDetector(detector, weighting));
}
