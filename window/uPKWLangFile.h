#pragma once
// The primitives of the language file: little-endian 32-bit integers, one-byte
// Booleans, 8-bit strings (a byte count, then the bytes) and UTF-16 strings (a
// character count, then two bytes per character); a count of 0 or less is the empty
// text.
#include <cstdint>
#include <string>

#include "rtl/FileStream.h"
#include "rtl/RtlString.h"

class TPKWLangFileReader : public TFileStream {
 public:
  // Opens the file for reading and keeps others from writing it.
  explicit TPKWLangFileReader(const String& aFileName);

  // Each raises EPKWLanguage "Error reading file!" when the file ends first.
  bool ReadBoolean();
  int32_t ReadInteger();
  std::string ReadAnsiString();
  String ReadWideString();
  // A count of records of which none takes fewer than aMinRecordBytes bytes; a count
  // the rest of the file cannot hold fails at once, before anyone allocates for it.
  // Zero and negative counts read as 0.
  int32_t ReadCount(int64_t aMinRecordBytes);

 private:
  void ReadExactly(void* aBuffer, int64_t aCount);
  int64_t theSize;
  int64_t thePosition = 0;
};

class TPKWLangFileWriter : public TFileStream {
 public:
  // Creates the file, replacing one that exists, and keeps it to itself.
  explicit TPKWLangFileWriter(const String& aFileName);

  void WriteBoolean(bool aValue);
  void WriteInteger(int32_t aValue);
  void WriteAnsiString(const std::string& aValue);
  void WriteWideString(const String& aValue);
};
