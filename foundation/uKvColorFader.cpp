#include "uKvColorFader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rtl/CharCase.h"
#include "rtl/PointerList.h"

const std::array<TKvHtmlColor, 140> KvHtmlColors = {{
    {u"aliceblue", 0xF0F8FF}, {u"antiquewhite", 0xFAEBD7}, {u"aqua", 0x00FFFF}, {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF}, {u"beige", 0xF5F5DC}, {u"bisque", 0xFFE4C4}, {u"black", 0x000000},
    {u"blanchedalmond", 0xFFEBCD}, {u"blue", 0x0000FF}, {u"blueviolet", 0x8A2BE2}, {u"brown", 0xA52A2A},
    {u"burlywood", 0xDEB887}, {u"cadetblue", 0x5F9EA0}, {u"chartreuse", 0x7FFF00}, {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50}, {u"cornflowerblue", 0x6495ED}, {u"cornsilk", 0xFFF8DC}, {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF}, {u"darkblue", 0x00008B}, {u"darkcyan", 0x008B8B}, {u"darkgoldenrod", 0xB8860B},
    {u"darkgray", 0xA9A9A9}, {u"darkgreen", 0x006400}, {u"darkkhaki", 0xBDB76B}, {u"darkmagenta", 0x8B008B},
    {u"darkolivegreen", 0x556B2F}, {u"darkorange", 0xFF8C00}, {u"darkorchid", 0x9932CC}, {u"darkred", 0x8B0000},
    {u"darksalmon", 0xE9967A}, {u"darkseagreen", 0x8FBC8F}, {u"darkslateblue", 0x483D8B},
    {u"darkslategray", 0x2F4F4F}, {u"darkturquoise", 0x00CED1}, {u"darkviolet", 0x9400D3}, {u"deeppink", 0xFF1493},
    {u"deepskyblue", 0x00BFFF}, {u"dimgray", 0x696969}, {u"dodgerblue", 0x1E90FF}, {u"firebrick", 0xB22222},
    {u"floralwhite", 0xFFFAF0}, {u"forestgreen", 0x228B22}, {u"fuchsia", 0xFF00FF}, {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xF8F8FF}, {u"gold", 0xFFD700}, {u"goldenrod", 0xDAA520}, {u"gray", 0x808080},
    {u"green", 0x008000}, {u"greenyellow", 0xADFF2F}, {u"honeydew", 0xF0FFF0}, {u"hotpink", 0xFF69B4},
    {u"indianred", 0xCD5C5C}, {u"indigo", 0x4B0082}, {u"ivory", 0xFFFFF0}, {u"khaki", 0xF0E68C},
    {u"lavender", 0xE6E6FA}, {u"lavenderblush", 0xFFF0F5}, {u"lawngreen", 0x7CFC00}, {u"lemonchiffon", 0xFFFACD},
    {u"lightblue", 0xADD8E6}, {u"lightcoral", 0xF08080}, {u"lightcyan", 0xE0FFFF},
    {u"lightgoldenrodyellow", 0xFAFAD2}, {u"lightgreen", 0x90EE90}, {u"lightgrey", 0xD3D3D3},
    {u"lightpink", 0xFFB6C1}, {u"lightsalmon", 0xFFA07A}, {u"lightseagreen", 0x20B2AA},
    {u"lightskyblue", 0x87CEFA}, {u"lightslategray", 0x778899}, {u"lightsteelblue", 0xB0C4DE},
    {u"lightyellow", 0xFFFFE0}, {u"lime", 0x00FF00}, {u"limegreen", 0x32CD32}, {u"linen", 0xFAF0E6},
    {u"magenta", 0xFF00FF}, {u"maroon", 0x800000}, {u"mediumaquamarine", 0x66CDAA}, {u"mediumblue", 0x0000CD},
    {u"mediumorchid", 0xBA55D3}, {u"mediumpurple", 0x9370DB}, {u"mediumseagreen", 0x3CB371},
    {u"mediumslateblue", 0x7B68EE}, {u"mediumspringgreen", 0x00FA9A}, {u"mediumturquoise", 0x48D1CC},
    {u"mediumvioletred", 0xC71585}, {u"midnightblue", 0x191970}, {u"mintcream", 0xF5FFFA},
    {u"mistyrose", 0xFFE4E1}, {u"moccasin", 0xFFE4B5}, {u"navajowhite", 0xFFDEAD}, {u"navy", 0x000080},
    {u"oldlace", 0xFDF5E6}, {u"olive", 0x808000}, {u"olivedrab", 0x6B8E23}, {u"orange", 0xFFA500},
    {u"orangered", 0xFF4500}, {u"orchid", 0xDA70D6}, {u"palegoldenrod", 0xEEE8AA}, {u"palegreen", 0x98FB98},
    {u"paleturquoise", 0xAFEEEE}, {u"palevioletred", 0xDB7093}, {u"papayawhip", 0xFFEFD5},
    {u"peachpuff", 0xFFDAB9}, {u"peru", 0xCD853F}, {u"pink", 0xFFC0CB}, {u"plum", 0xDDA0DD},
    {u"powderblue", 0xB0E0E6}, {u"purple", 0x800080}, {u"red", 0xFF0000}, {u"rosybrown", 0xBC8F8F},
    {u"royalblue", 0x4169E1}, {u"saddlebrown", 0x8B4513}, {u"salmon", 0xFA8072}, {u"sandybrown", 0xF4A460},
    {u"seagreen", 0x2E8B57}, {u"seashell", 0xFFF5EE}, {u"sienna", 0xA0522D}, {u"silver", 0xC0C0C0},
    {u"skyblue", 0x87CEEB}, {u"slateblue", 0x6A5ACD}, {u"slategray", 0x708090}, {u"snow", 0xFFFAFA},
    {u"springgreen", 0x00FF7F}, {u"steelblue", 0x4682B4}, {u"tan", 0xD2B48C}, {u"teal", 0x008080},
    {u"thistle", 0xD8BFD8}, {u"tomato", 0xFF6347}, {u"turquoise", 0x40E0D0}, {u"violet", 0xEE82EE},
    {u"wheat", 0xF5DEB3}, {u"white", 0xFFFFFF}, {u"whitesmoke", 0xF5F5F5}, {u"yellow", 0xFFFF00},
    {u"yellowgreen", 0x9ACD32}
}};

namespace {
struct TChannels {
  double R, G, B;
};

TChannels ChannelsOf(TColor aColor) {
  const TColor rgb = ColorToRGB(aColor);
  return {static_cast<double>(rgb & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
          static_cast<double>((rgb >> 16) & 0xFF)};
}

TColor ColorOf(int32_t aR, int32_t aG, int32_t aB) { return aR | (aG << 8) | (aB << 16); }

// $BBGGRR <-> $RRGGBB (the top byte stays).
int32_t SwapRedAndBlue(int32_t aColor) {
  const uint32_t c = static_cast<uint32_t>(aColor);
  return static_cast<int32_t>((c & 0xFF00FF00u) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF));
}

int HexDigitValue(char16_t aChar) {
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0';
  if (aChar >= u'A' && aChar <= u'F') return aChar - u'A' + 10;
  if (aChar >= u'a' && aChar <= u'f') return aChar - u'a' + 10;
  return -1;
}

struct THsl {
  double H, S, L;
};

THsl ToHsl(const TChannels& aColor) {
  const double r = aColor.R / 255, g = aColor.G / 255, b = aColor.B / 255;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  THsl hsl{0, 0, (high + low) / 2};
  const double delta = high - low;
  if (delta == 0) return hsl;
  hsl.S = hsl.L > 0.5 ? delta / (2 - high - low) : delta / (high + low);
  if (high == r) {
    hsl.H = (g - b) / delta + (g < b ? 6 : 0);
  } else if (high == g) {
    hsl.H = (b - r) / delta + 2;
  } else {
    hsl.H = (r - g) / delta + 4;
  }
  hsl.H /= 6;
  return hsl;
}

double HueToChannel(double aP, double aQ, double aHue) {
  if (aHue < 0) aHue += 1;
  if (aHue > 1) aHue -= 1;
  if (aHue < 1.0 / 6) return aP + (aQ - aP) * 6 * aHue;
  if (aHue < 0.5) return aQ;
  if (aHue < 2.0 / 3) return aP + (aQ - aP) * (2.0 / 3 - aHue) * 6;
  return aP;
}

TColor FromHsl(const THsl& aHsl) {
  if (aHsl.S == 0) {
    const int32_t grey = TKvColorFader::Clamp(aHsl.L * 255);
    return ColorOf(grey, grey, grey);
  }
  const double q = aHsl.L < 0.5 ? aHsl.L * (1 + aHsl.S) : aHsl.L + aHsl.S - aHsl.L * aHsl.S;
  const double p = 2 * aHsl.L - q;
  return ColorOf(TKvColorFader::Clamp(HueToChannel(p, q, aHsl.H + 1.0 / 3) * 255),
                 TKvColorFader::Clamp(HueToChannel(p, q, aHsl.H) * 255),
                 TKvColorFader::Clamp(HueToChannel(p, q, aHsl.H - 1.0 / 3) * 255));
}

TColor WithLightness(TColor aColor, double aLightness) {
  THsl hsl = ToHsl(ChannelsOf(aColor));
  hsl.L = std::clamp(aLightness * hsl.L, 0.0, 1.0);
  return FromHsl(hsl);
}
}  // namespace

TColor TKvColorFader::AddColor(TColor aColor, int32_t aR, int32_t aG, int32_t aB) {
  const TChannels c = ChannelsOf(aColor);
  return ColorOf(Clamp(c.R + aR), Clamp(c.G + aG), Clamp(c.B + aB));
}

TColor TKvColorFader::MulColor(TColor aColor, double aR, double aG, double aB) {
  const TChannels c = ChannelsOf(aColor);
  return ColorOf(Clamp(c.R * aR), Clamp(c.G * aG), Clamp(c.B * aB));
}

int32_t TKvColorFader::Clamp(double aValue) {
  const double rounded = std::nearbyint(aValue);
  if (!(rounded > 0)) return 0;  // NaN too
  if (rounded > 255) return 255;
  return static_cast<int32_t>(rounded);
}

TColor TKvColorFader::VectorInterpolate(double aMix, TColor aColor1, TColor aColor2) {
  const TColor rgb1 = ColorToRGB(aColor1), rgb2 = ColorToRGB(aColor2);
  if (rgb1 == rgb2) return rgb1;
  const TChannels p = ChannelsOf(rgb1), q = ChannelsOf(rgb2);
  const TChannels m{aMix * p.R + (1 - aMix) * q.R, aMix * p.G + (1 - aMix) * q.G, aMix * p.B + (1 - aMix) * q.B};
  const double mixedLength = std::sqrt(m.R * m.R + m.G * m.G + m.B * m.B);
  // A mix that cancels to black (a weight of 1 on black, say) has no length to scale.
  if (mixedLength == 0) return clBlack;
  const double scale = (aMix * std::sqrt(p.R * p.R + p.G * p.G + p.B * p.B) +
                        (1 - aMix) * std::sqrt(q.R * q.R + q.G * q.G + q.B * q.B)) /
                       mixedLength;
  return ColorOf(Clamp(m.R * scale), Clamp(m.G * scale), Clamp(m.B * scale));
}

uint32_t TKvColorFader::ColorToAlphaColor(TColor aColor, uint8_t aAlpha) {
  return RGBToAlphaColor(ColorToRGB(aColor), aAlpha);
}

uint32_t TKvColorFader::RGBToAlphaColor(int32_t aColor, uint8_t aAlpha) {
  return (static_cast<uint32_t>(SwapRedAndBlue(aColor)) & 0xFFFFFFu) | (static_cast<uint32_t>(aAlpha) << 24);
}

uint32_t TKvColorFader::RGBAToAlphaColor(int32_t aColor) { return static_cast<uint32_t>(SwapRedAndBlue(aColor)); }

int32_t TKvColorFader::Lighten(TColor aColor, double aValue) { return WithLightness(aColor, 1 + aValue); }

int32_t TKvColorFader::Darken(TColor aColor, double aValue) { return WithLightness(aColor, 1 - aValue); }

String TKvColorFader::Color2HTML(TColor aColor, bool aIncludeHash) {
  const int32_t value = SwapRedAndBlue(ColorToRGB(aColor)) & 0xFFFFFF;
  for (const TKvHtmlColor& color : KvHtmlColors) {
    if (color.Value == value) return color.Name;
  }
  // "#" only makes sense before digits: "#red" is no HTML colour.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(value));
  return (aIncludeHash ? u"#" : u"") + AsciiToString(digits);
}

int32_t TKvColorFader::TranslateColorName(const String& aName) {
  for (const TKvHtmlColor& color : KvHtmlColors) {
    if (aName == color.Name) return SwapRedAndBlue(color.Value);
  }
  return 0;
}

int32_t TKvColorFader::HTML2Color(const String& aHTML) {
  const size_t start = !aHTML.empty() && aHTML[0] == u'#' ? 1 : 0;
  int32_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const size_t at = start + 2 * i;
    const int high = at + 1 < aHTML.size() ? HexDigitValue(aHTML[at]) : -1;
    const int low = high >= 0 ? HexDigitValue(aHTML[at + 1]) : -1;
    if (low < 0) return TranslateColorName(LowerCase(aHTML));
    channels[i] = high * 16 + low;
  }
  return ColorOf(channels[0], channels[1], channels[2]);
}

TKvColorFader::TKvColorFader(TColor aColor) : TKvColorFader(true, false, 100) {
  theStartUpColor = aColor;
  theLastColor = aColor;
}

TKvColorFader::TKvColorFader(bool aSmooth, bool aCyclic, int32_t aFadeTime)
    : theStartUpColor(clNone),
      theLastColor(clNone),
      theLastStepStart(true),
      theNow(true),
      theSmooth(aSmooth),
      theCyclic(aCyclic),
      theFadeTime(aFadeTime) {}

void TKvColorFader::SetClock(std::function<int64_t()> aClock) {
  theClock = std::move(aClock);
  ReadNow();
  theLastStepStart.Assign(theNow);
}

const TKvColorFadeStep& TKvColorFader::GetStep(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= StepCount()) TList::IndexError(aIndex);
  return *theSteps[aIndex];
}

void TKvColorFader::AddStep(int32_t aTime, TColor aTargetColor) {
  theSteps.push_back(std::make_unique<TKvColorFadeStep>(aTime, aTargetColor));
}

void TKvColorFader::DeleteStep(int32_t aIndex) {
  GetStep(aIndex);
  theSteps.erase(theSteps.begin() + aIndex);
  // The fade goes on from the first step when its own step is gone.
  if (theLastStep >= StepCount()) theLastStep = 0;
}

void TKvColorFader::DeleteAllSteps() {
  theSteps.clear();
  theLastStep = 0;
}

int32_t TKvColorFader::FindStep(int32_t aTime) const {
  for (int32_t i = 0; i < StepCount(); ++i) {
    if (theSteps[i]->Time() == aTime) return i;
  }
  return -1;
}

int32_t TKvColorFader::FindColorStep(TColor aColor) const {
  for (int32_t i = 0; i < StepCount(); ++i) {
    if (theSteps[i]->TargetColor() == aColor) return i;
  }
  return -1;
}

int32_t TKvColorFader::FindStep(int32_t aTime, TColor aColor) const {
  for (int32_t i = 0; i < StepCount(); ++i) {
    if (theSteps[i]->Time() == aTime && theSteps[i]->TargetColor() == aColor) return i;
  }
  return -1;
}

TColor TKvColorFader::GetStepColor(int32_t aIndex, int32_t aTime) const {
  const TKvColorFadeStep& step = GetStep(aIndex);
  // A cross-fade of no length is a plain switch.
  if (!theSmooth || theFadeTime <= 0) return step.TargetColor();
  const int32_t count = StepCount();
  const int32_t half = theFadeTime / 2;
  const double fadeTime = theFadeTime;
  if (aTime < half) {
    return VectorInterpolate(aTime / fadeTime + 0.5, step.TargetColor(),
                             GetStep((aIndex + count - 1) % count).TargetColor());
  }
  if (aTime <= step.Time() - half) return step.TargetColor();
  if (aIndex < count - 1 || theCyclic) {
    return VectorInterpolate(0.5 - (step.Time() - aTime) / fadeTime, GetStep((aIndex + 1) % count).TargetColor(),
                             step.TargetColor());
  }
  return step.TargetColor();
}

TColor TKvColorFader::CurrentColor() {
  const int32_t count = StepCount();
  if (count == 0) {
    theStartUp = false;
    return theLastColor;
  }
  ReadNow();
  int32_t elapsed = theNow.GetDiffFromMs(theLastStepStart);
  if (theStartUp) {
    // Where the steps stand when the start-up fade ends: it fades into that colour.
    int32_t remaining = theStartUpFadeTime;
    int32_t index = 0;
    while (remaining >= GetStep(index).Time() && GetStep(index).Time() > 0) {
      remaining -= GetStep(index).Time();
      index = (index + 1) % count;
    }
    const TColor target = GetStepColor(index, remaining);
    if (elapsed < theStartUpFadeTime) {
      theLastColor = VectorInterpolate(static_cast<double>(elapsed) / theStartUpFadeTime, target, theStartUpColor);
      return theLastColor;
    }
    theStartUp = false;
    theLastStep = 0;
    theLastColor = target;
  }
  if (count == 1) return GetStep(0).TargetColor();
  if (theCyclic) {
    // A cycle whose steps take no time in all would never be left: it stands still.
    int64_t cycleTime = 0;
    for (const auto& step : theSteps) cycleTime += step->Time();
    if (cycleTime <= 0) return GetStep(theLastStep).TargetColor();
  }
  while (GetStep(theLastStep).Time() < elapsed) {
    if (!theCyclic && theLastStep == count - 1) break;
    elapsed -= GetStep(theLastStep).Time();
    theLastStep = (theLastStep + 1) % count;
    theLastStepStart.Assign(theNow);
    theLastStepStart.AddSeconds(-elapsed * 0.001);
  }
  theLastColor = theSmooth ? GetStepColor(theLastStep, elapsed) : GetStep(theLastStep).TargetColor();
  return theLastColor;
}

void TKvColorFader::SetCurrentColor(TColor aColor) {
  theLastStep = 0;
  ReadNow();
  theLastStepStart.Assign(theNow);
  theStartUp = true;
  theStartUpColor = aColor;
}
