#include "WholeMeasurement.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "Files.h"
#include "MeasDataSet.h"

namespace {

// The library reads the file as a J57's and translates it to its end record;
// maxCalls bounds the calls, so that no file keeps the check going. Whatever
// the outcome, the translation is stopped before the work buffer goes: the
// library then holds neither the file nor a pointer to the buffer (after the
// end of data or a failure the stop finds nothing to do).
bool TranslatesToEnd(const std::string& path, Translator& translator, long maxCalls)
{
    std::vector<uint8_t> work(static_cast<size_t>(translator.GetBufferSize()));
    uint16_t model = 0;
    char serial[TranslatorCodes::kSerialSize] = {};
    float version = 0;
    translator.ReadFileSN(path.c_str(), work.data(), &model, serial, &version);
    if (model != MeasDataSet::kJ57)
        return false;
    std::vector<uint8_t>(work.size()).swap(work);
    bool reachedEnd = false;
    if (translator.StartTranslate(path.c_str(), work.data()) >= 0) {
        std::vector<uint8_t> record(TranslatorCodes::kRecordSize);
        for (long call = 0; call < maxCalls; ++call) {
            const int32_t result = translator.TranslateNextRec(record.data(), work.data());
            reachedEnd = result == TranslatorCodes::kEndOfData;
            if (result < 0)
                break;
        }
    }
    translator.StopTranslate();
    return reachedEnd;
}

}  // namespace

bool IsWholeJ57Measurement(const std::string& path, long lastBlockLength, Translator& translator)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Far more calls than the records a file of this size can hold.
    const long maxCalls = 4 * static_cast<long>(bytes.size()) + 64;
    if (!TranslatesToEnd(path, translator, maxCalls))
        return false;
    if (lastBlockLength <= 0 || static_cast<long>(bytes.size()) <= lastBlockLength)
        return true;
    // The end record lies in the last block exactly when the file without
    // that block does not reach it.
    const std::string cut = platform::CreateTempFile("J57");
    if (cut.empty())
        return false;
    bool whole = false;
    {
        std::ofstream out(cut, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() - static_cast<size_t>(lastBlockLength)));
        out.close();
        whole = out && !TranslatesToEnd(cut, translator, maxCalls);
    }
    // Nothing holds the file open any more (our stream is closed and the
    // check stopped its translation), so removing it frees it for good.
    std::remove(cut.c_str());
    return whole;
}
