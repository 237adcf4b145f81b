#include "StringRichTextTags.h"

RAVLO_DEFINE_CLASS(TStringRichTextTag, TOwnedListObject);

void TStringRichTextTag::AssignTo(TPersistent& aDest) const {
  if (auto* dest = dynamic_cast<TStringRichTextTag*>(&aDest)) {
    dest->fStartingChar = fStartingChar;
    dest->fFont.Assign(fFont);
  }
}

TStringRichTextTag* TStringRichTextTags::Add(int32_t aStartingChar) {
  auto* tag = TOwnedListObject::CreateAdd<TStringRichTextTag>(*this);
  tag->SetStartingChar(aStartingChar);
  return tag;
}
