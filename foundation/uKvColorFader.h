#pragma once
// A colour that fades through a list of timed steps, and the colour arithmetic and
// HTML colour texts that the painting code shares. Colours are $00BBGGRR; a system
// colour is resolved to the colour the system shows for it first.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rtl/Color.h"
#include "rtl/RtlString.h"
#include "uKvTimeStamp.h"

// An HTML colour name (lower case) and its standard value as $RRGGBB.
struct TKvHtmlColor {
  const char16_t* Name;
  int32_t Value;
};
// The 140 names, in alphabetical order.
extern const std::array<TKvHtmlColor, 140> KvHtmlColors;

class TKvColorFadeStep {
 public:
  TKvColorFadeStep(int32_t aTime, TColor aTargetColor) : theTime(aTime), theTargetColor(aTargetColor) {}
  int32_t Time() const { return theTime; }  // milliseconds the step lasts
  void SetTime(int32_t aTime) { theTime = aTime; }
  TColor TargetColor() const { return theTargetColor; }
  void SetTargetColor(TColor aColor) { theTargetColor = aColor; }

 private:
  int32_t theTime;
  TColor theTargetColor;
};

class TKvColorFader {
 public:
  // Smooth, not cyclic, cross-fades of 100 ms; starts from aColor.
  explicit TKvColorFader(TColor aColor);
  TKvColorFader(bool aSmooth, bool aCyclic, int32_t aFadeTime);
  TKvColorFader(const TKvColorFader&) = delete;
  TKvColorFader& operator=(const TKvColorFader&) = delete;
  virtual ~TKvColorFader() = default;

  static TColor AddColor(TColor aColor, int32_t aR, int32_t aG, int32_t aB);  // channels clamped to 0..255
  static TColor MulColor(TColor aColor, double aR, double aG, double aB);     // rounded, clamped to 0..255
  static int32_t Clamp(double aValue);                                        // rounded into 0..255
  // Mixes the two colours as vectors whose length also mixes, so that a half-way
  // colour keeps the brightness of its ends; aMix 1 gives aColor1, 0 gives aColor2.
  static TColor VectorInterpolate(double aMix, TColor aColor1, TColor aColor2);
  // $AARRGGBB.
  static uint32_t ColorToAlphaColor(TColor aColor) { return ColorToAlphaColor(aColor, 0xFF); }
  static uint32_t ColorToAlphaColor(TColor aColor, uint8_t aAlpha);
  static uint32_t RGBToAlphaColor(int32_t aColor, uint8_t aAlpha);
  static uint32_t RGBAToAlphaColor(int32_t aColor);  // the top byte is the alpha
  // Lightness (0..1 of the hue-saturation-lightness model) raised or lowered by aValue
  // times itself, within 0..1.
  static int32_t Lighten(TColor aColor, double aValue);
  static int32_t Darken(TColor aColor, double aValue);
  // The colour's HTML name, else "RRGGBB" (with "#" in front when asked).
  static String Color2HTML(TColor aColor, bool aIncludeHash);
  static int32_t TranslateColorName(const String& aName);  // exact name; 0 when none
  // "#RRGGBB" or "RRGGBB", else the colour of the name (any case); 0 when neither.
  static int32_t HTML2Color(const String& aHTML);
  static TColor IfThen(bool aValue, TColor aTrue, TColor aFalse) { return aValue ? aTrue : aFalse; }

  // The colour of the fade now. Setting it restarts the fade from the first step with
  // a start-up fade from the given colour.
  TColor CurrentColor();
  void SetCurrentColor(TColor aColor);
  int32_t StepCount() const { return static_cast<int32_t>(theSteps.size()); }
  bool Smooth() const { return theSmooth; }
  void SetSmooth(bool aValue) { theSmooth = aValue; }
  bool Cyclic() const { return theCyclic; }
  void SetCyclic(bool aValue) { theCyclic = aValue; }
  int32_t FadeTime() const { return theFadeTime; }
  void SetFadeTime(int32_t aValue) { theFadeTime = aValue; }

  void AddStep(int32_t aTime, TColor aTargetColor);
  void DeleteStep(int32_t aIndex);  // raises the list error for an index out of range
  void DeleteAllSteps();
  // Index of the first step with that time and/or colour, -1 when none.
  int32_t FindStep(int32_t aTime) const;
  int32_t FindColorStep(TColor aColor) const;
  int32_t FindStep(int32_t aTime, TColor aColor) const;

 protected:
  // The counter that the fade reads its time from; both time stamps restart on it.
  void SetClock(std::function<int64_t()> aClock);

 private:
  const TKvColorFadeStep& GetStep(int32_t aIndex) const;
  TColor GetStepColor(int32_t aIndex, int32_t aTime) const;
  void ReadNow() { theNow.SetValue(theClock()); }

  bool theStartUp = false;
  TColor theStartUpColor;
  int32_t theStartUpFadeTime = 500;
  TColor theLastColor;
  int32_t theLastStep = 0;
  TKvTimeStamp theLastStepStart;
  TKvTimeStamp theNow;
  bool theSmooth;
  bool theCyclic;
  int32_t theFadeTime;
  std::vector<std::unique_ptr<TKvColorFadeStep>> theSteps;
  std::function<int64_t()> theClock = &TKvTimeStamp::GetTimeStamp;
};
