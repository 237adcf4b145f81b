#pragma once
// The encoding classes behind TEncoding's factory; only Encoding*.cpp use this header.
#include <memory>

#include "Encoding.h"

std::unique_ptr<TEncoding> CreateUtf7Encoding();
// A code page that the system converts (iconv natively, the Win32 conversion calls on
// Windows); EConvertError when the system does not know it.
std::unique_ptr<TEncoding> CreateSystemCodePageEncoding(uint32_t aCodePage);
