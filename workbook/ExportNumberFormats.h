#pragma once
// The number format table of a style sheet: the built-in formats and those a file
// defines, found by their id. Each entry is analysed once, when first asked.
#include "IndexedOwnedList.h"
#include "NumberFormatAnalysis.h"

class TExporterXLSX_NumberFormat : public TIndexedOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  const String& NumberFormatStr() const { return fNumberFormatStr; }
  void SetNumberFormatStr(const String& aValue);
  bool Parsed() const { return fParsed; }
  TNumberFormatKind Kind() { Parse(); return fKind; }
  const TNumberFormatRec& ParsedNumberFormat() { Parse(); return fParsedNumberFormat; }

 protected:
  void AssignTo(TPersistent& aDest) const override;

 private:
  void Parse();

  String fNumberFormatStr;
  bool fParsed = false;
  TNumberFormatKind fKind = nfkNumber;
  TNumberFormatRec fParsedNumberFormat;
};

class TExporterXLSX_NumberFormats : public TIndexedOwnedList {
 public:
  // Holds the built-in formats.
  TExporterXLSX_NumberFormats();

  TExporterXLSX_NumberFormat* GetI(int32_t aIndex) const {
    return static_cast<TExporterXLSX_NumberFormat*>(TIndexedOwnedList::GetI(aIndex));
  }
  TExporterXLSX_NumberFormat* FindFormat(int32_t aId) const {
    return static_cast<TExporterXLSX_NumberFormat*>(Find(aId));
  }
  // Empties the table and puts the built-in formats back (the start of every import).
  void Reset();
  // Appends an entry; an id already in the table keeps answering its first entry.
  TExporterXLSX_NumberFormat* AddFormat(int32_t aId, const String& aCode);
  // The index of the entry with this code, adding one (id: the largest id + 1 when that
  // lies in 164 .. 2147483646, else 165) when there is none.
  int32_t CreateAddNumberFormatUnique(const String& aCode);
  // The id of that entry.
  int32_t CreateAddNumberFormatUniqueId(const String& aCode);

 private:
  void AddBuiltInFormats();
};
