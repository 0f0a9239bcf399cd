#pragma once
// The translation library as the loader calls it: the exports of Tessdec
// behind an interface, so that a test can put a scripted translation in its
// place. The library serves one translation at a time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tessdec.h"

class Translator {
public:
    virtual ~Translator() = default;
    virtual int32_t GetBufferSize() = 0;
    virtual int32_t ReadFileSN(const char* path, void* work, uint16_t* model, char* serial, float* version) = 0;
    virtual int32_t ReadFileHeader(const char* path, void* work, void* block) = 0;
    virtual int32_t StartTranslate(const char* path, void* work) = 0;
    virtual int32_t TranslateNextRec(void* record, void* work) = 0;
    virtual void StopTranslate() = 0;
};

// The library's own exports.
Translator& TessdecTranslator();

namespace TranslatorCodes {
constexpr int kEndOfData = TESSDEC_END_OF_DATA;
constexpr int kRecordSize = TESSDEC_RECORD_SIZE;
constexpr int kFileHeaderSize = TESSDEC_HEADER_BLOCK_SIZE;
constexpr int kSerialSize = TESSDEC_SERIAL_SIZE;
// The library keeps a download file's path in a field of 255 bytes and
// cannot open a longer one (it answers -302, "Couldn't open"). The program
// asks it for no such path and says why instead: kPathTooLong, our own code.
constexpr size_t kPathMax = TESSDEC_PATH_MAX;
constexpr int kPathTooLong = -330;
}  // namespace TranslatorCodes

// The library can open this path (counted in bytes: UTF-8 letters beyond
// ASCII take two to four).
inline bool LibraryCanOpen(const std::string& path) { return path.size() <= TranslatorCodes::kPathMax; }
// Why such a path is refused, naming the limit.
std::string PathTooLongText();
