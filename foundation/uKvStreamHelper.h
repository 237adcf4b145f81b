#pragma once
// Typed values on any stream in one fixed binary form: little-endian numbers of fixed
// widths, length-prefixed strings whose header tells UTF-8 from code-page text, and
// nullable values. A read that finds fewer bytes than it needs, or a write that the
// stream does not take whole, raises EKvStreamHelper.
#include <cstdint>
#include <string>

#include "rtl/Exception.h"
#include "rtl/RtlString.h"
#include "rtl/Stream.h"

class EKvStreamHelper : public Exception { using Exception::Exception; };

class TKvStreamHelper {
 public:
  explicit TKvStreamHelper(TStream& aStream) : theStream(aStream) {}
  TStream& Stream() const { return theStream; }

  bool ReadBoolean();
  char ReadAnsiChar();
  char16_t ReadChar();
  float ReadFloat();
  double ReadDouble();
  long double ReadExtended();  // the x87 80-bit form
  double ReadDateTime();       // days since 1899-12-30, the fraction being the time of day
  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInteger();
  int64_t ReadInt64();
  uint32_t ReadCardinal();
  int8_t ReadShortInt();
  int32_t ReadLongInt();
  // Header -1: empty; -100 or less: UTF-8 bytes follow; 0 or more: bytes in aSourceCP
  // follow; -99 to -2: empty with nothing consumed.
  String ReadString(uint32_t aSourceCP);
  // A byte count, then the bytes, converted from aSourceCP to the application's code
  // page unless aSourceCP is 0. A negative count is empty with nothing consumed.
  std::string ReadAnsiString(uint32_t aSourceCP);

  // Each answers True and fills aValue when a value is present, else False.
  bool ReadBooleanNullable(bool& aValue);
  bool ReadIntegerNullable(int32_t& aValue);
  bool ReadStringNullable(String& aValue, uint32_t aSourceCP);
  bool ReadAnsiStringNullable(std::string& aValue, uint32_t aSourceCP);

  void WriteBoolean(bool aValue);
  void WriteAnsiChar(char aValue);
  void WriteChar(char16_t aValue);
  void WriteFloat(float aValue);
  void WriteDouble(double aValue);
  void WriteExtended(long double aValue);
  void WriteDateTime(double aValue);
  void WriteByte(uint8_t aValue);
  void WriteWord(uint16_t aValue);
  void WriteInteger(int32_t aValue);
  void WriteInt64(int64_t aValue);
  void WriteCardinal(uint32_t aValue);
  void WriteShortInt(int8_t aValue);
  void WriteLongInt(int32_t aValue);
  // Always UTF-8 (aTargetCP is not used): header -(byte count) - 100, then the bytes.
  void WriteString(const String& aValue, uint32_t aTargetCP);
  // Converted from the application's code page to aTargetCP unless aTargetCP is 0.
  void WriteAnsiString(const std::string& aValue, uint32_t aTargetCP);

 private:
  void ReadExactly(void* aBuffer, int32_t aCount);
  // aCount bytes, refused before anything is allocated when the stream has fewer left.
  std::string ReadBytes(int64_t aCount);
  String StringAfterHeader(int32_t aHeader, uint32_t aSourceCP);
  std::string AnsiStringAfterCount(int32_t aCount, uint32_t aSourceCP);
  void WriteExactly(const void* aBuffer, int32_t aCount);
  template <typename T>
  T ReadLittleEndian();
  template <typename T>
  void WriteLittleEndian(T aValue);

  TStream& theStream;
};
