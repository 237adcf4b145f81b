#pragma once
// Text as the domain counts it: UTF-16 code units. 8-bit text stays std::string.
#include <cstdint>
#include <string>
#include <string_view>

using String = std::u16string;

// UTF-8 <-> UTF-16. Invalid UTF-8 sequences become U+FFFD; lone surrogates are
// written as U+FFFD when encoding.
String Utf8ToString(std::string_view aText);
std::string StringToUtf8(std::u16string_view aText);

// 7-bit text to String, for literals and numbers produced by the code itself.
String AsciiToString(std::string_view aText);

#ifdef _WIN32
// On Windows a char16_t buffer is a wchar_t buffer.
inline const wchar_t* WidePtr(const String& aText) { return reinterpret_cast<const wchar_t*>(aText.c_str()); }
inline String FromWide(const wchar_t* aText) { return aText ? String(reinterpret_cast<const char16_t*>(aText)) : String(); }
inline String FromWide(const wchar_t* aText, size_t aLength) { return String(reinterpret_cast<const char16_t*>(aText), aLength); }
#endif
