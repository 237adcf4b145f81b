#pragma once
// Runs of a cell's text that carry their own font: each tag starts at a character of
// the plain text and holds the font of the run from there to the next tag.
#include <cstdint>

#include "ExportFont.h"
#include "OwnedList.h"

class TStringRichTextTag : public TOwnedListObject {
 public:
  RAVLO_CLASS_INFO()
  // 1-based position in the plain text where the run begins.
  int32_t StartingChar() const { return fStartingChar; }
  void SetStartingChar(int32_t aValue) { fStartingChar = aValue; }
  // Size 10, every style attribute "auto", no colour, no name until set.
  TExportFont& Font() { return fFont; }
  const TExportFont& Font() const { return fFont; }

 protected:
  // Copies the starting position and the font into another tag.
  void AssignTo(TPersistent& aDest) const override;

 private:
  int32_t fStartingChar = 0;
  TExportFont fFont;
};

// The tags of one text in order of StartingChar; the owner object is the cell (or
// comment) that carries the text.
class TExportFontList;

class TStringRichTextTags : public TOwnedList {
 public:
  using TOwnedList::TOwnedList;
  TStringRichTextTag* GetI(int32_t aIndex) const { return static_cast<TStringRichTextTag*>(TOwnedList::GetI(aIndex)); }
  TStringRichTextTag* AddTag(int32_t aStartingChar);
  // The font of the text outside the runs: the owner cell's. Exception for a list
  // that no cell owns.
  const TExportFont& DefaultFont() const;
  // The font table of the owner cell's workbook. Exception for a list that no cell
  // of a workbook owns.
  TExportFontList& FontList() const;
};
