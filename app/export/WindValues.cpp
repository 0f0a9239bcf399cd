/*
 * Each getter reads its item from a fixed summary field, or from the setup fields the WindSetup
 * names for the unit, scale and limits, so one class serves the LOG and SSA layouts alike.
 */
#include "WindValues.h"

namespace S = SummaryFields;

WindValues::WindValues(const RecordView& summary, const RecordView& setup, const WindSetup& fields)
    : m_summary(summary), m_setup(setup), m_fields(fields)
{
}

std::string WindValues::Unit() const { return m_setup.Text(m_fields.unit, m_fields.unitLength); }

float WindValues::Average() const { return m_summary.F32(S::kWindAverage); }
float WindValues::Max() const { return m_summary.F32(S::kWindMax); }
int WindValues::MaxDirection() const { return m_summary.I16(S::kWindMaxDirection); }
uint32_t WindValues::MaxTime() const { return m_summary.U32(S::kWindMaxTime); }

// The setup keeps its limits as raw counts of the sensor.
float WindValues::Limit(size_t field) const
{
    // A limit is the signed raw count times the float scale: a count of 50 with a scale of 0.1
    // gives 5.0 in the wind unit.
    return static_cast<float>(m_setup.I16(field)) * m_setup.F32(m_fields.scale);
}
float WindValues::Threshold() const { return Limit(m_fields.threshold); }
float WindValues::ExceedanceLevel() const { return Limit(m_fields.exceedanceLevel); }

float WindValues::AboveThreshold() const { return m_summary.F32(S::kWindAboveThreshold); }
int32_t WindValues::Exceedances() const { return m_summary.I32(S::kWindExceedances); }

// The eight shares are consecutive 4-byte integers from kWindShares, so direction 2 (E) is read at
// kWindShares + 8.
int32_t WindValues::Share(size_t direction) const { return m_summary.I32(S::kWindShares + 4 * direction); }
