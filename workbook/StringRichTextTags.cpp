/*
 * Copies tags and looks up, through the owner object, the font and font table that belong to a
 * cell's text.
 */
#include "StringRichTextTags.h"

#include "ExportCell.h"
#include "ExportWorkbook.h"

RAVLO_DEFINE_CLASS(TStringRichTextTag, TOwnedListObject);

void TStringRichTextTag::AssignTo(TPersistent& aDest) const {
  // A destination of another class is left unchanged.
  if (auto* dest = dynamic_cast<TStringRichTextTag*>(&aDest)) {
    dest->fStartingChar = fStartingChar;
    dest->fFont.Assign(fFont);
  }
}

TStringRichTextTag* TStringRichTextTags::AddTag(int32_t aStartingChar) {
  auto* tag = TOwnedListObject::CreateAdd<TStringRichTextTag>(*this);
  // Nothing is sorted here, so callers add runs in ascending position.
  tag->SetStartingChar(aStartingChar);
  return tag;
}

const TExportFont& TStringRichTextTags::DefaultFont() const {
  // The cast also yields null for a missing owner, which then ends in the exception.
  if (auto* cell = dynamic_cast<const TExportCell*>(OwnerObject())) return cell->Font_ReadOnly();
  throw Exception(std::string_view("TStringRichTextTags.GetDefaultFont: no valid OwnerObject"));
}

TExportFontList& TStringRichTextTags::FontList() const {
  if (auto* cell = dynamic_cast<const TExportCell*>(OwnerObject()))
    if (TExportWorkbook* workbook = cell->Workbook()) return workbook->Fonts();
  throw Exception(std::string_view("TStringRichTextTags.GetFontList"));
}
