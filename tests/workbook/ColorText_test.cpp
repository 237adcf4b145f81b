#include "ColorText.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorText, HexAndArgbTexts) {
  struct Case {
    const char16_t* text;
    TColor hex;
    TColor argb;
  };
  const TColor red = 0x0000FF;
  const Case cases[] = {
      {u"#F00", red, red},           {u"F00", red, red},          {u"FF0000", red, red},
      {u"#FF0000", red, red},        {u"FFFF0000", clNone, red},  {u"80FF0000", clNone, red},
      {u"12345", clNone, clNone},    {u"", clNone, clNone},       {u"123456789", clNone, clNone},
      {u"FFCC99", 0x99CCFF, 0x99CCFF}, {u"ffcc99", 0x99CCFF, 0x99CCFF}, {u"G0CC99", 0x99CC00, 0x99CC00},
      {u"1X3", 0x330011, 0x330011},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexToColor(c.text), c.hex) << StringToUtf8(c.text);
    EXPECT_EQ(ArgbToColor(c.text), c.argb) << StringToUtf8(c.text);
  }
}

TEST(ColorText, ChannelsAndText) {
  const TColor c = RGBToColor(0x12, 0x34, 0x56);
  EXPECT_EQ(c, 0x563412);
  EXPECT_EQ(GetRValue(c), 0x12);
  EXPECT_EQ(GetGValue(c), 0x34);
  EXPECT_EQ(GetBValue(c), 0x56);
  EXPECT_EQ(RGBToColor(300, -20, 255), 0xFF00FF);  // out-of-range channels are clamped
  EXPECT_EQ(ColorToArgbText(c, false), u"123456");
  EXPECT_EQ(ColorToArgbText(0x99CCFF, true), u"FFFFCC99");
  EXPECT_EQ(ArgbToColor(ColorToArgbText(0xABCDEF, true)), 0xABCDEF);
}

}  // namespace
