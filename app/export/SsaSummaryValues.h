#pragma once
// The values of the SLM & RTA summary, read in one place for the report
// view's lines and the export's: the Ln and exceedance block, the spectra
// and the spectral Ln table, and the record counts.
#include "SummaryValues.h"

class SsaSummaryValues : public SummaryValues {
public:
    // The setup is the measurement's SSA setup record, empty when it has
    // none.
    SsaSummaryValues(const RecordView& summary, const RecordView& setup);

    // The setup's detector and weighting codes as stored (0 without a
    // setup), for their texts.
    int DetectorCode() const;
    int WeightingCode() const;

    // The spectra were taken in one-third octaves beside the octaves
    // (without a setup: octaves alone); the overall spectral Ln table was
    // stored.
    bool Thirds() const;
    bool SpectralLnOverall() const;
    // The spectra's start and run time: those of the current measurement.
    uint32_t SpectraStart() const;
    float SpectraRunTime() const;

    enum class Spectrum { kLeq, kMax, kMin };
    static constexpr int kThirdBands = 33;
    static constexpr int kOctaveBands = 11;
    // A spectrum's level of one-third octave band 0 to 32 (12.5 Hz on) or of
    // octave 0 to 10 (16 Hz on).
    float Third(Spectrum spectrum, int band) const;
    float Octave(Spectrum spectrum, int octave) const;
    // The spectral Ln table: row 0 to 5 with its percentage, by one-third
    // octave band.
    float SpectralLnPercentile(int row) const;
    float SpectralLn(int row, int band) const;

private:
    float Level(size_t table, size_t index) const;
};
