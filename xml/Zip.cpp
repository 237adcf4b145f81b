/*
 * Reads ZIP archives and extracts their entries. Opening searches for the end record from the back
 * of the stream, takes ZIP64 values where the plain fields are saturated, loads the central
 * directory into fFiles with a name index over it, and works out how far the data of each entry
 * may reach. Reading an entry seeks to its local header, checks the declared sizes and stacks two
 * streams: an inner one that copies or inflates, and an outer one that counts the bytes and checks
 * the CRC-32. The extraction methods all go through that path. Entry streams read from the
 * archive's one source stream, so they are usable only while that source exists.
 */
#include "Zip.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "WideSupp.h"
#include "rtl/Encoding.h"

namespace {

constexpr uint32_t kEndOfCentralSignature = 0x06054B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kZip64EndOfCentralSignature = 0x06064B50;
constexpr uint32_t kZip64LocatorSignature = 0x07064B50;
constexpr uint16_t kZip64ExtraId = 0x0001;
// These lengths cover the fixed part of a record including its 4-byte signature. Loaders that run
// after the signature has been consumed therefore read the length minus 4.
constexpr int32_t kEndRecordLength = 22;
constexpr int32_t kZip64LocatorLength = 20;
constexpr int32_t kZip64RecordLength = 56;
constexpr int32_t kCentralHeaderLength = 46;
constexpr int32_t kLocalHeaderLength = 30;
constexpr int64_t kEndSearchSpan = 0xFFFF;
constexpr int32_t kCopyBufferSize = 1 << 20;
// Deflate cannot expand a byte of input to more than 1032 bytes of output.
constexpr int64_t kMaxDeflateRatio = 1032;

[[noreturn]] void Fail(const String& aMessage) { throw EZipException(aMessage); }
[[noreturn]] void FailRead() { Fail(u"Error reading zip file"); }

String EntryName(const String& aName) { return u"\"" + aName + u"\""; }

// A stream may deliver less than asked for, so this loops until the count is complete. A read that
// yields nothing before then raises, which is how truncated files are noticed. A count of 0
// touches neither stream nor buffer.
void ReadExact(TStream& aStream, void* aBuffer, int32_t aCount) {
  auto* p = static_cast<uint8_t*>(aBuffer);
  while (aCount > 0) {
    int32_t n = aStream.Read(p, aCount);
    if (n <= 0) FailRead();
    p += n;
    aCount -= n;
  }
}

std::string ReadBytes(TStream& aStream, int32_t aCount) {
  std::string bytes(static_cast<size_t>(aCount), '\0');
  ReadExact(aStream, bytes.data(), aCount);
  return bytes;
}

// Little-endian fields of a record read into memory.
class TFieldReader {
 public:
  // Keeps only the pointer, so the data must outlive the reader. The accessors advance a shared
  // position and must be called in the order in which the fields lie in the record.
  TFieldReader(const uint8_t* aData, size_t aLength) : fData(aData), fLength(aLength) {}
  uint16_t U16() { return static_cast<uint16_t>(Take(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
  uint64_t U64() { return Take(8); }
  size_t Left() const { return fLength - fAt; }

 private:
  uint64_t Take(size_t aBytes) {
    // Fixed records are always long enough, but the length of an extra field block comes from the
    // file, so a block too short for its values ends here instead of reading past it.
    if (Left() < aBytes) Fail(u"Stream read error");
    uint64_t value = 0;
    // The first byte is the lowest: 50 4B 05 06 gives 0x50 | 0x4B00 | 0x050000 | 0x06000000 =
    // 0x06054B50, the end record's signature.
    for (size_t i = 0; i < aBytes; ++i) value |= static_cast<uint64_t>(fData[fAt + i]) << (8 * i);
    fAt += aBytes;
    return value;
  }
  const uint8_t* fData;
  size_t fLength;
  size_t fAt = 0;
};

uint32_t ReadU32(TStream& aStream) {
  uint8_t bytes[4];
  ReadExact(aStream, bytes, 4);
  return TFieldReader(bytes, 4).U32();
}

// Sizes and offsets beyond the signed 64-bit range can be nothing but lies.
int64_t Signed(uint64_t aValue) {
  if (aValue > static_cast<uint64_t>(INT64_MAX)) FailRead();
  return static_cast<int64_t>(aValue);
}

// Names and comments: UTF-8 with flag bit 11, else 7-bit ASCII.
String DecodeZipText(const std::string& aBytes, bool aUtf8) {
  static const std::unique_ptr<TEncoding> ascii = TEncoding::Create(20127);
  return aUtf8 ? TEncoding::UTF8().GetString(aBytes) : ascii->GetString(aBytes);
}

std::string ReadName(TStream& aStream, uint16_t aLength) {
  std::string bytes = ReadBytes(aStream, aLength);
  // Stored names use '/' whatever the archive holds, and FindFile converts the requested name in
  // the same way. Replacing before decoding is sound for UTF-8, because the byte of a backslash
  // never occurs inside a multi-byte sequence.
  std::replace(bytes.begin(), bytes.end(), '\\', '/');
  return bytes;
}

// Searches the last 65535 bytes, nearest to the end first, for an end record that fits
// in the file with its comment. Answers its position, or -1.
int64_t FindEndRecord(TStream& aStream, TZipEndOfCentralHeader& outEnd) {
  int64_t size = aStream.Size();
  int64_t span = std::min(size, kEndSearchSpan);
  int64_t base = size - span;
  aStream.Seek(base, soBeginning);
  std::vector<uint8_t> tail(static_cast<size_t>(span));
  ReadExact(aStream, tail.data(), static_cast<int32_t>(span));
  for (int64_t p = span - 4; p >= 0; --p) {
    const uint8_t* at = tail.data() + p;
    if (TFieldReader(at, 4).U32() != kEndOfCentralSignature) continue;
    // A signature this close to the end has no room for the fixed part. In a 100-byte file the
    // last position that can match is 78, since 100 - 78 = 22.
    if (span - p < kEndRecordLength) continue;
    // The comment length is the last field of the fixed part, at bytes 20 and 21 counted from the
    // signature.
    uint16_t commentLength = TFieldReader(at + 20, 2).U16();
    if (span - p - kEndRecordLength < commentLength) continue;  // its comment would run past the file
    TVirtualMemoryStream record;
    // LoadFromStream expects the signature to be consumed already, so the record starts 4 bytes
    // further on. The memory stream covers the rest of the tail, which the checks above have shown
    // to hold the whole comment.
    record.SetPointer(at + 4, span - p - 4);
    outEnd.LoadFromStream(record);
    return base + p;
  }
  return -1;
}

// Counts years from March, so that the leap day is the last day of its year and the month lengths
// follow one formula. For 1970-01-01 the year becomes 1969: era 4, yoe 369, doy 306, doe 135080,
// and 4 * 146097 + 135080 - 719468 = 0.
int32_t DaysFromCivil(int32_t aYear, int32_t aMonth, int32_t aDay) {
  aYear -= aMonth <= 2;
  int32_t era = aYear / 400;
  int32_t yoe = aYear - era * 400;
  int32_t doy = (153 * (aMonth + (aMonth > 2 ? -3 : 9)) + 2) / 5 + aDay - 1;
  int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

// The bytes of one entry, exactly its declared size, checked against its CRC-32 once
// the last byte has been read.
class TZipEntryStream : public TCustomZipStream {
 public:
  TZipEntryStream(std::unique_ptr<TCustomZipStream> aInner, int64_t aSize, uint32_t aCRC32, String aName)
      : fInner(std::move(aInner)), fSize(aSize), fExpectedCRC32(aCRC32), fName(std::move(aName)) {}

  int32_t Read(void* aBuffer, int32_t aCount) override {
    if (aCount <= 0) return 0;
    // Never asks the inner stream for more than the declared size, so surplus data cannot reach
    // the caller; Verify looks for it separately.
    auto want = static_cast<int32_t>(std::min<int64_t>(aCount, fSize - fPosition));
    auto* p = static_cast<uint8_t*>(aBuffer);
    int32_t got = 0;
    while (got < want) {
      int32_t n = fInner->Read(p + got, want - got);
      if (n <= 0) Fail(u"Zip entry " + EntryName(fName) + u" is shorter than its declared size");
      got += n;
    }
    // The checksum runs over the bytes in order from the first one. This is why Seek may neither
    // jump forward without reading nor go back without starting over.
    fCRC32 = crc32(fCRC32, p, static_cast<uInt>(got));
    fPosition += got;
    // Also reached with nothing left to read, so an empty entry is verified by the first read that
    // asks for at least one byte. The flag keeps later reads at the end from probing the inner
    // stream again.
    if (fPosition == fSize && !fVerified) Verify();
    return got;
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override {
    int64_t base = aOrigin == soBeginning ? 0 : aOrigin == soCurrent ? fPosition : fSize;
    // Targets outside the entry are moved to its start or end instead of raising.
    int64_t target = std::clamp<int64_t>(base + aOffset, 0, fSize);
    if (target < fPosition) {
      // Going back restarts the data and the checksum together and then reads up to the target.
      // From position 5000 to 3000 the inner stream returns to 0 and 3000 bytes are read again.
      fInner->Seek(0, soBeginning);
      fPosition = 0;
      fCRC32 = 0;
      fVerified = false;
    }
    uint8_t scratch[8192];
    while (fPosition < target) Read(scratch, static_cast<int32_t>(std::min<int64_t>(target - fPosition, sizeof scratch)));
    return fPosition;
  }
  int64_t Size() override { return fSize; }
  uint32_t TotalIn() override { return fInner->TotalIn(); }
  uint32_t TotalOut() override { return fInner->TotalOut(); }
  void Close() override { fInner->Close(); }

 private:
  void Verify() {
    // One more byte from the inner stream would mean that the data goes on behind the declared
    // size.
    uint8_t extra;
    if (fInner->Read(&extra, 1) > 0) Fail(u"Zip entry " + EntryName(fName) + u" is longer than its declared size");
    if (fCRC32 != fExpectedCRC32) Fail(u"CRC-32 mismatch in zip entry " + EntryName(fName));
    fVerified = true;
  }

  std::unique_ptr<TCustomZipStream> fInner;
  int64_t fSize;
  uint32_t fExpectedCRC32;
  String fName;
  int64_t fPosition = 0;
  uLong fCRC32 = 0;
  bool fVerified = false;
};

}  // namespace

// --- TZipHeader ----------------------------------------------------------------------

void TZipHeader::LoadCentralHeaderFromStream(TStream& aStream) {
  // The caller has consumed the signature. Name, extra field and comment follow the fixed part in
  // this order, so all three must be read even if unused, or the next header would be read from
  // the wrong place.
  uint8_t fixed[kCentralHeaderLength - 4];
  ReadExact(aStream, fixed, sizeof fixed);
  TFieldReader r(fixed, sizeof fixed);
  fMadeByVersion = r.U16();
  fRequiredVersion = r.U16();
  fFlag = r.U16();
  fCompressionMethod = r.U16();
  fModifiedDateTime = r.U32();
  fCRC32 = r.U32();
  fCompressedSize = r.U32();
  fUncompressedSize = r.U32();
  uint16_t nameLength = r.U16();
  uint16_t extraLength = r.U16();
  uint16_t commentLength = r.U16();
  fDiskNumberStart = r.U16();
  fInternalAttributes = r.U16();
  fExternalAttributes = r.U32();
  fLocalHeaderOffset = r.U32();
  if (nameLength) fFileName = DecodeZipText(ReadName(aStream, nameLength), UTF8Support());
  if (extraLength) {
    std::string extra = ReadBytes(aStream, extraLength);
    fExtraField.assign(extra.begin(), extra.end());
    // Must run after all fixed fields are set: it decides by their values which ZIP64 numbers the
    // block contains, and overwrites them.
    ReadExtraField();
  }
  if (commentLength) fFileComment = DecodeZipText(ReadBytes(aStream, commentLength), UTF8Support());
}

void TZipHeader::LoadLocalHeaderFromStream(TStream& aStream) {
  uint8_t fixed[kLocalHeaderLength - 4];
  ReadExact(aStream, fixed, sizeof fixed);
  TFieldReader r(fixed, sizeof fixed);
  fRequiredVersion = r.U16();
  fFlag = r.U16();
  fCompressionMethod = r.U16();
  fModifiedDateTime = r.U32();
  fCRC32 = r.U32();
  fCompressedSize = r.U32();
  fUncompressedSize = r.U32();
  fLocalNameLength = r.U16();
  fLocalExtraLength = r.U16();
  // Name and extra field are read to their last byte, which leaves the stream at the first byte of
  // the entry's data. ReadDecompressionStream relies on that position.
  if (fLocalNameLength) fFileName = DecodeZipText(ReadName(aStream, fLocalNameLength), UTF8Support());
  if (fLocalExtraLength) {
    std::string extra = ReadBytes(aStream, fLocalExtraLength);
    fExtraField.assign(extra.begin(), extra.end());
  }
}

void TZipHeader::ReadExtraField() {
  size_t at = 0;
  // The field is a sequence of blocks, each with a 2-byte id, a 2-byte size and its content. Fewer
  // than 4 remaining bytes cannot hold a block header and are ignored.
  while (fExtraField.size() - at >= 4) {
    TFieldReader blockHeader(fExtraField.data() + at, 4);
    uint16_t id = blockHeader.U16();
    // A block that claims more than is left is cut to the rest, so the position never passes the
    // end and the subtraction in the loop condition cannot wrap.
    size_t size = std::min<size_t>(blockHeader.U16(), fExtraField.size() - at - 4);
    at += 4;
    if (id == kZip64ExtraId) {
      // Only the fields whose header value is the ZIP64 marker are present, in this order.
      TFieldReader r(fExtraField.data() + at, size);
      // Each test decides whether the next 8 bytes belong to this field, so the order matters.
      // With the marker in the uncompressed size and the offset only, bytes 0 to 7 go to the size
      // and bytes 8 to 15 to the offset.
      if (fUncompressedSize == 0xFFFFFFFF) fUncompressedSize = Signed(r.U64());
      if (fCompressedSize == 0xFFFFFFFF) fCompressedSize = Signed(r.U64());
      if (fLocalHeaderOffset == 0xFFFFFFFF) fLocalHeaderOffset = Signed(r.U64());
      if (fDiskNumberStart == 0xFFFF) fDiskNumberStart = r.U32();
    }
    at += size;
  }
}

// Unpacks the DOS date and time into days since 1899-12-30, with the time of day as the fraction.
// 0x50216000 has the date 0x5021, which is year 40 + 1980, month 1, day 1, and the time 0x6000,
// which is hour 12; the result is 43831.5. Values that form no valid date or time give 0.
double TZipHeader::ModifiedDateTime() const {
  int32_t time = static_cast<int32_t>(fModifiedDateTime & 0xFFFF), date = static_cast<int32_t>(fModifiedDateTime >> 16);
  // Seconds are stored in steps of two, so the field can hold up to 62; the check below rejects 60
  // and 62.
  int32_t second = (time & 0x1F) * 2, minute = (time >> 5) & 0x3F, hour = time >> 11;
  int32_t day = date & 0x1F, month = (date >> 5) & 0x0F, year = (date >> 9) + 1980;
  // February is listed with 29 days; the separate leap test refuses the 29th in other years.
  static const int32_t monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] || (month == 2 && day == 29 && !leap) ||
      hour > 23 || minute > 59 || second > 59)
    return 0;
  int32_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1899, 12, 30);
  return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// --- TZipEndOfCentralHeader ------------------------------------------------------------

void TZipEndOfCentralHeader::LoadFromStream(TStream& aStream) {
  uint8_t fixed[kEndRecordLength - 4];
  ReadExact(aStream, fixed, sizeof fixed);
  TFieldReader r(fixed, sizeof fixed);
  DiskNumber = r.U16();
  CentralDirStartDisk = r.U16();
  NumEntriesThisDisk = r.U16();
  CentralDirEntries = r.U16();
  CentralDirSize = r.U32();
  CentralDirOffset = r.U32();
  CommentLength = r.U16();
  Comment = CommentLength ? TEncoding::UTF8().GetString(ReadBytes(aStream, CommentLength)) : String();
}

// A field filled with ones may mean that the real value stands in the ZIP64 record, but it can
// also be a genuine value. LoadCentralDirectory therefore still looks for the locator's signature.
bool TZipEndOfCentralHeader::IsZip64() const {
  return DiskNumber >= 0xFFFF || CentralDirStartDisk >= 0xFFFF || NumEntriesThisDisk >= 0xFFFF ||
         CentralDirEntries >= 0xFFFF || CentralDirSize == 0xFFFFFFFF || CentralDirOffset == 0xFFFFFFFF;
}

void TZipEndOfCentralHeader::LoadZip64FromStream(TStream& aStream) {
  uint8_t fixed[kZip64RecordLength - 4];
  ReadExact(aStream, fixed, sizeof fixed);
  TFieldReader r(fixed, sizeof fixed);
  r.U64();  // size of the rest of the record
  r.U16();  // version made by
  r.U16();  // version needed
  uint32_t diskNumber = r.U32(), startDisk = r.U32();
  int64_t entriesThisDisk = Signed(r.U64()), entries = Signed(r.U64());
  int64_t size = Signed(r.U64()), offset = Signed(r.U64());
  // Only saturated fields are replaced; a value that fits the plain end record keeps precedence
  // over the ZIP64 one.
  if (DiskNumber == 0xFFFF) DiskNumber = diskNumber;
  if (CentralDirStartDisk == 0xFFFF) CentralDirStartDisk = startDisk;
  if (NumEntriesThisDisk == 0xFFFF) NumEntriesThisDisk = entriesThisDisk;
  if (CentralDirEntries == 0xFFFF) CentralDirEntries = entries;
  if (CentralDirSize == 0xFFFFFFFF) CentralDirSize = size;
  if (CentralDirOffset == 0xFFFFFFFF) CentralDirOffset = offset;
}

// --- TStoredDecompressionStream ----------------------------------------------------------

TStoredDecompressionStream::TStoredDecompressionStream(TStream& aStream, int64_t aDecompressedSize)
    : fStream(&aStream), fStartPos(aStream.Position()), fSize(aDecompressedSize) {}

int32_t TStoredDecompressionStream::Read(void* aBuffer, int32_t aCount) {
  // The difference is negative after a seek behind the end; the clamp turns that into 0 bytes, as
  // it does a negative count.
  auto n = static_cast<int32_t>(std::clamp<int64_t>(fSize - fPosition, 0, std::max(aCount, 0)));
  if (n == 0) return 0;
  // The source is shared with the archive and with other entry streams, any of which may have
  // moved it since the last read.
  if (fStream->Position() != fStartPos + fPosition) fStream->Seek(fStartPos + fPosition, soBeginning);
  int32_t got = fStream->Read(aBuffer, n);
  if (got > 0) fPosition += got;
  return std::max(got, 0);
}

int64_t TStoredDecompressionStream::Seek(int64_t aOffset, TSeekOrigin aOrigin) {
  int64_t base = aOrigin == soBeginning ? 0 : aOrigin == soCurrent ? fPosition : fSize;
  // Only the start is a limit here. A position behind the end is accepted, and reads from there
  // return 0.
  fPosition = std::max<int64_t>(base + aOffset, 0);
  fStream->Seek(fStartPos + fPosition, soBeginning);
  return fPosition;
}

// --- TZipArchive ------------------------------------------------------------------------

TZipArchive::TZipArchive()
    : fFilesIndex([this](int32_t aIndex, String& outName) { outName = fFiles[static_cast<size_t>(aIndex)]->fFileName; }) {
  // The index works with positions in fFiles and gets the names through the callback, which holds
  // this archive's address. Names are compared without regard to case until SetCaseSensitive
  // changes it.
  fFilesIndex.SetCaseSensitive(false);
}

TZipArchive::~TZipArchive() { Close(); }

std::unique_ptr<TZipArchive> TZipArchive::CreateFromFile(const String& aFileName, TZipMode aMode) {
  auto archive = std::make_unique<TZipArchive>();
  archive->OpenFile(aFileName, aMode);
  return archive;
}

std::unique_ptr<TZipArchive> TZipArchive::CreateFromStream(TStream& aStream, TZipMode aMode) {
  auto archive = std::make_unique<TZipArchive>();
  archive->OpenStream(aStream, aMode);
  return archive;
}

void TZipArchive::OpenStream(TStream& aStream, TZipMode aMode) {
  Close();
  if (aMode == zmRead && aStream.Size() == 0) Fail(u"Stream read error");
  if (aMode != zmRead) Fail(u"Invalid argument");  // this archive has no write side
  fStatus = zsRead;
  fStream = &aStream;
  // Local header offsets are counted from where the stream stood on opening.
  fStartFileData = aStream.Position();
  try {
    LoadCentralDirectory();
  } catch (...) {
    // A directory that fails halfway must not leave a partly filled list, so the archive goes back
    // to closed before the error is passed on.
    Close();
    throw;
  }
  fModified = false;
}

void TZipArchive::OpenFile(const String& aFileName, TZipMode aMode) {
  Close();  // a file that cannot be opened leaves the archive closed too
  if (aMode != zmRead) Fail(u"Invalid argument");
  auto file = std::make_unique<TFileStream>(aFileName, fmOpenRead | fmShareDenyNone);
  OpenStream(*file, aMode);
  // Ownership moves only after OpenStream has succeeded, because its Close resets fFileStream and
  // would destroy the file about to be read. If it raises, the local pointer frees the file.
  fFileStream = std::move(file);
}

void TZipArchive::Close() {
  fStatus = zsClosed;
  // The index is emptied before the list that its callback looks into, and fStream is dropped
  // before the file it may point to.
  fFilesIndex.Clear(true);
  fFiles.clear();
  fDataLimits.clear();
  fStream = nullptr;
  fFileStream.reset();
}

// Looks only for an end record that fits into the file. The directory is not read, so a true
// result does not promise that OpenFile will succeed.
bool TZipArchive::IsValid(const String& aZipFileName) {
  try {
    TFileStream file(aZipFileName, fmOpenRead | fmShareDenyNone);
    TZipEndOfCentralHeader end;
    return FindEndRecord(file, end) >= 0;
  } catch (const EStreamError&) {
    return false;
  }
}

void TZipArchive::LoadCentralDirectory() {
  fFilesIndex.Clear(true);
  fFiles.clear();
  TZipEndOfCentralHeader end;
  int64_t endPosition = FindEndRecord(*fStream, end);
  if (endPosition < 0) FailRead();
  int64_t directoryEnd = endPosition;
  if (end.IsZip64() && endPosition >= kZip64LocatorLength) {
    // The locator stands right before the end record and names the ZIP64 record's place.
    uint8_t locator[kZip64LocatorLength];
    fStream->Seek(endPosition - kZip64LocatorLength, soBeginning);
    ReadExact(*fStream, locator, kZip64LocatorLength);
    TFieldReader r(locator, sizeof locator);
    // Without a locator the plain values stand as they are, so an archive with exactly 65535
    // entries and no ZIP64 record still opens.
    if (r.U32() == kZip64LocatorSignature) {
      r.U32();  // disk of the ZIP64 record
      int64_t recordPosition = Signed(r.U64());
      directoryEnd = endPosition - kZip64LocatorLength;
      // The ZIP64 record must end before the locator. The position is known not to be negative, so
      // this also rejects files too small to hold both.
      if (recordPosition > directoryEnd - kZip64RecordLength) FailRead();
      fStream->Seek(recordPosition, soBeginning);
      if (ReadU32(*fStream) != kZip64EndOfCentralSignature) FailRead();
      end.LoadZip64FromStream(*fStream);
      // The directory must now end before the ZIP64 record, not merely before the plain end
      // record.
      directoryEnd = recordPosition;
    }
  }
  int64_t offset = end.CentralDirOffset, size = end.CentralDirSize;
  auto entries = static_cast<uint32_t>(end.CentralDirEntries);
  // Checked before anything is allocated from these numbers. Comparing size with directoryEnd -
  // offset avoids a sum that could overflow, and the INT32_MAX limit keeps the cast for ReadExact
  // exact. Each entry takes at least 46 bytes, so a directory of 100 bytes can hold no more than
  // 2.
  if (offset < 0 || size < 0 || offset > directoryEnd || size > directoryEnd - offset || size > INT32_MAX ||
      entries > size / kCentralHeaderLength)
    FailRead();
  fEndFileData = offset;

  std::vector<uint8_t> directory(static_cast<size_t>(size));
  fStream->Seek(offset, soBeginning);
  ReadExact(*fStream, directory.data(), static_cast<int32_t>(size));
  TVirtualMemoryStream records;
  records.SetBuffer(directory);
  fFiles.reserve(entries);
  for (uint32_t i = 0; i < entries; ++i) {
    if (ReadU32(records) != kCentralHeaderSignature) Fail(u"Invalid Zip Central Header signature");
    auto header = std::make_unique<TZipHeader>();
    header->LoadCentralHeaderFromStream(records);
    // The header has to be in the list before its position is added, because the index asks for
    // the name by that position.
    fFiles.push_back(std::move(header));
    fFilesIndex.Add(static_cast<int32_t>(i));
  }
  CheckEntryLayout();
}

// Every entry's local header and data must lie in the room between its local header and
// the next one (or the central directory): overlapping entries would let a small file
// stand for any number of copies of the same data.
void TZipArchive::CheckEntryLayout() {
  // Pairs of absolute header position and entry number, since the directory may list entries in
  // another order than their data.
  std::vector<std::pair<int64_t, size_t>> starts;
  starts.reserve(fFiles.size());
  for (size_t i = 0; i < fFiles.size(); ++i) {
    const TZipHeader& h = *fFiles[i];
    // Comparing the offset before adding it rules out an overflow in the sum below.
    if (h.fLocalHeaderOffset > fEndFileData - fStartFileData) FailRead();
    starts.emplace_back(fStartFileData + h.fLocalHeaderOffset, i);
  }
  std::sort(starts.begin(), starts.end());
  fDataLimits.assign(fFiles.size(), 0);
  for (size_t k = 0; k < starts.size(); ++k) {
    auto [start, index] = starts[k];
    int64_t limit = k + 1 < starts.size() ? starts[k + 1].first : fEndFileData;
    // With headers at 0 and 100 and the directory at 300, the first entry may have up to 70
    // compressed bytes and the second up to 170. Two entries with the same offset leave a room of
    // 0 and are refused. Lengths of local names and extra fields are unknown here, so
    // ReadDecompressionStream checks again with them.
    if (limit - start < kLocalHeaderLength || fFiles[index]->fCompressedSize > limit - start - kLocalHeaderLength) {
      if (k + 1 < starts.size()) Fail(u"Overlapping entries in zip file");
      FailRead();
    }
    fDataLimits[index] = limit;
  }
}

void TZipArchive::RequireOpen() const {
  if (fStatus == zsClosed) Fail(u"File must be open");
}

void TZipArchive::RequireReadable() const {
  if (fStatus != zsRead && fStatus != zsReadWrite) Fail(u"File must be open for reading");
}

int32_t TZipArchive::FileCount() const {
  RequireOpen();
  return static_cast<int32_t>(fFiles.size());
}

// Needs no open archive: after Close the list is empty, and so is the result.
std::vector<String> TZipArchive::FileNames() const {
  std::vector<String> names;
  for (const auto& h : fFiles) names.push_back(h->fFileName);
  return names;
}

void TZipArchive::SetCaseSensitive(bool aValue) {
  if (aValue == CaseSensitive()) return;
  // The positions were filed under the old comparison, so the index is emptied before the switch
  // and filled again after it.
  fFilesIndex.Clear(true);
  fFilesIndex.SetCaseSensitive(aValue);
  for (size_t i = 0; i < fFiles.size(); ++i) fFilesIndex.Add(static_cast<int32_t>(i));
}

const TZipHeader& TZipArchive::GetFileInfo(int32_t aIndex) const {
  RequireOpen();
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= fFiles.size()) Fail(u"The specified file was not found");
  return *fFiles[static_cast<size_t>(aIndex)];
}

// A negative result means that there is no such entry. The overloads that answer a bool turn it
// into false, while the others pass it on and raise in ReadDecompressionStream.
int32_t TZipArchive::FindFile(const String& aFileName) {
  if (aFileName.empty()) Fail(u"File name must not be empty");
  if (aFileName.find(u'\\') == String::npos) return fFilesIndex.StringIndexOf(aFileName);
  String name = aFileName;
  std::replace(name.begin(), name.end(), u'\\', u'/');
  return fFilesIndex.StringIndexOf(name);
}

std::unique_ptr<TCustomZipStream> TZipArchive::ReadDecompressionStream(int32_t aIndex, TZipHeaderInfo& outInfo) {
  // Reset before the first check, so a call refused for its index or the archive's state leaves no
  // values from an earlier entry.
  outInfo = TZipHeaderInfo();
  RequireReadable();
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= fFiles.size()) Fail(u"The specified file was not found");
  const TZipHeader& central = *fFiles[static_cast<size_t>(aIndex)];
  int64_t headerPosition = fStartFileData + central.fLocalHeaderOffset;
  fStream->Seek(headerPosition, soBeginning);
  if (ReadU32(*fStream) != kLocalHeaderSignature) Fail(u"Invalid Zip Local Header signature");
  // The local header only tells where the data starts: sizes and method come from the
  // central directory, which may carry ZIP64 values that the local header leaves out.
  TZipHeader local;
  local.LoadLocalHeaderFromStream(*fStream);
  outInfo.FileName = central.fFileName.empty() ? local.fFileName : central.fFileName;
  outInfo.FileComment = central.fFileComment;
  outInfo.CompressedSize = central.fCompressedSize;
  outInfo.UncompressedSize = central.fUncompressedSize;
  outInfo.CompressionMethod = central.fCompressionMethod;

  // The lengths come from the local header because its extra field may differ from the central
  // one. A header at 100 with an 8-byte name and no extra field puts the data at 138; with a limit
  // of 200, at most 62 compressed bytes fit.
  int64_t dataStart = headerPosition + kLocalHeaderLength + local.fLocalNameLength + local.fLocalExtraLength;
  if (outInfo.CompressedSize > fDataLimits[static_cast<size_t>(aIndex)] - dataStart)
    Fail(u"Zip entry " + EntryName(outInfo.FileName) + u" runs into the next entry");
  uint16_t method = outInfo.CompressionMethod;
  if (method != 0 && method != 8)
    Fail(u"Support for compression method not supported: " + AsciiToString(std::to_string(method)));
  if (outInfo.UncompressedSize > kMaxEntrySize)
    Fail(u"Zip entry " + EntryName(outInfo.FileName) + u" is larger than " +
         AsciiToString(std::to_string(kMaxEntrySize)) + u" bytes");
  // Stored data has equal sizes by definition. For deflate, 10 compressed bytes allow a declared
  // size of up to 10 * 1032 + 1024 = 11344. This refuses absurd sizes before a caller allocates a
  // buffer for them.
  if (method == 0 ? outInfo.UncompressedSize != outInfo.CompressedSize
                  : outInfo.UncompressedSize > outInfo.CompressedSize * kMaxDeflateRatio + 1024)
    Fail(u"Zip entry " + EntryName(outInfo.FileName) + u" declares a size its data cannot have");

  std::unique_ptr<TCustomZipStream> data;
  if (method == 0)
    data = std::make_unique<TStoredDecompressionStream>(*fStream, outInfo.UncompressedSize);
  else
    data = std::make_unique<TZDecompressionStream>(*fStream, -15, outInfo.CompressedSize);
  return std::make_unique<TZipEntryStream>(std::move(data), outInfo.UncompressedSize, central.fCRC32, outInfo.FileName);
}

std::unique_ptr<TCustomZipStream> TZipArchive::ReadDecompressionStream(const String& aFileName, TZipHeaderInfo& outInfo) {
  return ReadDecompressionStream(FindFile(aFileName), outInfo);
}

bool TZipArchive::ReadDecompressionStream(int32_t aFileIndex, std::unique_ptr<TCustomZipStream>& outStream,
                                          uint32_t& outStreamSize) {
  // Both results are cleared first, so they are empty on a false answer and after an exception.
  // Only a negative index gives false; one behind the last entry raises.
  outStream.reset();
  outStreamSize = 0;
  if (aFileIndex < 0) return false;
  TZipHeaderInfo info;
  outStream = ReadDecompressionStream(aFileIndex, info);
  outStreamSize = static_cast<uint32_t>(info.UncompressedSize);
  return true;
}

bool TZipArchive::ReadDecompressionStream(const String& aFileName, std::unique_ptr<TCustomZipStream>& outStream,
                                          uint32_t& outStreamSize) {
  return ReadDecompressionStream(FindFile(aFileName), outStream, outStreamSize);
}

void TZipArchive::CopyEntry(TCustomZipStream& aEntry, int64_t aSize, TStream& aTarget) {
  // At least one byte, because the final read needs room for it even when the entry is empty.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::clamp<int64_t>(aSize, 1, kCopyBufferSize)));
  for (int64_t left = aSize; left > 0;) {
    auto n = static_cast<int32_t>(std::min<int64_t>(left, static_cast<int64_t>(buffer.size())));
    // The CRC-32 is checked inside the read that reaches the last byte, so the last block is
    // written only after the check has passed; earlier blocks have been written by then. An entry
    // of 2500000 bytes is copied as 1048576, 1048576 and 402848.
    aEntry.ReadBuffer(buffer.data(), n);
    aTarget.WriteBuffer(buffer.data(), n);
    left -= n;
  }
  aEntry.Read(buffer.data(), 1);  // at the end: checks an empty entry as well
}

bool TZipArchive::ExtractToStream(int32_t aFileIndex, TStream& aStream) {
  std::unique_ptr<TCustomZipStream> entry;
  uint32_t size = 0;
  if (!ReadDecompressionStream(aFileIndex, entry, size)) return false;
  CopyEntry(*entry, size, aStream);
  return true;
}

bool TZipArchive::ExtractToStream(const String& aFileName, TStream& aStream) {
  return ExtractToStream(FindFile(aFileName), aStream);
}

void TZipArchive::ExtractToBuffer(int32_t aIndex, std::vector<uint8_t>& outBuffer) {
  TZipHeaderInfo info;
  auto entry = ReadDecompressionStream(aIndex, info);
  outBuffer.assign(static_cast<size_t>(info.UncompressedSize), 0);
  ReadExact(*entry, outBuffer.data(), static_cast<int32_t>(outBuffer.size()));
  uint8_t probe;
  // Nothing is left to read here; the call makes an empty entry go through its CRC check too,
  // since ReadExact reads nothing for a size of 0.
  entry->Read(&probe, 1);
}

void TZipArchive::ExtractToBuffer(const String& aFileName, std::vector<uint8_t>& outBuffer) {
  ExtractToBuffer(FindFile(aFileName), outBuffer);
}

bool TZipArchive::ExtractToFile(int32_t aFileIndex, const String& aToFileName) {
  std::unique_ptr<TCustomZipStream> entry;
  uint32_t size = 0;
  if (!ReadDecompressionStream(aFileIndex, entry, size)) return false;
  // Created only after the entry has been opened, so an entry that is missing or refused does not
  // touch the target file.
  TFileStream target(aToFileName, fmCreate);
  CopyEntry(*entry, size, target);
  return true;
}

bool TZipArchive::ExtractToFile(const String& aFileName, const String& aToFileName) {
  return ExtractToFile(FindFile(aFileName), aToFileName);
}

void TZipArchive::Extract(int32_t aIndex, const String& aPath, bool aCreateSubdirs) {
  TZipHeaderInfo info;
  auto entry = ReadDecompressionStream(aIndex, info);
  // Entries without content, such as directories, produce no file.
  if (info.UncompressedSize == 0) return;
  String name = info.FileName;
  std::replace(name.begin(), name.end(), u'/', u'\\');
  // A name that is absolute, has a drive or climbs with ".." would land outside aPath.
  if (name.empty() || name.front() == u'\\' || name.find(u':') != String::npos) return;
  for (size_t start = 0; start <= name.size();) {
    size_t end = std::min(name.find(u'\\', start), name.size());
    // Whole components are compared: "a\..\b" is refused at its second component, while "a..b"
    // passes as an ordinary name.
    if (name.compare(start, end - start, u"..") == 0) return;
    start = end + 1;
  }
  // Without subdirectories only the part behind the last backslash is kept, so "docs\a.txt"
  // becomes "a.txt".
  String relative = aCreateSubdirs ? name : name.substr(name.rfind(u'\\') == String::npos ? 0 : name.rfind(u'\\') + 1);
  if (relative.empty() || relative.back() == u'\\') return;  // a directory entry
  String target = aPath.empty() ? relative : aPath + (aPath.back() == u'\\' ? u"" : u"\\") + relative;
  size_t slash = target.rfind(u'\\');
  // With aPath "out" and the entry "docs/a.txt" the target is "out\docs\a.txt", and "out\docs" is
  // created first. For an entry without a folder nothing is created, so aPath must exist already.
  if (aCreateSubdirs && relative.find(u'\\') != String::npos && slash != String::npos)
    ForceDirectories(target.substr(0, slash));
  TFileStream file(target, fmCreate);
  CopyEntry(*entry, info.UncompressedSize, file);
}

void TZipArchive::Extract(const String& aFileName, const String& aPath, bool aCreateSubdirs) {
  Extract(FindFile(aFileName), aPath, aCreateSubdirs);
}

void TZipArchive::ExtractAll(const String& aPath) {
  RequireReadable();
  // Entries whose names Extract refuses are passed over silently, whereas an exception from one
  // entry ends the loop and leaves the files written so far.
  for (int32_t i = 0; i < FileCount(); ++i) Extract(i, aPath, true);
}
