#pragma once
// A cell that holds text, with the runs of it that carry their own fonts.
#include <memory>

#include "ExportCell.h"
#include "SparseText.h"
#include "StringRichTextTags.h"

class TExportCellString : public TExportCell {
 public:
  RAVLO_CLASS_INFO()
  TExportCellType CellType() const override { return ectString; }
  const String& Text() const { return fText; }
  // Also marks the value as assigned; two lines joined by CR LF wrap; a text of 256
  // characters or more goes to the shared strings; the rich-text tags are dropped.
  void SetText(const String& aValue);
  bool TextAssigned() const { return !fText.empty(); }
  String SqlText() const override { return fText; }
  TExportCell* SetSqlText(const String& aText) override;
  String FormattedText() const override { return fText; }
  TExportCell* SetFormattedText(const String& aText) override { return SetSqlText(aText); }

  // A writer would keep the text in the shared-string table; always so for a text of
  // more than 255 characters.
  bool UseSharedStrings() const { return fUseSharedStrings; }
  void SetUseSharedStrings(bool aValue);
  const String& HyperLink() const { return fHyperLink.Get(); }
  void SetHyperLink(const String& aValue) { fHyperLink = aValue; }
  bool HyperLinkAssigned() const { return !fHyperLink.IsEmpty(); }
  // The runs of the text, made empty on first use.
  TStringRichTextTags& RichTextTags();
  // Nil while the text is plain.
  const TStringRichTextTags* RichTextTagsIfAny() const { return fRichTextTags.get(); }

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
  void AssignTo(TPersistent& aDest) const override;

 private:
  String fText;
  bool fUseSharedStrings = false;
  std::unique_ptr<TStringRichTextTags> fRichTextTags;
  TSparseText fHyperLink;
};
