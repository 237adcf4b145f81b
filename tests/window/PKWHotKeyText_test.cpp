#include "PKWHotKeyText.h"

#include <gtest/gtest.h>

namespace {

struct THotKeyTextCase {
  TShortCut ShortCut;
  const char16_t* Name;
  const char16_t* Expected;
};

TEST(FormatHotKeyText, KeyInAngleBracketsNameAndThreeBlanks) {
  const THotKeyTextCase cases[] = {
      {ShortCut('S', {ssCtrl}), u"Save", u"<Ctrl+S> Save   "},
      {0x74, u"Next page", u"<F5> Next page   "},  // F5
      {ShortCut(0x28, {ssShift, ssCtrl, ssAlt}), u"Down", u"<Shift+Ctrl+Alt+Down> Down   "},
      {ShortCut(0x0D, {}), u"", u"<Enter>    "},
      // A key without a name keeps the brackets around nothing.
      {0x07, u"Odd", u"<> Odd   "},
  };
  for (const THotKeyTextCase& c : cases) {
    EXPECT_EQ(FormatHotKeyText(c.ShortCut, c.Name), c.Expected) << StringToUtf8(c.Expected);
  }
}

}  // namespace
