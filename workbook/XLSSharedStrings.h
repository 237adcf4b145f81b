#pragma once
// The shared-string table of a workbook. Loading only cuts the part into the raw XML
// of its entries; an entry is parsed the first time a cell asks for it, and the plain
// text and its rich-text runs are kept.
#include <cstdint>
#include <deque>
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
  explicit TXLSSharedStrings_ImportEntry(String&& aText) : fText(std::move(aText)) {}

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
  TXLSSharedStrings_ImportEntry& GetI(int32_t aIndex);
  void Clear();

 private:
  // Entries lie in blocks and never move: one allocation per block, not per entry.
  std::deque<TXLSSharedStrings_ImportEntry> fList;
};

// What one load may cut from a shared-strings part: entries and the characters of their
// raw XML. Every entry costs a few dozen bytes besides its text however short it is, so a
// small part of a hundred million empty strings would need gigabytes; within both bounds
// the table stays below a few hundred megabytes, which a 32-bit host can afford. Real
// tables stay far below them.
inline constexpr int32_t kMaxSharedStrings = int32_t(1) << 20;
inline constexpr int64_t kMaxSharedStringsLength = int64_t(1) << 25;

class TXLSXSharedStrings_Import : public TXLSSharedStrings_Import {
 public:
  explicit TXLSXSharedStrings_Import(int32_t aMaxCount = kMaxSharedStrings,
                                     int64_t aMaxLength = kMaxSharedStringsLength);
  ~TXLSXSharedStrings_Import() override;

  // Cuts "xl/sharedStrings.xml" into its entries; a package without the part has no
  // shared strings. A part of more entries or characters than the bounds given at
  // creation ends in EExportFileException.
  void ImportXLSX(TZipArchive& aArchive, TExportWorkbook& aWorkbook);
  // The plain text of entry aIndex (which must lie in 0 .. Count-1), parsed on first
  // use; the entry's runs are then in its PreparsedRichTextTags.
  const String& GetStringFromXLSX(int32_t aIndex, const TExporterXLSX_ThemeColors& aThemeColors,
                                  const TExporterXLSX_Palette& aPalette);

 private:
  void Parse(TXLSSharedStrings_ImportEntry& aEntry, const TExporterXLSX_ThemeColors& aThemeColors,
             const TExporterXLSX_Palette& aPalette);

  int32_t fMaxCount;
  int64_t fMaxLength;
  // Reused for every entry, so that parsing one costs no new node pages and no new tokenizer.
  std::unique_ptr<TXMLDocument> fDocument;
  std::unique_ptr<TXMLReader> fReader;
};
