#include "ShortCut.h"

namespace {
// Virtual key codes with a name of their own.
struct TKeyName {
  uint16_t Key;
  const char16_t* Name;
};
constexpr TKeyName kKeyNames[] = {
    {0x08, u"BkSp"}, {0x09, u"Tab"},  {0x0D, u"Enter"}, {0x1B, u"Esc"},   {0x20, u"Space"},
    {0x21, u"PgUp"}, {0x22, u"PgDn"}, {0x23, u"End"},   {0x24, u"Home"},  {0x25, u"Left"},
    {0x26, u"Up"},   {0x27, u"Right"}, {0x28, u"Down"}, {0x2D, u"Ins"},   {0x2E, u"Del"},
};

String KeyName(uint16_t aKey) {
  if ((aKey >= '0' && aKey <= '9') || (aKey >= 'A' && aKey <= 'Z')) return String(1, static_cast<char16_t>(aKey));
  if (aKey >= 0x70 && aKey <= 0x87) return u"F" + AsciiToString(std::to_string(aKey - 0x6F));  // F1 .. F24
  for (const TKeyName& name : kKeyNames) {
    if (name.Key == aKey) return name.Name;
  }
  return String();
}
}  // namespace

TShortCut ShortCut(uint16_t aKey, TShiftState aShift) {
  if ((aKey & 0xFF00) != 0) return 0;
  TShortCut result = aKey;
  if (aShift.Contains(ssShift)) result |= scShift;
  if (aShift.Contains(ssCtrl)) result |= scCtrl;
  if (aShift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut aShortCut, uint16_t& aKey, TShiftState& aShift) {
  aKey = aShortCut & 0xFF;
  aShift = TShiftState();
  if ((aShortCut & scShift) != 0) aShift.Include(ssShift);
  if ((aShortCut & scCtrl) != 0) aShift.Include(ssCtrl);
  if ((aShortCut & scAlt) != 0) aShift.Include(ssAlt);
}

String ShortCutToText(TShortCut aShortCut) {
  const String name = KeyName(aShortCut & 0xFF);
  if (name.empty()) return String();
  String result;
  if ((aShortCut & scShift) != 0) result += u"Shift+";
  if ((aShortCut & scCtrl) != 0) result += u"Ctrl+";
  if ((aShortCut & scAlt) != 0) result += u"Alt+";
  return result + name;
}
