#include "XLSXPackageParts.h"

#include <memory>

#include "Zip.h"

bool LoadPartDocument(TZipArchive& aArchive, const String& aPartName, TXMLDocument& aDocument,
                      TXMLWhiteSpaceHandling aWhiteSpaceHandling) {
  aDocument.Clear();
  aDocument.SetWhiteSpaceHandling(aWhiteSpaceHandling);
  std::unique_ptr<TCustomZipStream> part;
  uint32_t size = 0;
  if (!aArchive.ReadDecompressionStream(aPartName, part, size)) return false;
  return aDocument.LoadFromStream(*part);
}
