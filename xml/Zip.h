#pragma once
// ZIP archive reader: opens an archive that lies in a seekable stream or a file, loads
// the central directory (ZIP64 included) and hands out entries' uncompressed bytes.
// Stored (0) and deflated (8) entries are read; single-disk archives only.
//
// Nothing the archive says is trusted: sizes and offsets are checked against the file,
// entries may not overlap, an entry stream yields exactly the declared size (never more,
// never reading past the compressed size) and its CRC-32 is checked at the end.
#include <cstdint>
#include <memory>
#include <vector>

#include "HashedStrings.h"
#include "ZLibEx.h"
#include "rtl/Exception.h"
#include "rtl/FileStream.h"
#include "rtl/RtlString.h"
#include "rtl/Stream.h"

class EZipException : public Exception { using Exception::Exception; };

enum TZipMode : uint8_t { zmRead = 0, zmReadWrite = 1, zmWrite = 2 };
enum TZipStatus : uint8_t { zsClosed = 0, zsRead = 1, zsReadWrite = 2, zsWrite = 3 };

class TZipHeader {
 public:
  // The stream stands just behind the record's signature.
  void LoadCentralHeaderFromStream(TStream& aStream);
  void LoadLocalHeaderFromStream(TStream& aStream);
  void ReadExtraField();  // takes the ZIP64 values from the extra field

  uint16_t Flag() const { return fFlag; }
  uint16_t CompressionMethod() const { return fCompressionMethod; }
  uint32_t ModifiedDosDateTime() const { return fModifiedDateTime; }  // time low word, date high word
  double ModifiedDateTime() const;  // days since 1899-12-30; 0 for an impossible MS-DOS value
  uint32_t CRC32() const { return fCRC32; }
  int64_t CompressedSize() const { return fCompressedSize; }
  int64_t UncompressedSize() const { return fUncompressedSize; }
  int64_t LocalHeaderOffset() const { return fLocalHeaderOffset; }
  uint32_t DiskNumberStart() const { return fDiskNumberStart; }
  const String& FileName() const { return fFileName; }
  const String& FileComment() const { return fFileComment; }
  const std::vector<uint8_t>& ExtraField() const { return fExtraField; }
  bool CRCAndSizeAfterData() const { return (fFlag & 0x0008) != 0; }
  bool UTF8Support() const { return (fFlag & 0x0800) != 0; }

 private:
  friend class TZipArchive;

  uint16_t fMadeByVersion = 0;
  uint16_t fRequiredVersion = 0;
  uint16_t fFlag = 0;
  uint16_t fCompressionMethod = 0;
  uint32_t fModifiedDateTime = 0;
  uint32_t fCRC32 = 0;
  int64_t fCompressedSize = 0;
  int64_t fUncompressedSize = 0;
  uint32_t fDiskNumberStart = 0;
  uint16_t fInternalAttributes = 0;
  uint32_t fExternalAttributes = 0;
  int64_t fLocalHeaderOffset = 0;
  String fFileName;
  String fFileComment;
  std::vector<uint8_t> fExtraField;
  uint16_t fLocalNameLength = 0;  // name and extra field lengths of a local header
  uint16_t fLocalExtraLength = 0;
};

class TZipEndOfCentralHeader {
 public:
  void LoadFromStream(TStream& aStream);        // behind the signature
  bool IsZip64() const;                          // some field holds its ZIP64 marker
  void LoadZip64FromStream(TStream& aStream);   // behind the ZIP64 record's signature

  uint32_t DiskNumber = 0;
  uint32_t CentralDirStartDisk = 0;
  int64_t NumEntriesThisDisk = 0;
  int64_t CentralDirEntries = 0;
  int64_t CentralDirSize = 0;
  int64_t CentralDirOffset = 0;
  String Comment;
  uint16_t CommentLength = 0;
};

struct TZipHeaderInfo {
  int64_t CompressedSize = 0;
  int64_t UncompressedSize = 0;
  String FileName;
  String FileComment;
  uint16_t CompressionMethod = 0;
};

// A stored entry's bytes, passed through from the archive stream; reading stops at the size.
class TStoredDecompressionStream : public TCustomZipStream {
 public:
  TStoredDecompressionStream(TStream& aStream, int64_t aDecompressedSize);
  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  int64_t Size() override { return fSize; }
  uint32_t TotalIn() override { return static_cast<uint32_t>(fSize); }
  uint32_t TotalOut() override { return static_cast<uint32_t>(fSize); }
  void Close() override {}

 private:
  TStream* fStream;
  int64_t fStartPos;
  int64_t fSize;
  int64_t fPosition = 0;
};

class TZipArchive {
 public:
  // Entries larger than this are refused rather than inflated or allocated.
  static constexpr int64_t kMaxEntrySize = int64_t(512) << 20;

  TZipArchive();
  ~TZipArchive();
  TZipArchive(const TZipArchive&) = delete;
  TZipArchive& operator=(const TZipArchive&) = delete;
  static std::unique_ptr<TZipArchive> CreateFromFile(const String& aFileName, TZipMode aMode);
  static std::unique_ptr<TZipArchive> CreateFromStream(TStream& aStream, TZipMode aMode);

  // The caller keeps owning aStream; it must outlive the archive and its entry streams.
  // Only zmRead is provided: the other modes raise "Invalid argument".
  void OpenStream(TStream& aStream, TZipMode aMode);
  void OpenFile(const String& aFileName, TZipMode aMode);  // read-only, sharing open to all
  void Close();
  // Whether the file holds an end-of-central-directory record.
  static bool IsValid(const String& aZipFileName);

  TZipStatus Status() const { return fStatus; }
  int32_t FileCount() const;
  std::vector<String> FileNames() const;
  const String& Comment() const { return fComment; }  // the write side's comment: empty after reading
  bool UTF8Support() const { return fUTF8Support; }
  bool Modified() const { return fModified; }
  bool CaseSensitive() const { return fFilesIndex.CaseSensitive(); }
  void SetCaseSensitive(bool aValue);

  const TZipHeader& GetFileInfo(int32_t aIndex) const;
  const String& GetFileName(int32_t aIndex) const { return GetFileInfo(aIndex).FileName(); }
  const String& GetFileComment(int32_t aIndex) const { return GetFileInfo(aIndex).FileComment(); }
  int32_t FindFile(const String& aFileName);  // -1 when absent

  // The entry's uncompressed bytes as a stream that the caller owns; its size is the
  // declared size. Raises for a missing entry.
  std::unique_ptr<TCustomZipStream> ReadDecompressionStream(int32_t aIndex, TZipHeaderInfo& outInfo);
  std::unique_ptr<TCustomZipStream> ReadDecompressionStream(const String& aFileName, TZipHeaderInfo& outInfo);
  // False (and no stream) for a missing entry; the stream stands at 0.
  bool ReadDecompressionStream(int32_t aFileIndex, std::unique_ptr<TCustomZipStream>& outStream, uint32_t& outStreamSize);
  bool ReadDecompressionStream(const String& aFileName, std::unique_ptr<TCustomZipStream>& outStream, uint32_t& outStreamSize);

  bool ExtractToStream(int32_t aFileIndex, TStream& aStream);
  bool ExtractToStream(const String& aFileName, TStream& aStream);
  void ExtractToBuffer(int32_t aIndex, std::vector<uint8_t>& outBuffer);
  void ExtractToBuffer(const String& aFileName, std::vector<uint8_t>& outBuffer);
  // The target is created only once the entry is known to exist; False when it does not.
  bool ExtractToFile(int32_t aFileIndex, const String& aToFileName);
  bool ExtractToFile(const String& aFileName, const String& aToFileName);
  // Writes the entry below aPath; names that would leave aPath are skipped.
  void Extract(int32_t aIndex, const String& aPath, bool aCreateSubdirs);
  void Extract(const String& aFileName, const String& aPath, bool aCreateSubdirs);
  void ExtractAll(const String& aPath);

 private:
  void LoadCentralDirectory();
  void CheckEntryLayout();
  void RequireOpen() const;
  void RequireReadable() const;
  void CopyEntry(TCustomZipStream& aEntry, int64_t aSize, TStream& aTarget);

  TZipStatus fStatus = zsClosed;
  TStream* fStream = nullptr;
  std::unique_ptr<TFileStream> fFileStream;
  int64_t fStartFileData = 0;
  int64_t fEndFileData = 0;
  std::vector<std::unique_ptr<TZipHeader>> fFiles;
  std::vector<int64_t> fDataLimits;  // per entry: where the next entry or the directory begins
  TVirtualHashedStrings fFilesIndex;
  String fComment;
  bool fUTF8Support = true;
  bool fModified = false;
};
