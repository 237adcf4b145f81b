#include <windows.h>

#include "FormatSettings.h"

namespace {

String LocaleText(LCTYPE aType, const char16_t* aDefault) {
  wchar_t buffer[128];
  int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, aType, buffer, 128);
  if (length <= 1) return aDefault;
  return FromWide(buffer, static_cast<size_t>(length - 1));
}

// Windows pictures use M for months, m for minutes, H for 24-hour clocks and t for the
// am/pm marker; quoted literals stay as they are.
String FromLocalePicture(const String& aPicture, bool aTime) {
  String result;
  for (size_t i = 0; i < aPicture.size(); ++i) {
    char16_t c = aPicture[i];
    if (c == u'\'') {
      size_t end = aPicture.find(u'\'', i + 1);
      if (end == String::npos) end = aPicture.size();
      result.append(aPicture, i, end - i + 1);
      i = end;
    } else if (c == u't') {
      while (i + 1 < aPicture.size() && aPicture[i + 1] == u't') ++i;
      result += u"ampm";
    } else if (c == u'H') {
      result += u'h';
    } else if (c == u'M') {
      result += u'm';
    } else if (c == u'm' && aTime) {
      result += u'n';
    } else {
      result += c;
    }
  }
  return result;
}

// A numeric locale value, or the default when the locale has none or one beyond aMaximum.
uint8_t LocaleNumber(LCTYPE aType, uint8_t aMaximum, uint8_t aDefault) {
  DWORD value = 0;
  int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, aType | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&value),
                              sizeof(value) / sizeof(wchar_t));
  if (length == 0 || value > aMaximum) return aDefault;
  return static_cast<uint8_t>(value);
}

}  // namespace

TSystemNumberFormats SystemNumberFormats() {
  return {LocaleText(LOCALE_SDECIMAL, u"."),
          LocaleText(LOCALE_STHOUSAND, u","),
          LocaleText(LOCALE_SCURRENCY, u"$"),
          LocaleNumber(LOCALE_ICURRENCY, 3, 0),
          LocaleNumber(LOCALE_INEGCURR, 15, 0),
          LocaleNumber(LOCALE_ICURRDIGITS, 18, 2)};
}

TSystemDateTimeFormats SystemDateTimeFormats() {
  return {FromLocalePicture(LocaleText(LOCALE_SSHORTDATE, u"dd.MM.yyyy"), false),
          FromLocalePicture(LocaleText(LOCALE_STIMEFORMAT, u"HH:mm:ss"), true),
          FromLocalePicture(LocaleText(LOCALE_SSHORTTIME, u"HH:mm"), true)};
}
