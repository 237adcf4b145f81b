// Tokenizes the input to the end under strict and lenient settings, once from memory and
// once through the buffered path that forward-only sources (ZIP entries) take.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "WideSupp.h"
#include "XmlReadWrite.h"

namespace {

// A source that is neither a memory nor a file stream, answering in small pieces.
class TPieceStream : public TStream {
 public:
  TPieceStream(const uint8_t* aData, size_t aSize) : fData(aData), fSize(static_cast<int64_t>(aSize)) {}
  int32_t Read(void* aBuffer, int32_t aCount) override {
    int64_t n = std::min<int64_t>({aCount, 1000, fSize - fPosition});
    if (n <= 0) return 0;
    std::memcpy(aBuffer, fData + fPosition, static_cast<size_t>(n));
    fPosition += n;
    return static_cast<int32_t>(n);
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override {
    fPosition = aOrigin == soBeginning ? aOffset : aOrigin == soCurrent ? fPosition + aOffset : fSize + aOffset;
    return fPosition;
  }

 private:
  const uint8_t* fData;
  int64_t fSize;
  int64_t fPosition = 0;
};

void Tokenize(TXMLReader& aReader) {
  PXMLReaderToken token;
  size_t guard = 0;
  while (aReader.ReadNextToken(token)) {
    if (++guard > 100000000) __builtin_trap();  // a token loop that never ends
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  for (int mode = 0; mode < 4; ++mode) {
    TXMLReader reader;
    TXMLReaderSettings& settings = reader.ReaderSettings();
    settings.SetStrictXML(mode % 2 == 0);
    settings.SetExpandEntities(mode < 2);
    settings.SetBreakReading(mode < 2 ? brAfterDocumentElement : brNone);
    settings.SetLineBreak(mode < 2 ? lbCRLF : lbDoNotProcess);
    if (mode < 2) {
      TVirtualMemoryStream memory;
      memory.SetPointer(aData, static_cast<int64_t>(aSize));
      reader.InitStream(memory, nullptr);
      Tokenize(reader);
    } else {
      TPieceStream pieces(aData, aSize);
      reader.InitStream(pieces, nullptr);
      Tokenize(reader);
    }
  }
  return 0;
}
