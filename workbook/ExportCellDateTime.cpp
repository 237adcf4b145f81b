/*
 * Derives what a cell holds, a date, a time or both, from its number format each time it is asked,
 * and converts the day count to and from text accordingly. The setters normalise a format before
 * storing it, and the readers expand and strip it before looking for letters. Since the text
 * methods choose their conversion by the format, the format has to be in place before text is read
 * or written. New cells take their format from the worksheet's defaults, with each derived class
 * replacing what its base has just set.
 */
#include "ExportCellDateTime.h"

#include <algorithm>
#include <cmath>

#include "DateTimeText.h"
#include "ExportWorkbook.h"
#include "rtl/CharCase.h"
#include "rtl/StringReplace.h"

RAVLO_DEFINE_CLASS(TExportCellDateTime, TExportCellCustomNumber);
RAVLO_DEFINE_CLASS(TExportCellDate, TExportCellDateTime);
RAVLO_DEFINE_CLASS(TExportCellTime, TExportCellDateTime);
RAVLO_DEFINE_CLASS(TExportCellDateTimeWS, TExportCellDateTime);
RAVLO_DEFINE_CLASS(TExportCellTimeWS, TExportCellTime);

namespace {

bool Has(const String& aText, char16_t aChar) { return aText.find(aChar) != String::npos; }

bool BothSystemMarkers(TExportWorkSheet& aWorkSheet) {
  return aWorkSheet.NewCellDateFormat() == EXPORT_SYS_DATE && aWorkSheet.NewCellTimeFormat() == EXPORT_SYS_TIME;
}

// The format without seconds, or aFallback when it has none to drop.
String WithoutSeconds(const String& aFormat, const String& aFallback) {
  String lower = LowerCase(aFormat);
  if (lower.find(u":ss") == String::npos) return aFallback;
  return ReplaceAll(lower, u":ss", u"");
}

}  // namespace

// --- TExportCellDateTime ---

String TExportCellDateTime::DateTimeFormat() const {
  // System markers are expanded here on reading, so the stored format can stay a marker.
  String format = LowerCase(ExpandDateTimeFormat(ExcelNumberFormat()));
  format = format.substr(0, format.find(u';'));
  // This has to come before the loop, which drops every bracketed part: "[h]:mm" would otherwise
  // become ":mm" and no longer count as a time.
  format = ReplaceAll(format, u"[h]", u"h");
  String result;
  for (size_t i = 0; i < format.size(); ++i) {
    // Only the backslash goes; the character it precedes is looked at next like any other.
    if (format[i] == u'\\') continue;
    if (format[i] == u'[') {
      size_t close = format.find(u']', i);
      // A bracket that is never closed ends the result at that point.
      if (close == String::npos) break;
      i = close;
      continue;
    }
    result += format[i];
  }
  return result;
}

// Example: "HH:NN AMPM" is stored as "hh:mm am/pm".
void TExportCellDateTime::SetDateTimeFormat(const String& aValue) {
  // Lower case, n for minutes as m, and ampm or a/p as am/pm. A format already in that
  // form (the system markers every new date cell gets) is stored as it is.
  const bool lowerWithoutN =
      std::none_of(aValue.begin(), aValue.end(), [](char16_t c) { return c == u'n' || LowCaseChar(c) != c; });
  if (lowerWithoutN && aValue.find(u"ampm") == String::npos && aValue.find(u"a/p") == String::npos) {
    SetExcelNumberFormat(aValue, false);
    return;
  }
  String format = LowerCase(aValue);
  std::replace(format.begin(), format.end(), u'n', u'm');
  if (format.find(u"ampm") != String::npos) format = ReplaceAll(format, u"ampm", u"am/pm");
  if (format.find(u"a/p") != String::npos) format = ReplaceAll(format, u"a/p", u"am/pm");
  SetExcelNumberFormat(format, false);
}

// The letter m is left out because it can mean months or minutes, so a format of "mm" alone gives
// an empty set and CellType answers ectDateTime.
TExportCellDateTimeTypes TExportCellDateTime::DateTimeType() const {
  const String format = DateTimeFormat();
  TExportCellDateTimeTypes result;
  if (Has(format, u'd') || Has(format, u'y')) result.Include(dtDate);
  if (Has(format, u'h') || Has(format, u's')) result.Include(dtTime);
  return result;
}

TExportCellType TExportCellDateTime::CellType() const {
  const TExportCellDateTimeTypes type = DateTimeType();
  if (type == TExportCellDateTimeTypes{dtTime}) return ectTime;
  if (type == TExportCellDateTimeTypes{dtDate}) return ectDate;
  return ectDateTime;
}

// Looks at the stored format, because DateTimeFormat has already turned "[h]" into "h".
bool TExportCellDateTime::AllowMoreThan24Hours() const {
  return LowerCase(ExcelNumberFormat()).find(u"[h]") != String::npos;
}

void TExportCellDateTime::SetAllowMoreThan24Hours(bool aValue) {
  if (aValue == AllowMoreThan24Hours()) return;
  // Every h is bracketed first and a doubled pair is then merged: "hh:mm" becomes "[h][h]:mm" and
  // then "[h]:mm". Switching off turns "[h]:mm" into "hh:mm".
  if (aValue) SetDateTimeFormat(ReplaceAll(ReplaceAll(DateTimeFormat(), u"h", u"[h]"), u"[h][h]", u"[h]"));
  else SetDateTimeFormat(ReplaceAll(LowerCase(ExcelNumberFormat()), u"[h]", u"hh"));
}

// For a value of 1.75 a date format gives 1, a time format 0.75, and a format with "[h]" or with
// both parts 1.75. The stored value itself is not changed.
TDateTime TExportCellDateTime::DateTime() const {
  const TExportCellDateTimeTypes type = DateTimeType();
  if (type == TExportCellDateTimeTypes{dtDate}) return std::trunc(Value());
  if (type == TExportCellDateTimeTypes{dtTime} && !AllowMoreThan24Hours()) return Value() - std::trunc(Value());
  return Value();
}

String TExportCellDateTime::SqlText() const {
  const TExportCellDateTimeTypes type = DateTimeType();
  if (type == TExportCellDateTimeTypes{dtDate}) return DateToText(Value());
  if (type == TExportCellDateTimeTypes{dtTime})
    return AllowMoreThan24Hours() ? TimeTotalHoursToText(Value()) : TimeToText(Value());
  return DateTimeToText(Value());
}

TExportCell* TExportCellDateTime::SetSqlText(const String& aText) {
  const TExportCellDateTimeTypes type = DateTimeType();
  if (type == TExportCellDateTimeTypes{dtDate}) SetValue(TextToDate(aText));
  else if (type == TExportCellDateTimeTypes{dtTime}) SetValue(TextToTime(aText));
  else SetValue(TextToDateTime(aText));
  return this;
}

void TExportCellDateTime::ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles) {
  TExportCellCustomNumber::ReadXLSXStyle(aHasValue, aStyleIndex, aStyles);
  TExportWorkbook* workbook = Workbook();
  // Serial 0 of the 1904 system is day 1462 of the 1900 system. The shift is added to the value
  // already in the cell, so the value must be loaded before this call, and a second call would
  // shift it again. A cell without a workbook is not shifted.
  if (workbook && workbook->Use1904DateSystem()) SetValue(Value() + 1462);
}

void TExportCellDateTime::AssignDefaultStyle() { SetAlignment(cahCenter); }

void TExportCellDateTime::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCellCustomNumber::AssignNewCellDefaults(aWorkSheet);
  // cahAuto on the sheet means no preference and leaves the alignment as it stands.
  if (aWorkSheet.NewCellDateTimeAlignment() != cahAuto) SetAlignment(aWorkSheet.NewCellDateTimeAlignment());
  // Two system markers become the one combined marker. If either format is custom, both are
  // expanded and joined with a space, so the result holds no marker for that pair.
  if (BothSystemMarkers(aWorkSheet)) SetDateTimeFormat(EXPORT_SYS_DATETIME);
  else
    SetDateTimeFormat(ExpandDateTimeFormat(aWorkSheet.NewCellDateFormat()) + u" " +
                      ExpandDateTimeFormat(aWorkSheet.NewCellTimeFormat()));
}

void TExportCellDate::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  // The base call sets the alignment and a combined format; the format is then replaced by the
  // date half alone, so the base has to run first.
  TExportCellDateTime::AssignNewCellDefaults(aWorkSheet);
  SetDateTimeFormat(aWorkSheet.NewCellDateFormat());
}

void TExportCellTime::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCellDateTime::AssignNewCellDefaults(aWorkSheet);
  SetDateTimeFormat(aWorkSheet.NewCellTimeFormat());
}

void TExportCellDateTimeWS::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCellDateTime::AssignNewCellDefaults(aWorkSheet);
  // DateTimeFormat reads the combined format the base call has just stored: "yyyy-mm-dd hh:mm:ss"
  // loses ":ss" and becomes "yyyy-mm-dd hh:mm".
  if (BothSystemMarkers(aWorkSheet)) SetDateTimeFormat(EXPORT_SYS_DATETIME_WS);
  else
    SetDateTimeFormat(WithoutSeconds(DateTimeFormat(), ExpandDateTimeFormat(aWorkSheet.NewCellDateFormat()) + u" hh:mm"));
}

void TExportCellTimeWS::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  TExportCellTime::AssignNewCellDefaults(aWorkSheet);
  if (aWorkSheet.NewCellTimeFormat() == EXPORT_SYS_TIME) SetDateTimeFormat(EXPORT_SYS_TIME_WS);
  else SetDateTimeFormat(WithoutSeconds(DateTimeFormat(), aWorkSheet.NewCellDateFormat() + u" hh:mm"));
}
