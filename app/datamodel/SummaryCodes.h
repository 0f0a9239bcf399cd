#pragma once
// What the LOG and SSA setup records tell the summaries, their reports and
// their exports: whether the wind was measured, how many lines the optional
// tables take, and the weighting a line is shown in.
#include "KeptRecordFields.h"
#include "RecordView.h"

// Bit of the option flags of the LOG and SSA setups: the wind sensor was on.
inline constexpr int kWindMeasuredFlag = 0x40;

// Lines of the summaries' wind block, left out when the wind was not measured.
inline constexpr int kSummaryWindLines = 8;
// Lines of the SSA summary's spectral Ln table, shown for the overall Ln
// spectra only.
inline constexpr int kSummarySpectralLnLines = 19;

// The option flags are a byte of the LOG setup and a 16-bit field of the SSA
// setup; an empty record measured no wind.
inline bool LogWindMeasured(const RecordView& logSetup)
{
    return (logSetup.U8(LogSetupFields::kOptionFlags) & kWindMeasuredFlag) != 0;
}
inline bool SsaWindMeasured(const RecordView& ssaSetup)
{
    return (ssaSetup.U16(SsaSetupFields::kOptionFlags) & kWindMeasuredFlag) != 0;
}

// A frequency weighting code of the LOG setup (0 A, 1 C, 2 Flat) as an index
// into the summary's per-weighting values; an unknown code reads as A.
constexpr int WeightingIndex(int code) { return code >= 0 && code <= 2 ? code : 0; }
