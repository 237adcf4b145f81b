/*
 * Holds number format codes with their ids and analyses a code only when its kind or parsed form
 * is asked for. The table is filled with built-in entries on construction and again by Reset. A
 * new code is first looked up by its text, so an equal one is reused before an id is worked out
 * for it. List positions and ids differ: "0%" sits at index 5 but has id 9.
 */
#include "ExportNumberFormats.h"

#include <limits>

RAVLO_DEFINE_CLASS(TExporterXLSX_NumberFormat, TIndexedOwnedListObject);

void TExporterXLSX_NumberFormat::SetNumberFormatStr(const String& aValue) {
  fNumberFormatStr = aValue;
  // Drops the earlier analysis, so the next Kind() or ParsedNumberFormat() works from the new
  // code.
  fParsed = false;
}

void TExporterXLSX_NumberFormat::Parse() {
  if (fParsed) return;
  AnalyzeNumberFormat(fNumberFormatStr, fKind, fParsedNumberFormat);
  fParsed = true;
}

void TExporterXLSX_NumberFormat::AssignTo(TPersistent& aDest) const {
  // Copying through the setter also makes the destination analyse its code afresh.
  if (auto* dest = dynamic_cast<TExporterXLSX_NumberFormat*>(&aDest)) dest->SetNumberFormatStr(fNumberFormatStr);
  TIndexedOwnedListObject::AssignTo(aDest);
}

TExporterXLSX_NumberFormats::TExporterXLSX_NumberFormats() { AddBuiltInFormats(); }

void TExporterXLSX_NumberFormats::Reset() {
  Clear();
  AddBuiltInFormats();
}

void TExporterXLSX_NumberFormats::AddBuiltInFormats() {
  static constexpr struct {
    int32_t Id;
    const char16_t* Code;
  } kBuiltIn[] = {
      {0, u""},          {1, u"0"},           {2, u"0.00"},          {3, u"#,##0"},
      {4, u"#,##0.00"},  {9, u"0%"},          {10, u"0.00%"},        {11, u"0.00E+00"},
      {12, u"# ?/?"},    {13, u"# ?\?/?\?"},  {14, u"%sysdate%"},    {15, u"d-mmm-yy"},
      {16, u"d-mmm"},    {17, u"mmm-yy"},     {18, u"h:mm am/pm"},   {19, u"h:mm:ss am/pm"},
      {20, u"h:mm"},     {21, u"h:mm:ss"},    {22, u"%sysdatetimews%"}, {37, u"#,##0 ;(#,##0)"},
      {38, u"#,##0 ;[Red](#,##0)"}, {39, u"#,##0.00;(#,##0.00)"}, {40, u"#,##0.00;[Red](#,##0.00)"},
      {45, u"mm:ss"},    {46, u"[h]:mm:ss"},  {47, u"mmss.0"},       {48, u"##0.0E+0"},
      {49, u"@"},
  };
  for (const auto& format : kBuiltIn) AddFormat(format.Id, format.Code);
}

TExporterXLSX_NumberFormat* TExporterXLSX_NumberFormats::AddFormat(int32_t aId, const String& aCode) {
  auto* format = TOwnedListObject::CreateAdd<TExporterXLSX_NumberFormat>(*this);
  format->SetNumberFormatStr(aCode);
  format->SetId(aId);
  return format;
}

int32_t TExporterXLSX_NumberFormats::CreateAddNumberFormatUnique(const String& aCode) {
  const int32_t count = Count();
  for (int32_t i = 0; i < count; ++i)
    if (GetI(i)->NumberFormatStr() == aCode) return i;
  const int32_t maxId = GetMaxId();
  // With only the built-in formats the largest id is 49, so the new one is 165; after a file's 170
  // it is 171.
  const int32_t id = maxId >= 164 && maxId < std::numeric_limits<int32_t>::max() ? maxId + 1 : 165;
  return AddFormat(id, aCode)->IndexInList();
}

int32_t TExporterXLSX_NumberFormats::CreateAddNumberFormatUniqueId(const String& aCode) {
  int32_t index = CreateAddNumberFormatUnique(aCode);
  return index < 0 ? 0 : GetI(index)->Id();
}
