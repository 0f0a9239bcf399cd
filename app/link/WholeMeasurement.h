#pragma once
// Whether a file received from the instrument holds a whole measurement, for
// a transfer that ended without the sender's confirmation.
#include <string>

#include "Translator.h"

// True when the file is a whole J57 measurement: its header names the J57,
// the library translates it record by record to its end record with no other
// failure, and what follows the end record fits in the last block received
// (lastBlockLength bytes), as that block's padding.
bool IsWholeJ57Measurement(const std::string& path, long lastBlockLength,
                           Translator& translator = TessdecTranslator());
