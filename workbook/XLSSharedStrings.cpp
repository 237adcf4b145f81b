/*
 * Loads the shared strings in two stages. ImportXLSX stores each entry as raw XML through Add, and
 * GetStringFromXLSX has Parse replace that XML with plain text and font runs when the entry is
 * first requested. All parses share one document and one tokenizer, which are created by the first
 * of them.
 */
#include "XLSSharedStrings.h"

#include "EscapedChars.h"
#include "ExportExceptions.h"
#include "ExportWorkbook.h"
#include "SharedStringsScanner.h"
#include "XLSXFontElement.h"
#include "XmlPDOM.h"
#include "XmlReadWrite.h"
#include "Zip.h"

TXLSSharedStrings_Import::~TXLSSharedStrings_Import() = default;

void TXLSSharedStrings_Import::Add(String aText) {
  fList.emplace_back(std::move(aText));
}

TXLSSharedStrings_ImportEntry& TXLSSharedStrings_Import::GetI(int32_t aIndex) {
  // The deque's own index operator does not check the range.
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
  return fList[static_cast<size_t>(aIndex)];
}

void TXLSSharedStrings_Import::Clear() { fList.clear(); }

TXLSXSharedStrings_Import::TXLSXSharedStrings_Import(int32_t aMaxCount, int64_t aMaxLength)
    : fMaxCount(aMaxCount), fMaxLength(aMaxLength) {}
// Defined here because the header only declares the document and reader classes, and deleting them
// needs their full definitions.
TXLSXSharedStrings_Import::~TXLSXSharedStrings_Import() = default;

void TXLSXSharedStrings_Import::ImportXLSX(TZipArchive& aArchive, TExportWorkbook& aWorkbook) {
  std::unique_ptr<TCustomZipStream> stream;
  uint32_t size = 0;
  if (!aArchive.ReadDecompressionStream(String(u"xl/sharedStrings.xml"), stream, size)) return;
  // In KiB even the largest 32-bit size fits: 4294967295 >> 10 is 4194303.
  const int32_t sizeInKiB = static_cast<int32_t>(size >> 10);
  aWorkbook.DoProgress(epnSharedString, 0, sizeInKiB, String());
  TSharedStringsScanner scanner(*stream);
  std::string_view entry;
  int64_t length = 0;
  for (int32_t count = 1; scanner.Next(entry); ++count) {
    // The entry is a view into the scanner's buffer that the next call invalidates, so it is
    // converted to a string of its own at once.
    String text = Utf8ToString(entry);
    length += static_cast<int64_t>(text.size());
    // Tested before Add, so exactly fMaxCount entries are accepted and the next one throws; the
    // entries added until then stay in the table.
    if (count > fMaxCount || length > fMaxLength)
      throw EExportFileException(u"The workbook holds more shared strings than can be read.");
    Add(std::move(text));
    if (count % 10000 == 0)
      aWorkbook.DoProgress(epnSharedString, static_cast<int32_t>(scanner.Position() >> 10), sizeInKiB, String());
  }
  // Reports completion as 1 of 1, which also works for a part below 1 KiB, whose total is 0.
  aWorkbook.DoProgress(epnSharedString, 1, 1, String());
}

const String& TXLSXSharedStrings_Import::GetStringFromXLSX(int32_t aIndex, const TExporterXLSX_ThemeColors& aThemeColors,
                                                           const TExporterXLSX_Palette& aPalette) {
  TXLSSharedStrings_ImportEntry& entry = GetI(aIndex);
  // The flag keeps a parsed text that itself begins with "<" from being parsed again. Colours are
  // resolved in this first parse, so later changes to the theme or palette do not reach the
  // entry's runs.
  if (!entry.Preparsed() && !entry.Text().empty() && entry.Text().front() == u'<') Parse(entry, aThemeColors, aPalette);
  return entry.Text();
}

void TXLSXSharedStrings_Import::Parse(TXLSSharedStrings_ImportEntry& aEntry, const TExporterXLSX_ThemeColors& aThemeColors,
                                      const TExporterXLSX_Palette& aPalette) {
  if (!fDocument) {
    fDocument = std::make_unique<TXMLDocument>();
    fDocument->SetWhiteSpaceHandling(wsAutoTag);
    fReader = std::make_unique<TXMLReader>();
  }
  // The entry is loaded as into a fresh document from a fresh tokenizer: the document is
  // emptied (partially: its node pages and string records stay) and the tokenizer starts
  // on the entry with the document's reader settings.
  fDocument->Clear(false);
  fDocument->ReaderSettings().AssignTo(fReader->ReaderSettings());
  fReader->InitXML(aEntry.Text());
  fReader->SetURL(fDocument->URL());
  PXMLReaderToken token = nullptr;
  if (fDocument->LoadFromReader(*fReader, token))
    fReader->ReaderSettings().EntityList().AssignTo(fDocument->ReaderSettings().EntityList());
  String text;
  std::unique_ptr<TStringRichTextTags> tags;
  if (PXMLNode si = fDocument->DocumentElement()) {
    for (PXMLNode child = nullptr; si->GetNextChild(child);) {
      if (child->NodeName() != u"r") {
        text += DecodeEscapedChars(child->Text());
        continue;
      }
      PXMLNode run;
      const String runText = child->FindChild(u"t", run) ? DecodeEscapedChars(run->Text()) : String();
      // An empty run would put its tag at the same position as the next run's.
      if (runText.empty()) continue;
      if (!tags) tags = std::make_unique<TStringRichTextTags>();
      PXMLNode format;
      const bool hasFormat = child->FindChild(u"rPr", format);
      // A first run without a format needs no tag, since text before the first tag has the cell's
      // font. A later one does, or the previous run's font would go on. "Total" unformatted and "
      // due" in bold give one tag, at 5 + 1 = 6.
      if (child != si->FirstChild() || hasFormat) {
        TStringRichTextTag* tag = tags->AddTag(static_cast<int32_t>(text.size()) + 1);
        if (hasFormat) ReadFontElement(*format, u"rFont", tag->Font(), aThemeColors, aPalette);
      }
      text += runText;
    }
  }
  // The raw XML is replaced only now, so an exception while parsing leaves the entry to be parsed
  // again. Without a document element the text becomes empty and counts as parsed.
  aEntry.SetText(std::move(text));
  aEntry.SetPreparsedRichTextTags(std::move(tags));
  aEntry.SetPreparsed(true);
}
