/*
 * Reads the FFT summary's times and spectrum and the FFT setup's settings from two record views
 * held by value. Every setup read goes through SetupI16, so bandwidth, average count, window and
 * overload skipping all have no value together when the setup record is empty.
 */
#include "FftSummaryValues.h"

FftSummaryValues::FftSummaryValues(const RecordView& summary, const RecordView& setup)
    : m_summary(summary), m_setup(setup)
{
}

int32_t FftSummaryValues::Overloads() const { return m_summary.I32(SummaryFields::kOverloads); }
uint32_t FftSummaryValues::CurrentStart() const { return m_summary.U32(kCurrentSet.start); }
uint32_t FftSummaryValues::OverallStart() const { return m_summary.U32(kOverallSet.start); }
uint32_t FftSummaryValues::End() const { return m_summary.U32(SummaryFields::kFftEndTime); }
float FftSummaryValues::RunTime() const { return m_summary.F32(kCurrentSet.elapsed); }

std::optional<int> FftSummaryValues::SetupI16(size_t field) const
{
    if (m_setup.IsEmpty())
        return std::nullopt;
    return m_setup.I16(field);
}

const FftBandwidth* FftSummaryValues::Bandwidth() const
{
    const std::optional<int> index = SetupI16(FftSetupFields::kBandwidthIndex);
    return index ? FindFftBandwidth(*index) : nullptr;
}
std::optional<int> FftSummaryValues::AverageCount() const { return SetupI16(FftSetupFields::kAverageCount); }
std::optional<int> FftSummaryValues::Window() const { return SetupI16(FftSetupFields::kWindow); }
std::optional<bool> FftSummaryValues::OverloadSkipping() const
{
    const std::optional<int> skipping = SetupI16(FftSetupFields::kOverloadSkipping);
    if (!skipping)
        return std::nullopt;
    // Any nonzero stored value counts as skipping on.
    return *skipping != 0;
}

float FftSummaryValues::Level(int line) const
{
    return m_summary.F32(SummaryFields::kFftSpectrum + 4 * static_cast<size_t>(line));
}
