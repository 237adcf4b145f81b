/*
 * Keeps a cell's text together with the settings that depend on it: wrapping, use of the shared
 * strings, and font runs. Setting the text updates all three, so it has to come before any font
 * runs are added.
 */
#include "ExportCellString.h"

#include "ExportWorkSheet.h"

RAVLO_DEFINE_CLASS(TExportCellString, TExportCell);

namespace {

constexpr size_t kSharedStringLength = 256;

}  // namespace

void TExportCellString::SetText(const String& aValue) {
  fText = aValue;
  SetValueAssigned(true);
  if (fText.find(u"\r\n") != String::npos) SetWrapText(true);
  // The flag is only ever switched on here; a shorter text set later leaves it on.
  if (fText.size() >= kSharedStringLength) fUseSharedStrings = true;
  // The runs belong to the old text.
  fRichTextTags.reset();
}

TExportCell* TExportCellString::SetSqlText(const String& aText) {
  SetText(aText);
  return this;
}

void TExportCellString::SetUseSharedStrings(bool aValue) { fUseSharedStrings = aValue || fText.size() >= kSharedStringLength; }

TStringRichTextTags& TExportCellString::RichTextTags() {
  if (!fRichTextTags) fRichTextTags = std::make_unique<TStringRichTextTags>(this);
  return *fRichTextTags;
}

void TExportCellString::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCell::AssignNewCellDefaults(aWorkSheet);
  if (aWorkSheet.NewCellStringAlignment() != cahAuto) SetAlignment(aWorkSheet.NewCellStringAlignment());
  SetUseSharedStrings(aWorkSheet.NewCellStringUseSharedStrings());
  if (!aWorkSheet.NewCellStringFormat().empty()) SetExcelNumberFormat(aWorkSheet.NewCellStringFormat(), false);
}

void TExportCellString::AssignTo(TPersistent& aDest) const {
  if (auto* dest = dynamic_cast<TExportCellString*>(&aDest)) {
    // The text goes first because SetText drops the target's runs and may raise its shared flag;
    // the flag and the runs are then set from the source.
    dest->SetText(fText);
    dest->SetUseSharedStrings(fUseSharedStrings);
    dest->SetHyperLink(fHyperLink.Get());
    if (fRichTextTags) dest->RichTextTags().Assign(*fRichTextTags);
  }
  TExportCell::AssignTo(aDest);
}
