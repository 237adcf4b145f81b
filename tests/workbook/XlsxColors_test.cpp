/*
 * Feeds small XML snippets to the theme, colour and font readers and compares the results with
 * literal values. SetUp fills the theme colours from kTheme; ColorOf and FontOf then parse a
 * snippet into the shared document and pass its root element to the reader, along with those
 * colours and the default palette. A colour inside a font goes through the same theme lookup as
 * one read alone.
 */
#include <gtest/gtest.h>

#include "ColorText.h"
#include "XLSXColorAttributes.h"
#include "XLSXFontElement.h"
#include "XmlPDOM.h"

namespace {

// The sysClr entries name a system colour in val, so their usable value is the one in lastClr.
constexpr const char* kTheme =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements><a:clrScheme>"
    "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
    "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"
    "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"
    "<a:accent1><a:srgbClr val=\"FF0000\"/></a:accent1><a:accent2><a:prstClr val=\"red\"/></a:accent2>"
    "</a:clrScheme></a:themeElements></a:theme>";

class XlsxColors : public ::testing::Test {
 protected:
  void SetUp() override {
    TXMLDocument theme;
    // A fatal failure here makes the test framework skip the test body, so no test runs against a
    // half-read theme.
    ASSERT_TRUE(theme.LoadFromXML_UTF8(kTheme));
    fThemeColors.ReadThemeColors(*theme.Node());
  }
  TColor ColorOf(const char* aElement) {
    // EXPECT is used because ASSERT can only stand in a function that returns void. Each call
    // replaces the document of the call before.
    EXPECT_TRUE(fDocument.LoadFromXML_UTF8(aElement)) << aElement;
    return ParseColorAttributes(fDocument.DocumentElement(), fThemeColors, fPalette);
  }
  TExportFont FontOf(const char* aElement, const String& aNameElement = u"name") {
    EXPECT_TRUE(fDocument.LoadFromXML_UTF8(aElement)) << aElement;
    TExportFont font;
    ReadFontElement(*fDocument.DocumentElement(), aNameElement, font, fThemeColors, fPalette);
    return font;
  }

  TExporterXLSX_ThemeColors fThemeColors;
  TExporterXLSX_Palette fPalette;
  TXMLDocument fDocument;
};

TEST_F(XlsxColors, ThemeColoursComeInTheOrderStylesNumberThem) {
  ASSERT_EQ(fThemeColors.Count(), 6);
  // The scheme lists dark before light, but the reader swaps each pair: index 0 is bg1 from lt1,
  // white, and index 1 is tx1 from dk1, black. An entry whose colour is not read still keeps its
  // place, so the indexes after it would not shift.
  const char16_t* names[] = {u"bg1", u"tx1", u"bg2", u"tx2", u"accent1", u"accent2"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(fThemeColors.GetI(i)->Name(), names[i]) << i;
  EXPECT_EQ(fThemeColors.GetI(0)->Color(), RGBToColor(255, 255, 255));
  EXPECT_EQ(fThemeColors.GetI(1)->Color(), RGBToColor(0, 0, 0));
  EXPECT_EQ(fThemeColors.GetI(2)->Color(), RGBToColor(0xEE, 0xEC, 0xE1));
  EXPECT_EQ(fThemeColors.GetI(5)->Color(), clNone);  // a colour kind that is not read
  EXPECT_EQ(fThemeColors.Find(u"accent1"), fThemeColors.GetI(4));
  EXPECT_EQ(fThemeColors.Find(u"dk1"), nullptr);
}

TEST_F(XlsxColors, AThemePartWithoutASchemeGivesNoColours) {
  TXMLDocument empty;
  ASSERT_TRUE(empty.LoadFromXML_UTF8("<a:theme/>"));
  fThemeColors.ReadThemeColors(*empty.Node());
  // SetUp has already read six colours, so a count of 0 also shows that reading again clears the
  // earlier ones.
  EXPECT_EQ(fThemeColors.Count(), 0);
}

TEST_F(XlsxColors, ColourAttributes) {
  // The attributes are tried in the order rgb, theme, indexed. A negative tint darkens and a
  // positive one lightens: -0.5 takes white from 255 to 127 in each channel, and 0.5 moves red
  // halfway to white, giving 128 in green and blue.
  const struct {
    const char* Element;
    TColor Expected;
  } cases[] = {
      {"<color rgb=\"FFFFCC99\"/>", RGBToColor(0xFF, 0xCC, 0x99)},
      {"<color rgb=\"FF0000\" theme=\"1\"/>", RGBToColor(0xFF, 0, 0)},  // rgb first
      {"<color theme=\"0\" tint=\"-0.5\"/>", RGBToColor(127, 127, 127)},
      {"<color theme=\"1\"/>", RGBToColor(0, 0, 0)},
      {"<color theme=\"4\" tint=\"0\"/>", RGBToColor(255, 0, 0)},
      {"<color theme=\"4\" tint=\"0.5\"/>", RGBToColor(255, 128, 128)},
      {"<color theme=\"99\" indexed=\"2\"/>", RGBToColor(255, 0, 0)},  // theme outside: indexed
      {"<color indexed=\"64\"/>", RGBToColor(0, 0, 0)},
      {"<color indexed=\"66\"/>", clNone},
      {"<color auto=\"1\"/>", clNone},
      {"<color/>", clNone},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorOf(c.Element), c.Expected) << c.Element;
  // A null element counts as no colour, so a missing colour child needs no check before the call.
  EXPECT_EQ(ParseColorAttributes(nullptr, fThemeColors, fPalette), clNone);
}

TEST_F(XlsxColors, FontSwitches) {
  // The mere presence of b switches bold on, and val can switch it off again with 0 or false.
  const struct {
    const char* Element;
    TExportFontStyleBIS Bold;
  } cases[] = {
      {"<font><b/></font>", efsYes},           {"<font><b val=\"1\"/></font>", efsYes},
      {"<font><b val=\"true\"/></font>", efsYes}, {"<font><b val=\"0\"/></font>", efsNo},
      {"<font><b val=\"false\"/></font>", efsNo}, {"<font/>", efsNo},
  };
  for (const auto& c : cases) EXPECT_EQ(FontOf(c.Element).Style().Bold(), c.Bold) << c.Element;
}

TEST_F(XlsxColors, FontElement) {
  TExportFont font = FontOf(
      "<font><i/><strike val=\"0\"/><u val=\"singleAccounting\"/><vertAlign val=\"subscript\"/><sz val=\"12.5\"/>"
      "<color theme=\"4\"/><name val=\"Arial\"/></font>");
  EXPECT_EQ(font.Style().Italic(), efsYes);
  EXPECT_EQ(font.Style().StrikeOut(), efsNo);
  EXPECT_EQ(font.Style().Underline(), efuSingleAccounting);
  EXPECT_EQ(font.Style().Escapement(), efeSubscript);
  EXPECT_EQ(font.Size(), 12);  // halves to even
  EXPECT_EQ(font.Color(), RGBToColor(255, 0, 0));
  EXPECT_EQ(font.Name(), u"Arial");
  EXPECT_EQ(FontOf("<font><u/><vertAlign/></font>").Style().Underline(), efuSingle);
  EXPECT_EQ(FontOf("<font><u/><vertAlign/></font>").Style().Escapement(), efeSuperscript);
  // An underline kind that is not known gives efuAuto, which differs from the efuNo of a font
  // without a u element.
  EXPECT_EQ(FontOf("<font><u val=\"wavy\"/><vertAlign val=\"baseline\"/></font>").Style().Underline(), efuAuto);
  EXPECT_EQ(FontOf("<font><vertAlign val=\"baseline\"/></font>").Style().Escapement(), efeAuto);
  EXPECT_EQ(FontOf("<font/>").Style().Underline(), efuNo);
  // A size that is not a number leaves the default of 10.
  EXPECT_EQ(FontOf("<font><sz val=\"big\"/></font>").Size(), 10);
  // The name element is a parameter because rich text runs call it rFont where style fonts use
  // name; the other one is then ignored.
  EXPECT_EQ(FontOf("<rPr><rFont val=\"Calibri\"/><name val=\"Arial\"/></rPr>", u"rFont").Name(), u"Calibri");
  EXPECT_EQ(FontOf("<font/>").Color(), clNone);
}

}  // namespace
