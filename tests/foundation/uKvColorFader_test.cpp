/*
 * Tests the static colour arithmetic of TKvColorFader, its HTML colour texts, and the fader
 * objects, which work out a colour from a list of timed steps and the time that has passed. A
 * TColor holds red in its lowest byte, then green, then blue, the reverse of HTML and alpha
 * colours. The fader tests put a standing clock in place of the real one, so each expected colour
 * belongs to an exact millisecond. Their fixture calls InitTimeStampFactors before any time stamp
 * is used.
 */
#include "uKvColorFader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rtl/Exception.h"

namespace {
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TKvColorFader, MulColorScalesEachChannelByItsOwnFactor) {
  struct TCase {
    TColor color;
    double r, g, b;
    TColor expected;
  };
  // 0x00204080 has red 0x80, green 0x40 and blue 0x20; times 1.5 they become 0xC0, 0x60 and 0x30.
  // A factor that is not a number gives 0 for its channel.
  const TCase cases[] = {
      {0x00204080, 1.5, 1.5, 1.5, 0x003060C0},
      {0x00204080, 1, 0, 2, 0x00400080},        // red x 1, green x 0, blue x 2
      {0x00204080, 3, 1, 1, 0x002040FF},        // red overflows to 255
      {0x00204080, -1, 1, 1, 0x00204000},       // below 0 gives 0
      {0x00010203, 0.5, 0.5, 0.5, 0x00000102},  // 1.5 and 0.5 round to even
      {0x00F0F0F0, 0.95, 0.95, 0.95, 0x00E4E4E4},
      {0x00F0F0F0, 1.05, 1.05, 1.05, 0x00FCFCFC},
      {0x00204080, kNaN, 1, 1, 0x00204000},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TKvColorFader::MulColor(c.color, c.r, c.g, c.b), c.expected) << std::hex << c.color << " " << c.r;
  }
}

TEST(TKvColorFader, SystemColoursAreResolvedBeforeTheArithmetic) {
  const TColor face = ColorToRGB(clBtnFace);
  // System colours have the top bit set and are negative as TColor; a resolved colour is not.
  ASSERT_GE(face, 0);
  EXPECT_EQ(TKvColorFader::MulColor(clBtnFace, 1, 1, 1), face);
  EXPECT_EQ(TKvColorFader::AddColor(clBtnFace, 0, 0, 0), face);
  EXPECT_EQ(TKvColorFader::VectorInterpolate(0.5, clBtnFace, clBtnFace), face);
  // The alpha is masked off because the two calls are given different ones.
  EXPECT_EQ(TKvColorFader::ColorToAlphaColor(clWindowText) & 0xFFFFFFu,
            TKvColorFader::RGBToAlphaColor(ColorToRGB(clWindowText), 0) & 0xFFFFFFu);
  EXPECT_EQ(TKvColorFader::Color2HTML(clBtnFace, false), TKvColorFader::Color2HTML(face, false));
}

TEST(TKvColorFader, AddColorAndClampStayWithinAChannel) {
  // Red gains 16, green loses 16, and blue stops at 255 although 0x20 + 0x7FFFFFFF does not fit
  // into 32 bits.
  EXPECT_EQ(TKvColorFader::AddColor(0x00204080, 16, -16, 0x7FFFFFFF), 0x00FF3090);
  EXPECT_EQ(TKvColorFader::AddColor(0x00204080, INT32_MIN, 0, 0), 0x00204000);
  struct TCase {
    double value;
    int32_t expected;
  };
  // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 254.5 gives 254. Huge values
  // have to be limited before they are turned into an integer.
  const TCase cases[] = {{-0.6, 0}, {0.5, 0}, {1.5, 2}, {254.5, 254}, {255.4, 255}, {1e12, 255}, {-1e12, 0},
                         {kNaN, 0}, {std::numeric_limits<double>::infinity(), 255}};
  for (const TCase& c : cases) EXPECT_EQ(TKvColorFader::Clamp(c.value), c.expected) << c.value;
}

TEST(TKvColorFader, VectorInterpolationKeepsTheBrightnessOfItsEnds) {
  struct TCase {
    const char* what;
    double mix;
    TColor color1, color2, expected;
  };
  // The mix is the weight of the first colour. The blended channels are stretched to the
  // interpolated length of the two ends: (127.5, 0, 127.5) is about 180.3 long and is stretched to
  // 255, so each channel becomes about 180, or 0xB4. A blend of length 0 has no direction to
  // stretch and gives black.
  const TCase cases[] = {
      {"half-way between red and blue", 0.5, kRed, kBlue, 0x00B400B4},  // (127.5, 0, 127.5) x sqrt 2
      {"mix 1 gives the first", 1, kRed, kBlue, kRed},
      {"mix 0 gives the second", 0, kRed, kBlue, kBlue},
      {"equal colours", 0.3, 0x123456, 0x123456, 0x123456},
      {"half-way towards black", 0.5, kRed, clBlack, 0x000080},  // 127.5 rounds to even
      {"all the weight on black", 1, clBlack, kWhite, clBlack},
      {"a mix with nothing of white", 0, kWhite, clBlack, clBlack},
      {"a mix that cancels out", 2, 0x0A0A0A, 0x141414, clBlack},
      {"beyond the second end", -1, clBlack, 0x404040, 0x808080},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TKvColorFader::VectorInterpolate(c.mix, c.color1, c.color2), c.expected) << c.what;
  }
}

TEST(TKvColorFader, AlphaColorsExchangeRedAndBlue) {
  EXPECT_EQ(TKvColorFader::ColorToAlphaColor(0x00204080), 0xFF804020u);
  EXPECT_EQ(TKvColorFader::ColorToAlphaColor(0x00204080, 0x80), 0x80804020u);
  // The top byte of the colour is dropped in favour of the argument, while RGBAToAlphaColor keeps
  // it as the alpha.
  EXPECT_EQ(TKvColorFader::RGBToAlphaColor(0x7F204080, 0x10), 0x10804020u);
  EXPECT_EQ(TKvColorFader::RGBAToAlphaColor(0x7F204080), 0x7F804020u);
}

TEST(TKvColorFader, LightenAndDarkenScaleTheLightness) {
  // White has lightness 1; half of it is 127.5 per channel, expected as 0x80.
  EXPECT_EQ(TKvColorFader::Darken(kWhite, 0.5), 0x808080);
  EXPECT_EQ(TKvColorFader::Darken(kRed, 0.5), 0x000080);
  EXPECT_EQ(TKvColorFader::Darken(0x3366CC, 1), clBlack);
  EXPECT_EQ(TKvColorFader::Lighten(0x000080, 1), 0x0101FF);  // lightness 0.251 -> 0.502, still pure red in hue
  EXPECT_EQ(TKvColorFader::Lighten(kWhite, 0.5), kWhite);      // at most 1
  EXPECT_EQ(TKvColorFader::Lighten(clBlack, 1), clBlack);      // no lightness to scale
  // No change leaves every hue as it is.
  for (TColor color : {0x000000, 0x00FFFFFF, 0x003060C0, 0x00204080, 0x00C08030, 0x0000FF00, 0x007F7F7F, 0x00123456}) {
    EXPECT_EQ(TKvColorFader::Lighten(color, 0), color) << std::hex << color;
    EXPECT_EQ(TKvColorFader::Darken(color, 0), color) << std::hex << color;
  }
}

TEST(TKvColorFader, HtmlColorTexts) {
  EXPECT_EQ(TKvColorFader::Color2HTML(kRed, false), u"red");
  EXPECT_EQ(TKvColorFader::Color2HTML(kRed, true), u"red");  // "#red" is no HTML colour
  EXPECT_EQ(TKvColorFader::Color2HTML(0x00FFFF00, false), u"aqua");  // before its twin "cyan"
  // A colour without a name becomes RRGGBB, so the bytes of 0x000080FF appear in reverse order.
  EXPECT_EQ(TKvColorFader::Color2HTML(0x000080FF, false), u"FF8000");
  EXPECT_EQ(TKvColorFader::Color2HTML(0x000080FF, true), u"#FF8000");
  EXPECT_EQ(TKvColorFader::Color2HTML(0x00D3D3D3, false), u"lightgrey");

  struct TCase {
    const char16_t* text;
    int32_t expected;
  };
  // The # is optional, case does not matter and digits after the sixth are ignored. Text that
  // cannot be read gives 0, which is also black, so the result alone does not tell the two apart.
  const TCase cases[] = {{u"#FF8000", 0x000080FF}, {u"FF8000", 0x000080FF}, {u"#ff8000", 0x000080FF},
                         {u"#FF8000AA", 0x000080FF}, {u"Red", 0x000000FF},   {u"GOLD", 0x0000D7FF},
                         {u"nocolour", 0},           {u"#FF80", 0},          {u"#GG0000", 0},
                         {u"#", 0},                  {u"", 0},               {u"#F", 0}};
  for (const TCase& c : cases) EXPECT_EQ(TKvColorFader::HTML2Color(c.text), c.expected) << StringToUtf8(c.text);

  EXPECT_EQ(TKvColorFader::TranslateColorName(u"red"), 0x0000FF);
  EXPECT_EQ(TKvColorFader::TranslateColorName(u"Red"), 0);  // exact names only
  EXPECT_EQ(TKvColorFader::TranslateColorName(u"darkslategray"), 0x4F4F2F);
}

TEST(TKvColorFader, EveryHtmlColorTextReadsBackAsItsColor) {
  for (size_t i = 0; i < KvHtmlColors.size(); ++i) {
    // The names have to rise strictly, which also rules out a name that occurs twice.
    if (i > 0) {
      EXPECT_LT(String(KvHtmlColors[i - 1].Name), String(KvHtmlColors[i].Name));
    }
    const int32_t color = TKvColorFader::TranslateColorName(KvHtmlColors[i].Name);
    // Compares colours and not names, because twins such as "aqua" and "cyan" share a colour and
    // only one of the names comes back.
    EXPECT_EQ(TKvColorFader::HTML2Color(TKvColorFader::Color2HTML(color, true)), color);
    EXPECT_EQ(TKvColorFader::HTML2Color(TKvColorFader::Color2HTML(color, false)), color);
  }
}

// A fader whose time is set by the test: the counter stands still until advanced.
class TClockedFader : public TKvColorFader {
 public:
  template <typename... T>
  explicit TClockedFader(T... aArgs) : TKvColorFader(aArgs...) {
    // Set in the body, when fNow already exists. The clock holds this object's address, so a copy
    // of the fader would go on reading the time of the original.
    SetClock([this] { return fNow.Value(); });
  }
  // Moves the time to aMilliseconds after the fader's start.
  TColor At(int aMilliseconds) {
    // Starts again from fStart on each call, so the times given are absolute and do not add up.
    fNow.Assign(fStart);
    fNow.AddSeconds(aMilliseconds * 0.001);
    return CurrentColor();
  }
  // Sets the colour at the given time and then makes that moment the new zero for later calls of
  // At.
  void StartUpFrom(TColor aColor, int aMilliseconds) {
    At(aMilliseconds);
    SetCurrentColor(aColor);
    fStart.Assign(fNow);
  }

 private:
  TKvTimeStamp fStart{true};
  // Copies fStart and therefore has to be declared after it.
  TKvTimeStamp fNow{fStart};
};

class Fader : public ::testing::Test {
 protected:
  void SetUp() override { InitTimeStampFactors(); }
};

TEST_F(Fader, RedAndBlueStepsFadeIntoEachOtherAtTheirBoundary) {
  const TColor halfWay = TKvColorFader::VectorInterpolate(0.5, kBlue, kRed);
  struct TCase {
    bool cyclic;
    int ms;
    TColor expected;
  };
  // The fade of 100 ms is centred on the boundary and runs from 950 to 1050 ms: 960 is a tenth of
  // the way and 1040 nine tenths. In the last row, 2001500 ms is 1000 cycles of 2000 ms plus 1500
  // ms, which falls in the blue step.
  const TCase cases[] = {
      {false, 0, halfWay},  // the first step fades in from the last one
      {false, 50, kRed},   {false, 500, kRed},  {false, 950, kRed},
      {false, 960, TKvColorFader::VectorInterpolate(0.1, kBlue, kRed)},
      {false, 1000, halfWay},
      {false, 1040, TKvColorFader::VectorInterpolate(0.9, kBlue, kRed)},
      {false, 1500, kBlue}, {false, 2000, kBlue}, {false, 9000, kBlue},  // the last step keeps its colour
      {true, 2000, halfWay}, {true, 2500, kRed}, {true, 3000, halfWay}, {true, 3500, kBlue},
      {true, 1000 * 2001 + 500, kBlue},
  };
  for (const TCase& c : cases) {
    // A new fader for each row, so each time is reached in one jump and not by reading on from an
    // earlier one.
    TClockedFader fader(true, c.cyclic, 100);
    fader.AddStep(1000, kRed);
    fader.AddStep(1000, kBlue);
    EXPECT_EQ(fader.At(c.ms), c.expected) << (c.cyclic ? "cyclic " : "") << c.ms << " ms";
  }
  EXPECT_EQ(halfWay, 0x00B400B4);
}

TEST_F(Fader, ReadingOnAndOnFollowsTheSteps) {
  TClockedFader fader(true, true, 100);
  fader.AddStep(1000, kRed);
  fader.AddStep(500, kBlue);
  fader.AddStep(200, kWhite);
  // One cycle lasts 1700 ms: red up to 1000, blue up to 1500, then white. 1750 is 50 ms into the
  // second cycle, where the fade into red has just ended, and 5300 is 200 ms into the fourth.
  const int times[] = {100, 900, 1200, 1600, 1750, 2200, 5300};
  const TColor expected[] = {kRed, kRed, kBlue, kWhite, kRed, kRed, kRed};
  // The same fader answers all the times, so each reading goes on from the step where the last one
  // stopped.
  for (size_t i = 0; i < std::size(times); ++i) EXPECT_EQ(fader.At(times[i]), expected[i]) << times[i] << " ms";
}

TEST_F(Fader, WithoutSmoothingTheColourSwitchesAtTheBoundary) {
  TClockedFader fader(false, false, 100);
  fader.AddStep(1000, kRed);
  fader.AddStep(1000, kBlue);
  EXPECT_EQ(fader.At(0), kRed);
  // The boundary itself still belongs to the earlier step; the switch shows one millisecond later.
  EXPECT_EQ(fader.At(1000), kRed);
  EXPECT_EQ(fader.At(1001), kBlue);
}

TEST_F(Fader, ACrossFadeOfNoLengthIsASwitch) {
  // Smoothing is on, but its length is 0, so there is no share of a fade to work out and the
  // result has to match a plain switch.
  TClockedFader fader(true, true, 0);
  fader.AddStep(1000, kRed);
  fader.AddStep(1000, kBlue);
  EXPECT_EQ(fader.At(0), kRed);
  EXPECT_EQ(fader.At(1000), kRed);
  EXPECT_EQ(fader.At(1001), kBlue);
  EXPECT_EQ(fader.At(2500), kRed);
}

TEST_F(Fader, StepsThatTakeNoTimeDoNotHoldTheReaderInACycle) {
  // The cycle lasts 0 ms. Going round until the steps have used up the elapsed time would never
  // end.
  TClockedFader fader(true, true, 100);
  fader.AddStep(0, kRed);
  fader.AddStep(0, kBlue);
  EXPECT_EQ(fader.At(5000), kRed);
  EXPECT_EQ(fader.At(9000), kRed);
}

TEST_F(Fader, WithoutStepsOrWithOneTheColourStands) {
  TClockedFader fader(0x123456);
  EXPECT_EQ(fader.At(0), 0x123456);
  EXPECT_EQ(fader.At(60000), 0x123456);
  TClockedFader none(true, false, 100);
  // With neither a step nor a starting colour the answer is clNone.
  EXPECT_EQ(none.At(10), clNone);
  fader.AddStep(1000, kBlue);
  EXPECT_EQ(fader.At(70000), kBlue);
}

TEST_F(Fader, SettingTheColourStartsAFadeFromItIntoWhereTheStepsWillBe) {
  TClockedFader fader(true, true, 100);
  fader.AddStep(300, kRed);
  fader.AddStep(1000, kBlue);
  // The fade from white takes 500 ms and aims at the colour the steps show when it ends. That is
  // blue, since red lasts only 300 ms, so halfway at 250 ms white is mixed with blue and red never
  // appears.
  fader.StartUpFrom(kWhite, 777);
  EXPECT_EQ(fader.At(0), kWhite);
  // Half a second after the restart the steps stand 200 ms into the blue one.
  EXPECT_EQ(fader.At(250), TKvColorFader::VectorInterpolate(0.5, kBlue, kWhite));
  EXPECT_EQ(fader.At(500), kBlue);
  EXPECT_EQ(fader.At(1250), kBlue);
  // A cycle lasts 1300 ms, so this is 100 ms into red and past the 50 ms in which red still fades
  // in.
  EXPECT_EQ(fader.At(1400), kRed);  // the next cycle
}

TEST_F(Fader, StepsAreFoundAndDeleted) {
  TClockedFader fader(false, true, 100);
  fader.AddStep(1000, kRed);
  fader.AddStep(500, kBlue);
  fader.AddStep(1000, kBlue);
  EXPECT_EQ(fader.StepCount(), 3);
  // The first match is returned, although the third step lasts 1000 ms as well.
  EXPECT_EQ(fader.FindStep(1000), 0);
  EXPECT_EQ(fader.FindColorStep(kBlue), 1);
  EXPECT_EQ(fader.FindStep(1000, kBlue), 2);
  EXPECT_EQ(fader.FindStep(700), -1);
  EXPECT_EQ(fader.FindColorStep(kWhite), -1);
  // Duration and colour have to match in the same step; 500 ms and red both occur, but in
  // different ones.
  EXPECT_EQ(fader.FindStep(500, kRed), -1);

  // The first two steps end at 1500 ms, so this reading leaves the fader standing in the step that
  // is deleted next.
  EXPECT_EQ(fader.At(1600), kBlue);  // in the third step
  fader.DeleteStep(2);
  EXPECT_EQ(fader.StepCount(), 2);
  EXPECT_EQ(fader.FindStep(1000, kBlue), -1);
  EXPECT_EQ(fader.At(1700), kRed);  // its step gone, the fade goes on from the first
  // Two steps are left, so 2 is now one past the last index.
  EXPECT_THROW(fader.DeleteStep(2), EListError);
  EXPECT_THROW(fader.DeleteStep(-1), EListError);
  fader.DeleteAllSteps();
  EXPECT_EQ(fader.StepCount(), 0);
  EXPECT_EQ(fader.At(1800), kRed);  // the last colour answered
}
}  // namespace
