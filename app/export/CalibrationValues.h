#pragma once
// The calibration values of the LOG and SSA summaries, read in one place for
// the report view's calibration lines and the export's: the times and levels
// of the summary record, the calibrator of the system settings record, and
// when each has no value. The labels and the layout around them are each
// side's own.
#include <cstdint>
#include <optional>
#include <string>

#include "RecordView.h"

class CalibrationValues {
public:
    // The system settings record is empty when the measurement has none:
    // then the calibrator is not known.
    CalibrationValues(const RecordView& summary, const RecordView& system);

    // The time of the last calibration and of its check: none when none was
    // stored (a time of 0 or less).
    std::optional<uint32_t> Calibrated() const;
    std::optional<uint32_t> Checked() const;
    // The same times as stored, 0 included: the LOG export writes them as
    // they are.
    uint32_t CalibratedAsStored() const;
    uint32_t CheckedAsStored() const;

    // The offset the calibration found and the level the check measured, in
    // dB.
    float Offset() const;
    float CheckLevel() const;

    // The calibrator's serial number and level in dB, none without a system
    // settings record.
    std::optional<std::string> CalibratorSerial() const;
    std::optional<float> CalibratorLevel() const;

    // How many calibration records the measurement holds.
    int32_t Records() const;

private:
    std::optional<uint32_t> Time(size_t field) const;

    RecordView m_summary;
    RecordView m_system;
};
