// Opens an archive from the input and reads every entry to its end. Every failure must
// be one of the reader's exceptions.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "WideSupp.h"
#include "Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TVirtualMemoryStream stream;
  stream.SetPointer(aData, static_cast<int64_t>(aSize));
  try {
    TZipArchive archive;
    archive.OpenStream(stream, zmRead);
    for (int32_t i = 0; i < archive.FileCount(); ++i) {
      try {
        TZipHeaderInfo info;
        auto entry = archive.ReadDecompressionStream(i, info);
        std::vector<uint8_t> chunk(4096);
        while (entry->Read(chunk.data(), static_cast<int32_t>(chunk.size())) > 0) {}
      } catch (const Exception&) {
      }
    }
    archive.FindFile(u"xl/workbook.xml");
  } catch (const Exception&) {
  }
  return 0;
}
