#include "XLSXPackageParts.h"

#include <memory>

#include "ExportExceptions.h"
#include "Zip.h"

namespace {
// A document costs many times its part's size, and the parts read into documents
// (relationships, workbook, theme, styles) are small in every real workbook.
constexpr uint32_t kMaxDocumentPartSize = 32u << 20;
}  // namespace

bool LoadPartDocument(TZipArchive& aArchive, const String& aPartName, TXMLDocument& aDocument,
                      TXMLWhiteSpaceHandling aWhiteSpaceHandling) {
  aDocument.Clear();
  aDocument.SetWhiteSpaceHandling(aWhiteSpaceHandling);
  std::unique_ptr<TCustomZipStream> part;
  uint32_t size = 0;
  if (!aArchive.ReadDecompressionStream(aPartName, part, size)) return false;
  if (size > kMaxDocumentPartSize) throw EExportFileException(u"A part of the workbook is too large to be read.");
  return aDocument.LoadFromStream(*part);
}
