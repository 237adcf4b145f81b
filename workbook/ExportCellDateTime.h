#pragma once
// Cells that hold a date, a time or both, as a day count (the fraction is the time
// of day). What they hold follows from their number format.
#include "ExportCellNumber.h"
#include "rtl/DateTime.h"
#include "rtl/SmallSet.h"

enum TExportCellDateTimeType : uint8_t { dtDate = 0, dtTime = 1 };
using TExportCellDateTimeTypes = TSmallSet<TExportCellDateTimeType, uint8_t>;

class TExportCellDateTime : public TExportCellCustomNumber {
 public:
  RAVLO_CLASS_INFO()
  // ectDate, ectTime, or ectDateTime for both or neither.
  TExportCellType CellType() const override;

  // The number format expanded and lower-cased, cut at the first ";", with "[h]" as
  // "h" and without "\" and "[...]" parts.
  String DateTimeFormat() const;
  // Stored in lower case as the number format ("n" read as minutes "m", "ampm" and
  // "a/p" as "am/pm"), without analysis.
  void SetDateTimeFormat(const String& aValue);
  // dtDate for a format with d or y, dtTime for one with h or s.
  TExportCellDateTimeTypes DateTimeType() const;
  // The format counts hours beyond 24 ("[h]").
  bool AllowMoreThan24Hours() const;
  void SetAllowMoreThan24Hours(bool aValue);
  // The whole days for a date, the time of day for a time of at most 24 hours, else
  // the value.
  TDateTime DateTime() const;
  void SetDateTime(TDateTime aValue) { SetValue(aValue); }

  String SqlText() const override;
  TExportCell* SetSqlText(const String& aText) override;
  String FormattedText() const override { return SqlText(); }
  TExportCell* SetFormattedText(const String& aText) override { return SetSqlText(aText); }

  // After the style: a serial of the 1904 date system becomes the model's day count.
  void ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles) override;

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
  void AssignDefaultStyle() override;
};

class TExportCellDate : public TExportCellDateTime {
 public:
  RAVLO_CLASS_INFO()

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
};

class TExportCellTime : public TExportCellDateTime {
 public:
  RAVLO_CLASS_INFO()

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
};

// Date and time without seconds.
class TExportCellDateTimeWS : public TExportCellDateTime {
 public:
  RAVLO_CLASS_INFO()

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
};

// Time without seconds.
class TExportCellTimeWS : public TExportCellTime {
 public:
  RAVLO_CLASS_INFO()

 protected:
  void AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) override;
};
