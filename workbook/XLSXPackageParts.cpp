#include "XLSXPackageParts.h"

#include <memory>

#include "ExportExceptions.h"
#include "Zip.h"

namespace {
// A document costs many times its part's size, and the parts read into documents
// (relationships, workbook, theme, styles) are small in every real workbook. Within the
// size, a part of nothing but empty elements would still make millions of nodes (a few
// hundred megabytes), so the tokens loaded are bounded too: a workbook part of a hundred
// thousand sheets needs a sixth of them.
constexpr uint32_t kMaxDocumentPartSize = 32u << 20;
constexpr int64_t kMaxDocumentPartTokens = int64_t(1) << 22;

[[noreturn]] void PartTooLarge() { throw EExportFileException(u"A part of the workbook is too large to be read."); }
}  // namespace

bool LoadPartDocument(TZipArchive& aArchive, const String& aPartName, TXMLDocument& aDocument,
                      TXMLWhiteSpaceHandling aWhiteSpaceHandling) {
  aDocument.Clear();
  aDocument.SetWhiteSpaceHandling(aWhiteSpaceHandling);
  std::unique_ptr<TCustomZipStream> part;
  uint32_t size = 0;
  if (!aArchive.ReadDecompressionStream(aPartName, part, size)) return false;
  if (size > kMaxDocumentPartSize) PartTooLarge();
  int64_t tokens = 0;
  aDocument.SetOnProgress([&tokens](TXMLDocument&, int32_t, int64_t, int64_t) {
    if (++tokens > kMaxDocumentPartTokens) PartTooLarge();
  });
  struct TProgressOff {
    TXMLDocument& Document;
    ~TProgressOff() { Document.SetOnProgress(nullptr); }
  } progressOff{aDocument};
  return aDocument.LoadFromStream(*part);
}
