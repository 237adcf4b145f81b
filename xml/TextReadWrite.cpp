/*
 * Turns a byte source into blocks of UTF-16 text and hands them out by character, string or view.
 * The Init methods end in Initialize, which attaches the stream, picks an encoding and resets the
 * counters. Reads then drain fTempString, and DecodeNextBlock replaces it once it is used up,
 * carrying undecoded tail bytes over in fBytes. Because a new block discards the old one, taking
 * back a character and looking at previous text work only within the current block.
 */
#include "TextReadWrite.h"

#include <algorithm>
#include <cstring>

#include "BufferedStreams.h"
#include "rtl/FileStream.h"
#include "WideSupp.h"
#include "XmlReaderTexts.h"

namespace {

String ExceptionMessage(const TTextParseError& aError) {
  String message = aError.Reason() + u"\r\n\r\n" + sTextReaderReadingAt;
  if (!aError.URL().empty()) message += u"\r\n" + Format(sTextReaderURL, {aError.URL()});
  message += u"\r\n" + Format(sTextReaderPosition, {aError.Line(), aError.LinePos(), aError.SrcTextPos(), aError.SrcText()});
  return message;
}

struct TByteOrderMark {
  uint8_t Bytes[3];
  size_t Length;
  const TEncoding& (*Encoding)();
};

// The first match wins. Length limits the comparison, so the third byte of the two-byte marks is
// mere padding.
const TByteOrderMark cByteOrderMarks[] = {
    {{0xEF, 0xBB, 0xBF}, 3, &TEncoding::UTF8},
    {{0xFF, 0xFE, 0}, 2, &TEncoding::Unicode},
    {{0xFE, 0xFF, 0}, 2, &TEncoding::BigEndianUnicode},
};

}  // namespace

ETextReaderException::ETextReaderException(const TTextParseError& aError)
    : Exception(ExceptionMessage(aError)),
      fURL(aError.URL()),
      fReason(aError.Reason()),
      fFilePos(aError.FilePos()),
      fLinePos(aError.LinePos()),
      fLine(aError.Line()),
      fSrcText(aError.SrcText()),
      fSrcTextPos(aError.SrcTextPos()) {}

// At least 1: with a size of 0 and nothing carried over, DecodeNextBlock would read 0 bytes per
// pass and loop forever.
TTextReader::TTextReader(int32_t aBufferSize) : fBufferSize(std::max<int32_t>(aBufferSize, 1)) {}

TTextReader::TTextReader(TStream& aStream, const TEncoding* aDefaultEncoding, int32_t aBufferSize)
    : TTextReader(aBufferSize) {
  InitStream(aStream, aDefaultEncoding);
}

TTextReader::~TTextReader() = default;

void TTextReader::InitStream(TStream& aStream, const TEncoding* aDefaultEncoding) {
  bool direct = dynamic_cast<TMemoryStream*>(&aStream) || dynamic_cast<TVirtualMemoryStream*>(&aStream) ||
                dynamic_cast<TFileStream*>(&aStream);
  if (direct) {
    Initialize(&aStream, nullptr, aDefaultEncoding);
  } else {
    auto buffered = std::make_unique<TBufferedReadStream>(&aStream, false, fBufferSize);
    // Fetched before the move, because the order in which call arguments are evaluated is not
    // fixed.
    TStream* stream = buffered.get();
    Initialize(stream, std::move(buffered), aDefaultEncoding);
  }
}

void TTextReader::InitFile(const String& aFileName, const TEncoding* aDefaultEncoding) {
  auto file = std::make_unique<TFileStream>(aFileName, fmOpenRead | fmShareDenyNone);
  TStream* stream = file.get();
  Initialize(stream, std::move(file), aDefaultEncoding);
  // Must follow Initialize, which clears fURL.
  fURL = aFileName;
}

void TTextReader::InitBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aDefaultEncoding) {
  InitBuffer(aBuffer.data(), static_cast<int32_t>(aBuffer.size()), aDefaultEncoding);
}

void TTextReader::InitBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aDefaultEncoding) {
  auto copy = std::make_unique<TMemoryStream>();
  copy->WriteBuffer(aBuffer, std::max<int32_t>(aBufferLength, 0));
  // Initialize takes the current position as the start of the text, and writing has left it at the
  // end.
  copy->SetPosition(0);
  TStream* stream = copy.get();
  Initialize(stream, std::move(copy), aDefaultEncoding);
}

void TTextReader::InitString(const String& aString) {
  InitBuffer(aString.data(), static_cast<int32_t>(aString.size() * 2), &TEncoding::Unicode());
  // Initialize lets a byte-order mark override the default. A string starting with U+FFFE is
  // stored as FE FF and would select big-endian; this call switches back. Normally the encoding
  // already matches and nothing happens.
  SetEncoding(TEncoding::Unicode());
}

void TTextReader::InitString_UTF8(const std::string& aString) {
  InitBuffer(aString.data(), static_cast<int32_t>(aString.size()), &TEncoding::UTF8());
  SetEncoding(TEncoding::UTF8());
}

void TTextReader::Initialize(TStream* aStream, std::unique_ptr<TStream> aOwnedStream, const TEncoding* aDefaultEncoding) {
  ReleaseDocument();
  fEOF = false;
  fStream = aStream;
  fOwnedStream = std::move(aOwnedStream);
  fBufferedStream = dynamic_cast<TBufferedReadStream*>(aStream);
  fStreamPosition = fStream->Position();
  // The text starts where the stream stands now, not at byte 0, so a caller may position the
  // stream first.
  fStreamStartPosition = fStreamPosition;
  fStreamSize = fStream->Size();
  fParseError.reset();

  BlockFlushTempBuffer();
  const TEncoding* encoding = aDefaultEncoding ? aDefaultEncoding : &TEncoding::ANSI();
  size_t markLength = 0;
  if (fStreamSize - fStreamPosition >= 2) {
    uint8_t head[4] = {};
    auto count = static_cast<int32_t>(std::min<int64_t>(4, fStreamSize - fStreamPosition));
    fStream->ReadBuffer(head, count);
    for (const auto& mark : cByteOrderMarks) {
      if (static_cast<size_t>(count) >= mark.Length && std::memcmp(head, mark.Bytes, mark.Length) == 0) {
        encoding = &mark.Encoding();
        markLength = mark.Length;
        break;
      }
    }
    // Undoes the read-ahead: from position 0, a UTF-8 mark means 4 bytes read, then a seek to 3.
    // Without a mark it returns to the start.
    fStream->Seek(fStreamPosition + static_cast<int64_t>(markLength), soBeginning);
  }
  fBOMFound = markLength > 0;
  fStreamStartPosition += static_cast<int64_t>(markLength);
  fStreamPosition = fStreamStartPosition;
  ChangeEncoding(encoding, nullptr);
  UnblockFlushTempBuffer();

  fTempString.clear();
  fTempStringPosition = 0;
  fBytes.clear();
  fReadFromUndo = false;
  fPreviousChar = 0;
  fFilePosition = 0;
  fLinePosition = 0;
  fLine = 1;
  fURL.clear();
}

void TTextReader::ChangeEncoding(const TEncoding* aEncoding, TEncodingPtr aOwned) {
  fEncoding = aEncoding;
  fOwnedEncoding = std::move(aOwned);  // frees an encoding held before
}

void TTextReader::SetEncoding(const TEncoding& aEncoding) {
  // Compared by address. Setting the encoding already in use does not restart the reading.
  if (&aEncoding == fEncoding) return;
  ChangeEncoding(&aEncoding, nullptr);
  if (fStream) {
    fStream->Seek(fStreamStartPosition, soBeginning);
    fStreamPosition = fStreamStartPosition;
  }
  fTempString.clear();
  fTempStringPosition = 0;
  fBytes.clear();
  fReadFromUndo = false;
}

void TTextReader::SetEncoding(TEncodingPtr aEncoding) {
  if (!aEncoding || aEncoding.get() == fEncoding) return;
  const TEncoding* encoding = aEncoding.get();
  SetEncoding(*encoding);
  // Ownership is taken last, since the call above resets fOwnedEncoding and would destroy an
  // encoding stored there earlier.
  fOwnedEncoding = std::move(aEncoding);
}

void TTextReader::BlockFlushTempBuffer() {
  if (fBufferedStream) fBufferedStream->BlockFlushTempBuffer();
}

void TTextReader::UnblockFlushTempBuffer() {
  if (fBufferedStream) fBufferedStream->UnblockFlushTempBuffer();
}

// Characters already decoded stay in fTempString and can still be read; after them DecodeNextBlock
// finds no stream and reports the end.
void TTextReader::ReleaseDocument() {
  fStream = nullptr;
  fBufferedStream = nullptr;
  fOwnedStream.reset();
}

bool TTextReader::DecodeNextBlock() {
  fTempString.clear();
  fTempStringPosition = 0;
  // Loops because a block may yield no character. With a buffer size of 1, the UTF-8 bytes C3 A9
  // take two passes: C3 is carried over, then decoded together with A9.
  while (fStream) {
    int64_t left = fStreamSize - fStreamPosition;
    if (left <= 0) {
      if (fBytes.empty()) return false;
      fEncoding->Decode(fBytes.data(), fBytes.size(), fTempString, true);  // a cut sequence at the very end
      fBytes.clear();
      return !fTempString.empty();
    }
    size_t carried = fBytes.size();
    // An encoding may leave a long run undecoded (an unfinished UTF-7 base64 run): reading
    // at least as much again as is carried keeps the bytes decoded over and over in
    // proportion to the run, not to its square.
    int64_t want = std::max<int64_t>(fBufferSize, static_cast<int64_t>(carried));
    // With a buffer of 4096 and nothing decodable yet, the reads are 4096, 4096, 8192, then 16384
    // bytes, limited by what is left.
    auto count = static_cast<int32_t>(std::min<int64_t>({want, left, INT32_MAX / 2}));
    fBytes.resize(carried + static_cast<size_t>(count));
    fStream->ReadBuffer(fBytes.data() + carried, count);
    fStreamPosition += count;
    bool last = fStreamPosition >= fStreamSize;
    size_t used = fEncoding->CodePage() == 65001 ? DecodeUtf8(fBytes.data(), fBytes.size(), last)
                                                 : fEncoding->Decode(fBytes.data(), fBytes.size(), fTempString, last);
    fBytes.erase(fBytes.begin(), fBytes.begin() + static_cast<std::ptrdiff_t>(used));
    if (!fTempString.empty()) return true;
  }
  return false;
}

// Returns the number of bytes consumed; the caller keeps the rest. For 41 C3 A9 42 E2 82 in a
// block that is not the last, A, é and B are produced, 4 is returned and E2 82 waits for the next
// block.
size_t TTextReader::DecodeUtf8(const uint8_t* aBytes, size_t aCount, bool aLast) {
  // Runs of 7-bit bytes are widened here; the bytes between them (which no multi-byte
  // sequence ever spans) go to the encoding, and only the last run can be cut off.
  size_t at = 0;
  while (at < aCount) {
    size_t end = at;
    while (end < aCount && aBytes[end] < 0x80) ++end;
    size_t old = fTempString.size();
    fTempString.resize(old + (end - at));
    std::copy(aBytes + at, aBytes + end, fTempString.begin() + static_cast<std::ptrdiff_t>(old));
    at = end;
    while (end < aCount && aBytes[end] >= 0x80) ++end;
    if (end == at) break;
    // A 7-bit byte after the run proves that no continuation will come, so the run is decoded as
    // final even in mid-stream.
    size_t used = fEncoding->Decode(aBytes + at, end - at, fTempString, aLast || end < aCount);
    at += used;
    if (at < end) break;  // a sequence cut off by the block's end
  }
  return at;
}

bool TTextReader::ReadNextCharSlow(char16_t& outChar) {
  // The character was counted when first read, so only the two positions UndoRead lowered are
  // restored. Going through Count again would count a line break twice.
  if (fReadFromUndo) {
    fReadFromUndo = false;
    outChar = fTempString[fTempStringPosition++];
    ++fLinePosition;
    ++fFilePosition;
    return true;
  }
  if (fEOF || !DecodeNextBlock()) {
    fEOF = true;
    outChar = 0;
    ReleaseDocument();
    return false;
  }
  outChar = fTempString[fTempStringPosition++];
  Count(outChar);
  return true;
}

void TTextReader::RaiseDoubleUndo() { throw ETextReader(String(sTextReaderDoubleUndo)); }

// Does not set fEOF at the end of the data; only a failed ReadNextChar does.
std::u16string_view TTextReader::PeekNextBlock() {
  if (fEOF || !DecodeNextBlock()) return {};
  return fTempString;
}

String TTextReader::ReadString(int32_t aMaxChars, bool aBreakAtNewLine, bool aMoveCaretAfterNewLine) {
  String result;
  if (aMaxChars <= 0) return result;
  // Capped because the overload without a limit passes INT32_MAX.
  result.reserve(static_cast<size_t>(std::min(aMaxChars, 8192)));
  char16_t c;
  // The length is tested before reading, so no character is consumed beyond the limit.
  while (result.size() < static_cast<size_t>(aMaxChars) && ReadNextChar(c)) {
    if (aBreakAtNewLine && (c == u'\r' || c == u'\n')) {
      if (!aMoveCaretAfterNewLine) {
        UndoRead();
      } else if (c == u'\r' && ReadNextChar(c) && c != u'\n') {
        // CR LF counts as one break, so after a CR any other character is given back. Both
        // "ab\r\ncd" and "ab\rcd" answer "ab" and leave c as the next character.
        UndoRead();
      }
      break;
    }
    result.push_back(c);
  }
  return result;
}

String TTextReader::ReadPreviousString(int32_t aMaxChars, bool aBreakAtNewLine) {
  // Negative requests become 0, and the count cannot reach back before the block's start.
  size_t count = std::min<size_t>(static_cast<size_t>(std::max(aMaxChars, 0)), fTempStringPosition);
  String result = fTempString.substr(fTempStringPosition - count, count);
  if (aBreakAtNewLine) {
    // Keeps only the current line: after reading "<a>\n<b" the result is "<b".
    size_t lineBreak = result.find_last_of(u"\r\n");
    if (lineBreak != String::npos) result.erase(0, lineBreak + 1);
  }
  return result;
}

void TTextReader::RaiseError(std::shared_ptr<TTextParseError> aError, std::u16string_view aReason) {
  aError->fURL = fURL;
  aError->fReason = String(aReason);
  aError->fLine = fLine;
  aError->fLinePos = fLinePosition;
  aError->fFilePos = fFilePosition;
  // The order matters: ReadString below moves the counters and may replace the block, so positions
  // and preceding text are captured first. SrcTextPos is the length before the following text is
  // appended: "<b" plus "=1>" gives 2.
  aError->fSrcText = ReadPreviousString(30, true);
  aError->fSrcTextPos = static_cast<int32_t>(aError->fSrcText.size());
  aError->fSrcText += ReadString(10, true, false);
  // Stored before raising, so ParseError answers in every mode. Unless the mode is ehRaise,
  // control returns to the caller, which must cope with continuing.
  fParseError = aError;
  // ehRaiseAndEat raises and catches at once: only the recorded error remains.
  if (fErrorHandling == ehRaise) aError->GetExceptionClass().Raise(*aError);
}
