/*
 * Counts the records of a measurement file, through the counter given to SetFileRecordCounter when
 * one is set, otherwise through the tessdec library with a work buffer of the size it reports and
 * one record buffer.
 */
#include "FileRecordCounter.h"

#include "Translator.h"

#include <memory>
#include <new>
#include <utility>

#include "tessdec.h"

namespace {

std::function<FileRecordCount(const std::string&)>& Counter()
{
    // A function-local static, so the slot exists on its first use; while it holds an empty
    // function, the library is used.
    static std::function<FileRecordCount(const std::string&)> counter;
    return counter;
}

FileRecordCount LibraryCount(const std::string& path)
{
    FileRecordCount result;
    if (!LibraryCanOpen(path)) {
        result.status = TranslatorCodes::kPathTooLong;
        return result;
    }
    const int32_t size = CV_GetBufferSize();
    // Allocation does not throw; a reported size of zero or less gives no buffer, and either
    // failure ends with allocated false and no library call.
    std::unique_ptr<unsigned char[]> work(size > 0 ? new (std::nothrow) unsigned char[size]() : nullptr);
    std::unique_ptr<unsigned char[]> record(new (std::nothrow) unsigned char[TESSDEC_RECORD_SIZE]());
    if (!work || !record) {
        result.allocated = false;
        return result;
    }
    // The status and the counts come from the library; of the serial read below only the model is
    // kept.
    result.status = CV_GetRecordCount(path.c_str(), work.get(), result.counts.data(), record.get());
    uint16_t model = 0;
    char serial[TESSDEC_SERIAL_SIZE] = {};
    float version = 0.0f;
    CV_ReadFileSN(path.c_str(), work.get(), &model, serial, &version);
    result.model = model;
    return result;
}

}  // namespace

FileRecordCount CountFileRecords(const std::string& path)
{
    return Counter() ? Counter()(path) : LibraryCount(path);
}

void SetFileRecordCounter(std::function<FileRecordCount(const std::string&)> counter)
{
    Counter() = std::move(counter);
}
