/*
 * Reads the calibration items from the summary record and the calibrator from the system settings
 * record, turning each missing value into an empty optional.
 */
#include "CalibrationValues.h"

#include "KeptRecordFields.h"

namespace S = SummaryFields;

CalibrationValues::CalibrationValues(const RecordView& summary, const RecordView& system)
    : m_summary(summary), m_system(system)
{
}

std::optional<uint32_t> CalibrationValues::Time(size_t field) const
{
    // The stamp is read as signed, so 0 and any stamp with its top bit set both count as not
    // stored; a stamp of 5 returns 5.
    const int32_t stamp = m_summary.I32(field);
    if (stamp <= 0)
        return std::nullopt;
    return static_cast<uint32_t>(stamp);
}
std::optional<uint32_t> CalibrationValues::Calibrated() const { return Time(S::kCalibrated); }
std::optional<uint32_t> CalibrationValues::Checked() const { return Time(S::kChecked); }
uint32_t CalibrationValues::CalibratedAsStored() const { return m_summary.U32(S::kCalibrated); }
uint32_t CalibrationValues::CheckedAsStored() const { return m_summary.U32(S::kChecked); }

float CalibrationValues::Offset() const { return m_summary.F32(S::kCalOffset); }
float CalibrationValues::CheckLevel() const { return m_summary.F32(S::kCheckLevel); }

std::optional<std::string> CalibrationValues::CalibratorSerial() const
{
    // An empty system record yields no value instead of a read from it.
    if (m_system.IsEmpty())
        return std::nullopt;
    return m_system.Text(SystemFields::kCalibratorSerial, SystemFields::kCalibratorSerialLength);
}
std::optional<float> CalibrationValues::CalibratorLevel() const
{
    if (m_system.IsEmpty())
        return std::nullopt;
    return m_system.F32(SystemFields::kCalibratorLevel);
}

int32_t CalibrationValues::Records() const { return m_summary.I32(S::kCalRecords); }
