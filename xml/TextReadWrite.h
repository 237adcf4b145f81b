#pragma once
// TTextReader turns a byte stream into UTF-16 characters for the XML tokenizer: it detects
// a byte-order mark, decodes block by block, counts lines and positions for messages, lets
// the caller take back one character, and builds the parse errors the tokenizer reports.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "rtl/RtlString.h"
#include "rtl/Stream.h"

class TBufferedReadStream;

enum TTextReaderErrorHandling : uint8_t { ehSilent = 0, ehRaiseAndEat = 1, ehRaise = 2 };

class TTextParseError;

// A malformed text: where it was found and why, with a stub of the source around it.
class ETextReaderException : public Exception {
 public:
  static constexpr int32_t kErrorCode = 0;
  explicit ETextReaderException(const TTextParseError& aError);
  const String& URL() const { return fURL; }
  const String& Reason() const { return fReason; }
  int64_t FilePos() const { return fFilePos; }
  int64_t LinePos() const { return fLinePos; }
  int64_t Line() const { return fLine; }
  const String& SrcText() const { return fSrcText; }
  int32_t SrcTextPos() const { return fSrcTextPos; }
  int32_t ErrorCode() const { return GetErrorCode(); }
  virtual int32_t GetErrorCode() const { return kErrorCode; }

 private:
  String fURL, fReason;
  int64_t fFilePos, fLinePos, fLine;
  String fSrcText;
  int32_t fSrcTextPos;
};

// The reader misused by its caller.
class ETextReader : public Exception { using Exception::Exception; };

// The exception class that a parse error raises: its error code and how to throw it.
struct TTextReaderExceptionClass {
  int32_t ErrorCode;
  void (*Raise)(const TTextParseError& aError);  // throws
};

template <class E>
const TTextReaderExceptionClass& ExceptionClassOf() {
  static const TTextReaderExceptionClass cls{E::kErrorCode, [](const TTextParseError& aError) { throw E(aError); }};
  return cls;
}

class TTextParseError {
 public:
  virtual ~TTextParseError() = default;
  virtual const TTextReaderExceptionClass& GetExceptionClass() const = 0;

  const String& URL() const { return fURL; }
  const String& Reason() const { return fReason; }
  const String& SrcText() const { return fSrcText; }
  int32_t SrcTextPos() const { return fSrcTextPos; }
  int64_t Line() const { return fLine; }
  int64_t LinePos() const { return fLinePos; }
  int64_t FilePos() const { return fFilePos; }
  int32_t ErrorCode() const { return GetExceptionClass().ErrorCode; }

 private:
  friend class TTextReader;
  String fURL, fReason, fSrcText;
  int32_t fSrcTextPos = 0;
  int64_t fLine = 0, fLinePos = 0, fFilePos = 0;
};

using ITextParseError = std::shared_ptr<const TTextParseError>;

class TTextReader {
 public:
  explicit TTextReader(int32_t aBufferSize);
  TTextReader(TStream& aStream, const TEncoding* aDefaultEncoding, int32_t aBufferSize);
  ~TTextReader();
  TTextReader(const TTextReader&) = delete;
  TTextReader& operator=(const TTextReader&) = delete;

  // A null default encoding means the system's ANSI code page. Memory and file streams are
  // read directly; any other stream goes through a buffered stream owned by the reader.
  // The stream is not owned and must outlive the reading.
  void InitStream(TStream& aStream, const TEncoding* aDefaultEncoding);
  void InitFile(const String& aFileName, const TEncoding* aDefaultEncoding);
  void InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aDefaultEncoding);
  void InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aDefaultEncoding);
  void InitString(const String& aString);            // UTF-16 little-endian
  void InitString_UTF8(const std::string& aString);  // UTF-8

  // The next character; False (and 0) at the end of the data.
  bool ReadNextChar(char16_t& outChar) {
    if (!fReadFromUndo && fTempStringPosition < fTempString.size()) {
      outChar = fTempString[fTempStringPosition++];
      Count(outChar);
      return true;
    }
    return ReadNextCharSlow(outChar);
  }
  // Takes back the last character read; the next read answers it again.
  void UndoRead() {
    if (fReadFromUndo) RaiseDoubleUndo();
    if (fEOF || fTempStringPosition == 0) return;
    fReadFromUndo = true;
    --fTempStringPosition;
    --fLinePosition;
    --fFilePosition;
  }
  String ReadString(int32_t aMaxChars, bool aBreakAtNewLine, bool aMoveCaretAfterNewLine);
  String ReadString(bool aBreakAtNewLine, bool aMoveCaretAfterNewLine) { return ReadString(INT32_MAX, aBreakAtNewLine, aMoveCaretAfterNewLine); }
  // The last characters before the read position, from the current block only.
  String ReadPreviousString(int32_t aMaxChars, bool aBreakAtNewLine);

  // Bulk access for scanners: the characters that lie ready from the read position on
  // (the next block is decoded when this one is used up); empty at the end of the data.
  std::u16string_view PeekChars() {
    if (fTempStringPosition < fTempString.size())
      return std::u16string_view(fTempString.data() + fTempStringPosition, fTempString.size() - fTempStringPosition);
    return PeekNextBlock();
  }
  // Consumes the first aCount characters of PeekChars, none of which is CR or LF.
  void SkipChars(size_t aCount) {
    if (aCount == 0) return;
    fTempStringPosition += aCount;
    fLinePosition += static_cast<int64_t>(aCount);
    fFilePosition += static_cast<int64_t>(aCount);
    fPreviousChar = fTempString[fTempStringPosition - 1];
    fReadFromUndo = false;
  }

  // Decodes again from the first character with another encoding (counters are kept).
  void SetEncoding(const TEncoding& aEncoding);  // the caller keeps it alive
  void SetEncoding(TEncodingPtr aEncoding);      // held by the reader from now on
  const TEncoding* Encoding() const { return fEncoding; }
  bool OwnsEncoding() const { return fOwnedEncoding && !TEncoding::IsStandardEncoding(fOwnedEncoding.get()); }

  void BlockFlushTempBuffer();
  void UnblockFlushTempBuffer();
  void ReleaseDocument();

  // Records the error, then raises or not as ErrorHandling says.
  template <class TError>
  void RaiseException(std::u16string_view aReason) { RaiseError(std::make_shared<TError>(), aReason); }
  template <class TError>
  void RaiseExceptionFmt(std::u16string_view aReason, std::initializer_list<TVarRec> aArgs) {
    RaiseError(std::make_shared<TError>(), Format(aReason, aArgs));
  }

  const String& URL() const { return fURL; }
  void SetURL(const String& aURL) { fURL = aURL; }
  bool BOMFound() const { return fBOMFound; }
  bool Eof() const { return fEOF; }
  int64_t ApproxStreamPosition() const { return fStreamPosition + fTempStringPosition + 1 - fStreamStartPosition; }
  int64_t FilePosition() const { return fFilePosition; }
  int64_t LinePosition() const { return fLinePosition; }
  int64_t Line() const { return fLine; }
  int32_t TempStringPosition() const { return static_cast<int32_t>(fTempStringPosition) + 1; }
  int64_t StreamPosition() const { return fStreamPosition; }
  int64_t StreamSize() const { return fStreamSize; }
  const ITextParseError& ParseError() const { return fParseError; }
  TTextReaderErrorHandling ErrorHandling() const { return fErrorHandling; }
  void SetErrorHandling(TTextReaderErrorHandling aValue) { fErrorHandling = aValue; }

 private:
  void Count(char16_t aChar) {
    if (aChar == u'\n') {
      if (fPreviousChar != u'\r') ++fLine;
      fLinePosition = 0;
    } else if (aChar == u'\r') {
      ++fLine;
      fLinePosition = 0;
    } else {
      ++fLinePosition;
    }
    ++fFilePosition;
    fPreviousChar = aChar;
  }
  bool ReadNextCharSlow(char16_t& outChar);
  std::u16string_view PeekNextBlock();
  [[noreturn]] static void RaiseDoubleUndo();
  bool DecodeNextBlock();
  size_t DecodeUtf8(const uint8_t* aBytes, size_t aCount, bool aLast);
  void Initialize(TStream* aStream, std::unique_ptr<TStream> aOwnedStream, const TEncoding* aDefaultEncoding);
  void ChangeEncoding(const TEncoding* aEncoding, TEncodingPtr aOwned);
  void RaiseError(std::shared_ptr<TTextParseError> aError, std::u16string_view aReason);

  String fURL;
  String fTempString;              // the current decoded block
  size_t fTempStringPosition = 0;  // index of the next character in it
  int32_t fBufferSize;
  TStream* fStream = nullptr;
  std::unique_ptr<TStream> fOwnedStream;   // the stream when owned (buffered or made here)
  TBufferedReadStream* fBufferedStream = nullptr;  // fStream when it is the buffered one
  std::vector<uint8_t> fBytes;  // bytes to decode: a sequence cut off by the last block, then the next block
  int64_t fStreamSize = 0;
  int64_t fStreamPosition = 0;       // byte position of the next block
  int64_t fStreamStartPosition = 0;  // byte position of the first character (behind a mark)
  int64_t fFilePosition = 0;
  int64_t fLinePosition = 0;
  int64_t fLine = 1;
  const TEncoding* fEncoding = nullptr;
  TEncodingPtr fOwnedEncoding;  // fEncoding when the reader holds it
  bool fBOMFound = false;
  bool fEOF = true;
  char16_t fPreviousChar = 0;
  bool fReadFromUndo = false;
  TTextReaderErrorHandling fErrorHandling = ehRaiseAndEat;
  ITextParseError fParseError;
};
