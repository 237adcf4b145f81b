#pragma once
// The run-time library's format routine: text with directives, each replaced by one
// argument of a list of typed values.
//
// A directive is "%" [index ":"] ["-"] [width] ["." precision] type; index, width and
// precision are decimal numbers or "*", which takes the next argument (an integer).
// "%%" is a percent sign. The type letter, in either case:
//   d  signed decimal integer; the precision is the least number of digits
//   u  unsigned decimal integer (a negative Integer counts as its 32-bit pattern)
//   x  upper-case hexadecimal integer, as u; "%.8x" gives eight digits
//   e  scientific "-d.ddd...E+ddd", precision digits in all (default 15)
//   f  fixed "-ddd.ddd...", precision decimals (default 2)
//   g  the shorter of fixed and scientific, precision significant digits (default 15),
//      without trailing zeros; scientific from 10^precision up and below 0.00001
//   n  as f, with thousand separators
//   m  a money amount in the currency layout, precision decimals (default: the
//      currency decimals)
//   p  a pointer, as hexadecimal digits of its full width
//   s  a text or character; the precision is the most characters taken
// A directive without an index takes the argument after the previous one; one with an
// index goes on from there. The width pads with blanks, on the left, or on the right
// after "-". Infinite and undefined floating-point values are written "INF", "-INF" and
// "NAN". Significant digits stop at 18 and decimals at 18; beyond, zeros follow.
//
// A format with a directive that is incomplete, of an unknown type, wider or more
// precise than 1024, or whose argument is of the wrong kind raises EConvertError
// "Format '<format>' invalid or incompatible with argument"; one that asks for more
// arguments than given raises EConvertError "No argument for format '<format>'".
// Arguments beyond the last one asked for are ignored.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "FormatSettings.h"
#include "RtlString.h"

enum TVarType : uint8_t { vtInteger, vtInt64, vtWideChar, vtExtended, vtUnicodeString, vtPointer };

// One argument. It refers to a text without copying it, so it lives for one call only.
class TVarRec {
 public:
  // Integers up to 32 bits are Integers (Cardinal values become Int64 to keep their value;
  // a UInt64 is kept as its 64-bit pattern). Booleans and 8-bit characters are not
  // arguments: they would turn into numbers unnoticed.
  template <std::integral T>
  TVarRec(T aValue) : fType(IntegerType<T>()), fInteger(static_cast<int64_t>(aValue)) {}
  TVarRec(bool) = delete;
  TVarRec(char) = delete;
  TVarRec(wchar_t) = delete;
  TVarRec(char8_t) = delete;
  TVarRec(char32_t) = delete;
  TVarRec(char16_t aValue) : fType(vtWideChar), fChar(aValue) {}
  TVarRec(double aValue) : fType(vtExtended), fExtended(aValue) {}
  TVarRec(const String& aValue) : fType(vtUnicodeString), fText(aValue) {}
  TVarRec(std::u16string_view aValue) : fType(vtUnicodeString), fText(aValue) {}
  TVarRec(const char16_t* aValue) : fType(vtUnicodeString), fText(aValue ? std::u16string_view(aValue) : u"") {}
  TVarRec(const void* aValue) : fType(vtPointer), fPointer(aValue) {}

  TVarType VType() const { return fType; }
  int64_t VInteger() const { return fInteger; }   // vtInteger, vtInt64
  double VExtended() const { return fExtended; }  // vtExtended
  std::u16string_view VText() const {  // vtUnicodeString, vtWideChar
    return fType == vtWideChar ? std::u16string_view(&fChar, 1) : fText;
  }
  const void* VPointer() const { return fPointer; }    // vtPointer

 private:
  template <class T>
  static constexpr TVarType IntegerType() {
    return sizeof(T) < 4 || (sizeof(T) == 4 && std::signed_integral<T>) ? vtInteger : vtInt64;
  }

  TVarType fType;
  int64_t fInteger = 0;
  double fExtended = 0;
  std::u16string_view fText;
  const void* fPointer = nullptr;
  char16_t fChar = 0;
};

String Format(std::u16string_view aFormat, std::span<const TVarRec> aArgs, const TSystemNumberFormats& aFormats);
inline String Format(std::u16string_view aFormat, std::initializer_list<TVarRec> aArgs,
                     const TSystemNumberFormats& aFormats) {
  return Format(aFormat, std::span<const TVarRec>(aArgs.begin(), aArgs.size()), aFormats);
}
// With the user's number formats, asked for only when a directive needs them.
String Format(std::u16string_view aFormat, std::span<const TVarRec> aArgs);
inline String Format(std::u16string_view aFormat, std::initializer_list<TVarRec> aArgs) {
  return Format(aFormat, std::span<const TVarRec>(aArgs.begin(), aArgs.size()));
}
