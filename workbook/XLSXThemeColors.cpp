/*
 * Builds the list of theme colours from a clrScheme element and finds entries by name.
 * ReadThemeColors empties the list, then adds one entry for each child and puts it where the
 * styles' numbering expects it. Names pass through SetName, which renames the dark and light
 * pairs, so Find has to be asked for tx1 or bg1, not for dk1 or lt1.
 */
#include "XLSXThemeColors.h"

#include "ColorText.h"
#include "XmlPDOM.h"

RAVLO_DEFINE_CLASS(TExporterXLSX_ThemeColor, TOwnedListObject);

void TExporterXLSX_ThemeColor::SetName(const String& aValue) {
  if (aValue == u"dk1")
    fName = u"tx1";
  else if (aValue == u"dk2")
    fName = u"tx2";
  else if (aValue == u"lt1")
    fName = u"bg1";
  else if (aValue == u"lt2")
    fName = u"bg2";
  else
    fName = aValue;
}

TExporterXLSX_ThemeColor* TExporterXLSX_ThemeColors::Find(const String& aName) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (GetI(i)->Name() == aName) return GetI(i);
  return nullptr;
}

namespace {

// The colour of one scheme entry: a system colour's last value or an sRGB value.
TColor SchemeEntryColor(TXMLNode& aEntry) {
  PXMLNode only = aEntry.FirstChild();
  // An entry must have exactly one child; with none or several its colour is clNone.
  if (!only || only != aEntry.LastChild()) return clNone;
  const String name = only->NodeName();
  if (name == u"a:sysClr") return ArgbToColor(only->GetAttribute(u"lastClr"));
  if (name == u"a:srgbClr") return ArgbToColor(only->GetAttribute(u"val"));
  return clNone;
}

}  // namespace

void TExporterXLSX_ThemeColors::ReadThemeColors(TXMLNode& aDocumentNode) {
  Clear();
  PXMLNode scheme = aDocumentNode.SelectNodeDummy(u"a:theme/a:themeElements/a:clrScheme");
  int32_t index = 0;
  // dk1 is added at 0, then lt1 is inserted at 0 and pushes it to 1; dk2 is added at 2 and lt2
  // inserted there in turn. From index 4 on the order stays that of the file.
  for (PXMLNode entry = nullptr; scheme->GetNextChild(entry); ++index) {
    // The scheme lists dk1, lt1, dk2, lt2; styles number them lt1, dk1, lt2, dk2.
    auto* color = index == 1 || index == 3 ? TOwnedListObject::CreateInsert<TExporterXLSX_ThemeColor>(*this, index - 1)
                                           : TOwnedListObject::CreateAdd<TExporterXLSX_ThemeColor>(*this);
    color->SetColor(SchemeEntryColor(*entry));
    const String name = entry->NodeName();
    // Drops the two characters of the "a:" prefix, so a:accent1 is kept as accent1.
    color->SetName(name.size() > 2 ? name.substr(2) : String());
  }
}
