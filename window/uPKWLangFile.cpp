#include "uPKWLangFile.h"

#include <climits>
#include <vector>

#include "uPKWLangData.h"

namespace {
[[noreturn]] void ReadError() { throw EPKWLanguage(u"Error reading file!"); }
}  // namespace

TPKWLangFileReader::TPKWLangFileReader(const String& aFileName)
    : TFileStream(aFileName, fmOpenRead | fmShareDenyWrite), theSize(Size()) {}

void TPKWLangFileReader::ReadExactly(void* aBuffer, int64_t aCount) {
  if (aCount > theSize - thePosition) ReadError();
  auto* target = static_cast<uint8_t*>(aBuffer);
  while (aCount > 0) {
    int32_t n = Read(target, static_cast<int32_t>(aCount > INT_MAX ? INT_MAX : aCount));
    if (n <= 0) ReadError();
    target += n;
    aCount -= n;
    thePosition += n;
  }
}

bool TPKWLangFileReader::ReadBoolean() {
  uint8_t value;
  ReadExactly(&value, 1);
  return value != 0;
}

int32_t TPKWLangFileReader::ReadInteger() {
  uint8_t bytes[4];
  ReadExactly(bytes, 4);
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

int32_t TPKWLangFileReader::ReadCount(int64_t aMinRecordBytes) {
  int32_t count = ReadInteger();
  if (count <= 0) return 0;
  if (count > (theSize - thePosition) / aMinRecordBytes) ReadError();
  return count;
}

std::string TPKWLangFileReader::ReadAnsiString() {
  int32_t count = ReadCount(1);
  std::string result(static_cast<size_t>(count), '\0');
  ReadExactly(result.data(), count);
  return result;
}

String TPKWLangFileReader::ReadWideString() {
  int32_t count = ReadCount(2);
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * 2);
  ReadExactly(bytes.data(), static_cast<int64_t>(bytes.size()));
  String result(static_cast<size_t>(count), u'\0');
  for (size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return result;
}

TPKWLangFileWriter::TPKWLangFileWriter(const String& aFileName) : TFileStream(aFileName, fmCreate | fmShareExclusive) {}

void TPKWLangFileWriter::WriteBoolean(bool aValue) {
  uint8_t value = aValue ? 1 : 0;
  WriteBuffer(&value, 1);
}

void TPKWLangFileWriter::WriteInteger(int32_t aValue) {
  auto value = static_cast<uint32_t>(aValue);
  uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                      static_cast<uint8_t>(value >> 24)};
  WriteBuffer(bytes, 4);
}

void TPKWLangFileWriter::WriteAnsiString(const std::string& aValue) {
  if (aValue.size() > INT_MAX) throw EWriteError(u"Stream write error");
  WriteInteger(static_cast<int32_t>(aValue.size()));
  WriteBuffer(aValue.data(), static_cast<int32_t>(aValue.size()));
}

void TPKWLangFileWriter::WriteWideString(const String& aValue) {
  if (aValue.size() > INT_MAX / 2) throw EWriteError(u"Stream write error");
  std::vector<uint8_t> bytes(aValue.size() * 2);
  for (size_t i = 0; i < aValue.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(aValue[i]);
    bytes[2 * i + 1] = static_cast<uint8_t>(aValue[i] >> 8);
  }
  WriteInteger(static_cast<int32_t>(aValue.size()));
  WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}
