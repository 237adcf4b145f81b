/*
 * Checks how date and time cells tie their number format to their value. A format comes from the
 * sheet's defaults or is set directly, and analysing it decides whether the cell holds a date, a
 * time or both. That decision then controls which part of the serial number DateTime and SqlText
 * give back. Serials count days, with the time of day as the fraction.
 */
#include "ExportCellDateTime.h"

#include <gtest/gtest.h>

#include "DateTimeText.h"
#include "WorkbookFixture.h"

namespace {

struct TNoStyles : TExportCellStyleReader {
  void ReadStyle(int32_t, TExportCellStyle&, TExportCell*) override {}
};

using ExportCellDateTimeTest = WorkbookTest;

// The sheet's formats must be set before the cell is created, because creation derives the cell's
// format from them. Each case therefore takes a new column.
TEST_F(ExportCellDateTimeTest, FormatsDeriveFromTheSheetsDefaults) {
  struct Case {
    const char16_t* date;
    const char16_t* time;
    TExportCellClass cls;
    const char16_t* format;
  };
  // System placeholders map to the placeholder for the class. Explicit formats are lower-cased and
  // minutes change from nn to mm. The WS classes also drop seconds, so hh:nn:ss becomes hh:mm.
  const Case cases[] = {
      {u"%sysdate%", u"%systime%", ClassOf<TExportCellDateTime>(), u"%sysdatetime%"},
      {u"%sysdate%", u"%systime%", ClassOf<TExportCellDate>(), u"%sysdate%"},
      {u"%sysdate%", u"%systime%", ClassOf<TExportCellTime>(), u"%systime%"},
      {u"%sysdate%", u"%systime%", ClassOf<TExportCellDateTimeWS>(), u"%sysdatetimews%"},
      {u"%sysdate%", u"%systime%", ClassOf<TExportCellTimeWS>(), u"%systimews%"},
      {u"DD.MM.YYYY", u"hh:nn:ss", ClassOf<TExportCellDateTime>(), u"dd.mm.yyyy hh:mm:ss"},
      {u"DD.MM.YYYY", u"hh:nn:ss", ClassOf<TExportCellDate>(), u"dd.mm.yyyy"},
      {u"DD.MM.YYYY", u"h:nn AMPM", ClassOf<TExportCellTime>(), u"h:mm am/pm"},
      {u"DD.MM.YYYY", u"hh:nn:ss", ClassOf<TExportCellDateTimeWS>(), u"dd.mm.yyyy hh:mm"},
      {u"DD.MM.YYYY", u"hh:nn", ClassOf<TExportCellDateTimeWS>(), u"dd.mm.yyyy hh:mm"},
      {u"DD.MM.YYYY", u"hh:nn:SS", ClassOf<TExportCellTimeWS>(), u"hh:mm"},
      {u"DD.MM.YYYY", u"hh", ClassOf<TExportCellTimeWS>(), u"dd.mm.yyyy hh:mm"},
  };
  int32_t col = 0;
  for (const auto& c : cases) {
    Sheet().SetNewCellDateFormat(c.date);
    Sheet().SetNewCellTimeFormat(c.time);
    TExportCell* cell = Sheet().FindCreateCell(col++, 0, false, c.cls);
    EXPECT_EQ(cell->ExcelNumberFormat(), c.format) << StringToUtf8(cell->ClassName()) << " " << StringToUtf8(c.time);
    EXPECT_EQ(cell->Alignment(), cahCenter);
  }
}

TEST_F(ExportCellDateTimeTest, KindOfValueFromTheFormat) {
  struct Case {
    const char16_t* format;
    const char16_t* dateTimeFormat;
    bool date, time;
    TExportCellType type;
    bool more24;
  };
  // Analysis removes the text section after the semicolon, bracketed locale and colour codes, and
  // backslash escapes. Brackets around h are removed too, but they turn on more than 24 hours. A
  // month name alone counts as neither date nor time, and the type stays ectDateTime.
  const Case cases[] = {
      {u"dd.mm.yyyy;@", u"dd.mm.yyyy", true, false, ectDate, false},
      {u"[h]:mm", u"h:mm", false, true, ectTime, true},
      {u"[$-409]h:mm:ss AM/PM", u"h:mm:ss am/pm", false, true, ectTime, false},
      {u"yyyy-mm-dd hh:mm", u"yyyy-mm-dd hh:mm", true, true, ectDateTime, false},
      {u"mmm", u"mmm", false, false, ectDateTime, false},
      {u"dd\\.mm\\.yy", u"dd.mm.yy", true, false, ectDate, false},
      {u"[Red][h]:mm:ss", u"h:mm:ss", false, true, ectTime, true},
      {u"[$-F800]dddd, mmmm dd, yyyy", u"dddd, mmmm dd, yyyy", true, false, ectDate, false},
  };
  int32_t col = 0;
  for (const auto& c : cases) {
    TExportCellDateTime* cell = Cell<TExportCellDateTime>(col++, 0);
    cell->SetExcelNumberFormat(c.format);
    const std::string name = StringToUtf8(c.format);
    EXPECT_EQ(cell->DateTimeFormat(), c.dateTimeFormat) << name;
    EXPECT_EQ(cell->DateTimeType().Contains(dtDate), c.date) << name;
    EXPECT_EQ(cell->DateTimeType().Contains(dtTime), c.time) << name;
    EXPECT_EQ(cell->CellType(), c.type) << name;
    EXPECT_EQ(cell->AllowMoreThan24Hours(), c.more24) << name;
  }
}

TEST_F(ExportCellDateTimeTest, DateTimeValueAndTexts) {
  TExportCellDateTime* elapsed = Cell<TExportCellDateTime>(0, 0);
  elapsed->SetExcelNumberFormat(u"[h]:mm");
  elapsed->SetValue(1.25);
  EXPECT_EQ(elapsed->DateTime(), 1.25);  // more than 24 hours: the whole value
  // 1.25 days is 24 + 6 = 30 hours. Elapsed times are written without padding.
  EXPECT_EQ(elapsed->SqlText(), u"30:0:0");

  TExportCellDateTime* time = Cell<TExportCellDateTime>(1, 0);
  time->SetExcelNumberFormat(u"hh:mm:ss");
  time->SetValue(1.75);
  // A plain time format drops the whole day: 1.75 becomes 0.75, and 0.75 * 24 is 18 hours.
  EXPECT_EQ(time->DateTime(), 0.75);
  EXPECT_EQ(time->SqlText(), u"18:00:00");
  time->SetSqlText(u"06:00:00");
  // Six hours out of 24 is 0.25, with no day part added.
  EXPECT_EQ(time->Value(), 0.25);

  TExportCellDateTime* date = Cell<TExportCellDateTime>(2, 0);
  date->SetExcelNumberFormat(u"dd.mm.yyyy");
  date->SetValue(45000.75);
  // A format with only a date drops the fraction, so 45000.75 reads as day 45000.
  EXPECT_EQ(date->DateTime(), 45000);
  EXPECT_EQ(date->SqlText(), u"2023-03-15");
  date->SetSqlText(u"2024-02-29");
  EXPECT_EQ(date->Value(), 45351);

  TExportCellDateTime* both = Cell<TExportCellDateTime>(3, 0);
  both->SetExcelNumberFormat(u"yyyy-mm-dd hh:mm");
  both->SetDateTime(45000.75);
  EXPECT_EQ(both->SqlText(), u"2023-03-15 18:00:00");
  EXPECT_EQ(both->FormattedText(), u"2023-03-15 18:00:00");
}

// The switch is carried by the format text itself: turning it on rewrites hh as [h], and turning
// it off restores the two-digit hh.
TEST_F(ExportCellDateTimeTest, MoreThan24HoursSwitch) {
  TExportCellDateTime* cell = Cell<TExportCellDateTime>(0, 0);
  cell->SetExcelNumberFormat(u"hh:mm:ss");
  cell->SetAllowMoreThan24Hours(true);
  EXPECT_EQ(cell->ExcelNumberFormat(), u"[h]:mm:ss");
  EXPECT_TRUE(cell->AllowMoreThan24Hours());
  cell->SetAllowMoreThan24Hours(false);
  EXPECT_EQ(cell->ExcelNumberFormat(), u"hh:mm:ss");
}

// Date-style input is turned into Excel's spelling: nn becomes mm, and both AMPM and a/p become
// am/pm.
TEST_F(ExportCellDateTimeTest, SettingTheFormatReadsItTheWayDatesAre) {
  TExportCellDateTime* cell = Cell<TExportCellDateTime>(0, 0);
  cell->SetDateTimeFormat(u"DD.MM.YYYY HH:NN AMPM");
  EXPECT_EQ(cell->ExcelNumberFormat(), u"dd.mm.yyyy hh:mm am/pm");
  cell->SetDateTimeFormat(u"h:mm a/p");
  EXPECT_EQ(cell->ExcelNumberFormat(), u"h:mm am/pm");
}

TEST_F(ExportCellDateTimeTest, The1904DateSystemShiftsSerials) {
  TNoStyles styles;
  TExportCellDateTime* plain = Cell<TExportCellDate>(0, 0);
  plain->SetValue(0);
  // This cell is read before the workbook switches to the 1904 system, so its serial must stay 0.
  // Setting the switch earlier would shift it as well.
  plain->ReadXLSXStyle(true, 0, styles);
  EXPECT_EQ(plain->Value(), 0);
  book->SetUse1904DateSystem(true);
  TExportCellDateTime* shifted = Cell<TExportCellDate>(1, 0);
  shifted->SetValue(0);
  shifted->ReadXLSXStyle(true, 0, styles);
  // 1904-01-01 is serial 1462 in the 1900 system, so reading adds 1462 to the file's 0. After that
  // the value no longer depends on the file's date system.
  EXPECT_EQ(shifted->Value(), 1462);
  EXPECT_EQ(shifted->SqlText(), u"1904-01-01");
  EXPECT_FALSE(shifted->EmptyIfZero());
}

}  // namespace
