#include "ShortCut.h"

#include <gtest/gtest.h>

TEST(ShortCut, KeyAndShiftStateRoundTripAndText) {
  struct TCase {
    uint16_t Key;
    TShiftState Shift;
    TShortCut Expected;
    const char16_t* Text;
  };
  const TCase cases[] = {
      {'S', {ssCtrl}, scCtrl + 'S', u"Ctrl+S"},
      {0x28, {ssAlt}, 32808, u"Alt+Down"},
      {0x74, {}, 0x74, u"F5"},
      {0x0D, {ssShift, ssCtrl}, scShift + scCtrl + 0x0D, u"Shift+Ctrl+Enter"},
      {'1', {ssShift, ssCtrl, ssAlt}, scShift + scCtrl + scAlt + '1', u"Shift+Ctrl+Alt+1"},
      {0x91, {ssCtrl}, scCtrl + 0x91, u""},  // a key without a name
  };
  for (const TCase& c : cases) {
    const TShortCut shortCut = ShortCut(c.Key, c.Shift);
    EXPECT_EQ(shortCut, c.Expected);
    uint16_t key = 0;
    TShiftState shift;
    ShortCutToKey(shortCut, key, shift);
    EXPECT_EQ(key, c.Key);
    EXPECT_EQ(shift, c.Shift);
    EXPECT_EQ(ShortCutToText(shortCut), c.Text);
  }
  // Mouse buttons are no part of a short cut; a key above the low byte gives none.
  EXPECT_EQ(ShortCut('A', {ssLeft, ssCtrl}), scCtrl + 'A');
  EXPECT_EQ(ShortCut(0x1A5, {}), 0);
}
