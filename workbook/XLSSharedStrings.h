#pragma once
// The shared-string table of a workbook. Loading only cuts the part into the raw XML
// of its entries; an entry is parsed the first time a cell asks for it, and the plain
// text and its rich-text runs are kept.
#include <cstdint>
#include <memory>
#include <vector>

#include "StringRichTextTags.h"
#include "XLSXColorAttributes.h"
#include "rtl/RtlString.h"

class TExportWorkbook;
class TXMLDocument;
class TXMLReader;
class TZipArchive;

class TXLSSharedStrings_ImportEntry {
 public:
  explicit TXLSSharedStrings_ImportEntry(String aText) : fText(std::move(aText)) {}

  // Before parsing the raw XML of the entry, afterwards its plain text.
  const String& Text() const { return fText; }
  void SetText(String aValue) { fText = std::move(aValue); }
  // The runs of the parsed text; nil for a plain text.
  TStringRichTextTags* PreparsedRichTextTags() const { return fPreparsedRichTextTags.get(); }
  void SetPreparsedRichTextTags(std::unique_ptr<TStringRichTextTags> aValue) { fPreparsedRichTextTags = std::move(aValue); }
  bool Preparsed() const { return fPreparsed; }
  void SetPreparsed(bool aValue) { fPreparsed = aValue; }

 private:
  String fText;
  std::unique_ptr<TStringRichTextTags> fPreparsedRichTextTags;
  bool fPreparsed = false;
};

class TXLSSharedStrings_Import {
 public:
  TXLSSharedStrings_Import() = default;
  TXLSSharedStrings_Import(const TXLSSharedStrings_Import&) = delete;
  TXLSSharedStrings_Import& operator=(const TXLSSharedStrings_Import&) = delete;
  virtual ~TXLSSharedStrings_Import();

  void Add(String aText);
  int32_t Count() const { return static_cast<int32_t>(fList.size()); }
  TXLSSharedStrings_ImportEntry& GetI(int32_t aIndex) const;
  void Clear();

 private:
  std::vector<std::unique_ptr<TXLSSharedStrings_ImportEntry>> fList;
};

class TXLSXSharedStrings_Import : public TXLSSharedStrings_Import {
 public:
  TXLSXSharedStrings_Import();
  ~TXLSXSharedStrings_Import() override;

  // Cuts "xl/sharedStrings.xml" into its entries; a package without the part has no
  // shared strings.
  void ImportXLSX(TZipArchive& aArchive, TExportWorkbook& aWorkbook);
  // The plain text of entry aIndex (which must lie in 0 .. Count-1), parsed on first
  // use; the entry's runs are then in its PreparsedRichTextTags.
  const String& GetStringFromXLSX(int32_t aIndex, const TExporterXLSX_ThemeColors& aThemeColors,
                                  const TExporterXLSX_Palette& aPalette);

 private:
  void Parse(TXLSSharedStrings_ImportEntry& aEntry, const TExporterXLSX_ThemeColors& aThemeColors,
             const TExporterXLSX_Palette& aPalette);

  // Reused for every entry, so that parsing one costs no new node pages and no new tokenizer.
  std::unique_ptr<TXMLDocument> fDocument;
  std::unique_ptr<TXMLReader> fReader;
};
