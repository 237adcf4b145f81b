#include "uKvStreamHelper.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "rtl/RtlString.h"
#include "uKvApplicationInfo.h"
#include "uKvCodePage.h"

namespace {

constexpr uint32_t kUtf8CodePage = 65001;
constexpr int32_t kUtf8HeaderBase = -100;  // a header of -100 - n announces n bytes of UTF-8
constexpr int32_t kNullHeader = -1;

[[noreturn]] void RaiseReadError() { throw EKvStreamHelper(u"Error reading file!"); }
[[noreturn]] void RaiseWriteError() { throw EKvStreamHelper(u"Error writing file!"); }

uint32_t ApplicationCodePage() { return KvApplicationInfo != nullptr ? KvApplicationInfo->CodePage().CodePage() : 0; }

template <typename TTo, typename TFrom>
TTo BitCast(TFrom aValue) {
  static_assert(sizeof(TTo) == sizeof(TFrom));
  TTo result;
  std::memcpy(&result, &aValue, sizeof result);
  return result;
}

// The x87 extended form: 64-bit mantissa with its integer bit, 15-bit exponent biased by
// 16383, sign; converted through frexp/ldexp so that it needs no x87 long double.
constexpr int kExtendedBias = 16383;

void EncodeExtended(long double aValue, uint8_t (&aBytes)[10]) {
  uint64_t mantissa = 0;
  uint16_t exponent = 0;
  const bool negative = std::signbit(aValue);
  if (std::isnan(aValue)) {
    exponent = 0x7FFF;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(aValue)) {
    exponent = 0x7FFF;
    mantissa = 0x8000000000000000ull;
  } else if (aValue != 0) {
    int e = 0;
    long double fraction = std::frexp(std::fabs(aValue), &e);  // [0.5, 1) x 2^e
    mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    int biased = e - 1 + kExtendedBias;
    if (biased <= 0) {  // below the normal range: a denormal with exponent field 0
      int shift = 1 - biased;
      mantissa = shift < 64 ? mantissa >> shift : 0;
      biased = 0;
    }
    exponent = static_cast<uint16_t>(biased);
  }
  for (int i = 0; i < 8; ++i) aBytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  exponent = static_cast<uint16_t>(exponent | (negative ? 0x8000 : 0));
  aBytes[8] = static_cast<uint8_t>(exponent);
  aBytes[9] = static_cast<uint8_t>(exponent >> 8);
}

long double DecodeExtended(const uint8_t (&aBytes)[10]) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<uint64_t>(aBytes[i]) << (8 * i);
  const uint16_t field = static_cast<uint16_t>(aBytes[8] | (aBytes[9] << 8));
  const bool negative = (field & 0x8000) != 0;
  const int exponent = field & 0x7FFF;
  long double value;
  if (exponent == 0x7FFF) {
    value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
  } else {
    const int scale = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
    value = std::ldexp(static_cast<long double>(mantissa), scale);
  }
  return negative ? -value : value;
}

}  // namespace

// ---- the raw moves

void TKvStreamHelper::ReadExactly(void* aBuffer, int32_t aCount) {
  if (aCount > 0 && theStream.Read(aBuffer, aCount) != aCount) RaiseReadError();
}

std::string TKvStreamHelper::ReadBytes(int64_t aCount) {
  if (aCount <= 0) return std::string();
  // A length field is outside input: it never makes us allocate more than is there.
  if (aCount > theStream.Size() - theStream.Position()) RaiseReadError();
  std::string bytes(static_cast<size_t>(aCount), '\0');
  ReadExactly(bytes.data(), static_cast<int32_t>(aCount));
  return bytes;
}

void TKvStreamHelper::WriteExactly(const void* aBuffer, int32_t aCount) {
  if (aCount > 0 && theStream.Write(aBuffer, aCount) != aCount) RaiseWriteError();
}

template <typename T>
T TKvStreamHelper::ReadLittleEndian() {
  static_assert(std::is_unsigned_v<T>);
  uint8_t bytes[sizeof(T)];
  ReadExactly(bytes, sizeof bytes);
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value | static_cast<T>(bytes[i]) << (8 * i));
  return value;
}

template <typename T>
void TKvStreamHelper::WriteLittleEndian(T aValue) {
  static_assert(std::is_unsigned_v<T>);
  uint8_t bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(aValue >> (8 * i));
  WriteExactly(bytes, sizeof bytes);
}

// ---- readers

bool TKvStreamHelper::ReadBoolean() { return ReadByte() != 0; }
char TKvStreamHelper::ReadAnsiChar() { return static_cast<char>(ReadByte()); }
char16_t TKvStreamHelper::ReadChar() { return static_cast<char16_t>(ReadWord()); }
float TKvStreamHelper::ReadFloat() { return BitCast<float>(ReadLittleEndian<uint32_t>()); }
double TKvStreamHelper::ReadDouble() { return BitCast<double>(ReadLittleEndian<uint64_t>()); }
double TKvStreamHelper::ReadDateTime() { return ReadDouble(); }
uint8_t TKvStreamHelper::ReadByte() { return ReadLittleEndian<uint8_t>(); }
uint16_t TKvStreamHelper::ReadWord() { return ReadLittleEndian<uint16_t>(); }
int32_t TKvStreamHelper::ReadInteger() { return static_cast<int32_t>(ReadLittleEndian<uint32_t>()); }
int64_t TKvStreamHelper::ReadInt64() { return static_cast<int64_t>(ReadLittleEndian<uint64_t>()); }
uint32_t TKvStreamHelper::ReadCardinal() { return ReadLittleEndian<uint32_t>(); }
int8_t TKvStreamHelper::ReadShortInt() { return static_cast<int8_t>(ReadByte()); }
int32_t TKvStreamHelper::ReadLongInt() { return ReadInteger(); }

long double TKvStreamHelper::ReadExtended() {
  uint8_t bytes[10];
  ReadExactly(bytes, sizeof bytes);
  return DecodeExtended(bytes);
}

String TKvStreamHelper::ReadString(uint32_t aSourceCP) { return StringAfterHeader(ReadInteger(), aSourceCP); }

String TKvStreamHelper::StringAfterHeader(int32_t aHeader, uint32_t aSourceCP) {
  if (aHeader <= kUtf8HeaderBase)
    return TKvCodePage::ToWideString(ReadBytes(int64_t(kUtf8HeaderBase) - aHeader), kUtf8CodePage);
  if (aHeader >= 0) return TKvCodePage::ToWideString(ReadBytes(aHeader), aSourceCP);
  return String();  // -1, and the headers -99 to -2 that no writer makes
}

std::string TKvStreamHelper::ReadAnsiString(uint32_t aSourceCP) { return AnsiStringAfterCount(ReadInteger(), aSourceCP); }

std::string TKvStreamHelper::AnsiStringAfterCount(int32_t aCount, uint32_t aSourceCP) {
  if (aCount < 0) return std::string();
  std::string bytes = ReadBytes(aCount);
  if (aSourceCP == 0) return bytes;
  return TKvCodePage::ToAnsiString(bytes, aSourceCP, ApplicationCodePage());
}

bool TKvStreamHelper::ReadBooleanNullable(bool& aValue) {
  const int8_t value = ReadShortInt();
  if (value < 0) return false;
  aValue = value > 0;
  return true;
}

bool TKvStreamHelper::ReadIntegerNullable(int32_t& aValue) {
  if (!ReadBoolean()) return false;
  aValue = ReadInteger();
  return true;
}

bool TKvStreamHelper::ReadStringNullable(String& aValue, uint32_t aSourceCP) {
  const int32_t header = ReadInteger();
  if (header == kNullHeader) return false;
  aValue = StringAfterHeader(header, aSourceCP);
  return true;
}

bool TKvStreamHelper::ReadAnsiStringNullable(std::string& aValue, uint32_t aSourceCP) {
  const int32_t count = ReadInteger();
  if (count == kNullHeader) return false;
  aValue = AnsiStringAfterCount(count, aSourceCP);
  return true;
}

// ---- writers

void TKvStreamHelper::WriteBoolean(bool aValue) { WriteByte(aValue ? 1 : 0); }
void TKvStreamHelper::WriteAnsiChar(char aValue) { WriteByte(static_cast<uint8_t>(aValue)); }
void TKvStreamHelper::WriteChar(char16_t aValue) { WriteWord(aValue); }
void TKvStreamHelper::WriteFloat(float aValue) { WriteLittleEndian(BitCast<uint32_t>(aValue)); }
void TKvStreamHelper::WriteDouble(double aValue) { WriteLittleEndian(BitCast<uint64_t>(aValue)); }
void TKvStreamHelper::WriteDateTime(double aValue) { WriteDouble(aValue); }
void TKvStreamHelper::WriteByte(uint8_t aValue) { WriteLittleEndian(aValue); }
void TKvStreamHelper::WriteWord(uint16_t aValue) { WriteLittleEndian(aValue); }
void TKvStreamHelper::WriteInteger(int32_t aValue) { WriteLittleEndian(static_cast<uint32_t>(aValue)); }
void TKvStreamHelper::WriteInt64(int64_t aValue) { WriteLittleEndian(static_cast<uint64_t>(aValue)); }
void TKvStreamHelper::WriteCardinal(uint32_t aValue) { WriteLittleEndian(aValue); }
void TKvStreamHelper::WriteShortInt(int8_t aValue) { WriteByte(static_cast<uint8_t>(aValue)); }
void TKvStreamHelper::WriteLongInt(int32_t aValue) { WriteInteger(aValue); }

void TKvStreamHelper::WriteExtended(long double aValue) {
  uint8_t bytes[10];
  EncodeExtended(aValue, bytes);
  WriteExactly(bytes, sizeof bytes);
}

void TKvStreamHelper::WriteString(const String& aValue, uint32_t) {
  const std::string bytes = StringToUtf8(aValue);
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() + kUtf8HeaderBase)) RaiseWriteError();
  WriteInteger(kUtf8HeaderBase - static_cast<int32_t>(bytes.size()));
  WriteExactly(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void TKvStreamHelper::WriteAnsiString(const std::string& aValue, uint32_t aTargetCP) {
  const std::string bytes = aTargetCP == 0 ? aValue : TKvCodePage::ToAnsiString(aValue, ApplicationCodePage(), aTargetCP);
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) RaiseWriteError();
  WriteInteger(static_cast<int32_t>(bytes.size()));
  WriteExactly(bytes.data(), static_cast<int32_t>(bytes.size()));
}
