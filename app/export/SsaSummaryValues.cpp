/*
 * Reads the SLM & RTA summary record for the report and export writers. The shared SummaryValues
 * base handles the common block; here it is given the offsets of the SSA setup record's fields.
 * The remaining methods read SSA-specific fields straight from the setup or the summary. Every
 * spectrum and spectral Ln level is a 4-byte float found at its table's offset plus 4 times its
 * index.
 */
#include "SsaSummaryValues.h"

namespace {

// Maps each field the base class reads from a setup to its offset in the SSA setup. The base's
// history flags are the SSA setup's Ln flags.
constexpr SummarySetupFields kSsaSummarySetup = {
    .lnStartLevel = SsaSetupFields::kLnStartLevel,
    .splExceedance1 = SsaSetupFields::kSplExceedance1,
    .splExceedance2 = SsaSetupFields::kSplExceedance2,
    .peak1Exceedance = SsaSetupFields::kPeak1Exceedance,
    .peak2Exceedance = SsaSetupFields::kPeak2Exceedance,
    .hysteresis = SsaSetupFields::kHysteresis,
    .intervalFlags = SsaSetupFields::kIntervalFlags,
    .historyFlags = SsaSetupFields::kLnFlags,
};

}  // namespace

SsaSummaryValues::SsaSummaryValues(const RecordView& summary, const RecordView& setup)
    : SummaryValues(summary, setup, kSsaSummarySetup)
{
}

int SsaSummaryValues::DetectorCode() const { return m_setup.U8(SsaSetupFields::kDetector); }
int SsaSummaryValues::WeightingCode() const { return m_setup.U8(SsaSetupFields::kWeighting); }

// Bit 0x08 of the mode flags marks one-third octave spectra.
bool SsaSummaryValues::Thirds() const { return (m_setup.U8(SsaSetupFields::kModeFlags) & 0x08) != 0; }
// Code 1 means the overall spectral Ln table is in the summary. The interval writer's spectral Ln
// columns use code 2.
bool SsaSummaryValues::SpectralLnOverall() const { return m_setup.I16(SsaSetupFields::kSpectralLn) == 1; }
uint32_t SsaSummaryValues::SpectraStart() const { return m_summary.U32(kCurrentSet.start); }
float SsaSummaryValues::SpectraRunTime() const { return m_summary.F32(kCurrentSet.elapsed); }

// Index 5 of a table reads the float at table + 20.
float SsaSummaryValues::Level(size_t table, size_t index) const { return m_summary.F32(table + 4 * index); }

float SsaSummaryValues::Third(Spectrum spectrum, int band) const
{
    using namespace SummaryFields;
    // Every spectrum other than Leq or Max reads the Min table.
    const size_t table = spectrum == Spectrum::kLeq ? kLeqThirds : spectrum == Spectrum::kMax ? kMaxThirds : kMinThirds;
    return Level(table, static_cast<size_t>(band));
}

float SsaSummaryValues::Octave(Spectrum spectrum, int octave) const
{
    using namespace SummaryFields;
    const size_t table =
        spectrum == Spectrum::kLeq ? kLeqOctaves : spectrum == Spectrum::kMax ? kMaxOctaves : kMinOctaves;
    return Level(table, static_cast<size_t>(octave));
}

float SsaSummaryValues::SpectralLnPercentile(int row) const
{
    return Level(SummaryFields::kSpectralLnPercentiles, static_cast<size_t>(row));
}

float SsaSummaryValues::SpectralLn(int row, int band) const
{
    // Row-major: row 2, band 4 is index 2 x 33 + 4 = 70, read at table + 280.
    return Level(SummaryFields::kSpectralLn, static_cast<size_t>(row * kThirdBands + band));
}
