#include "ExportCellBoolean.h"

#include <gtest/gtest.h>

#include "WorkbookFixture.h"
#include "rtl/BoolStrs.h"

namespace {

using ExportCellBooleanTest = WorkbookTest;

TEST_F(ExportCellBooleanTest, ValuesAndTexts) {
  TExportCellBoolean* cell = Cell<TExportCellBoolean>(0, 0);
  EXPECT_EQ(cell->ValueType(), btBoolean);
  cell->SetValue(1);  // as the sheet reader sets it from the value text 1
  EXPECT_TRUE(cell->BoolValue());
  EXPECT_EQ(cell->SqlText(), u"1");
  EXPECT_EQ(cell->FormattedText(), u"True");
  cell->SetBoolValue(false);
  EXPECT_EQ(cell->Value(), 0);
  EXPECT_EQ(cell->FormattedText(), u"False");
  struct Case {
    const char16_t* text;
    bool sql, formatted;
  };
  for (const auto& c : {Case{u"1", true, true}, Case{u"0", false, false}, Case{u"true", true, true},
                        Case{u"TRUE", true, true}, Case{u"False", false, false}, Case{u"-1", false, true},
                        Case{u"2", false, true}, Case{u"yes", false, false}, Case{u"", false, false}}) {
    cell->SetSqlText(c.text);
    EXPECT_EQ(cell->BoolValue(), c.sql) << StringToUtf8(c.text);
    cell->SetFormattedText(c.text);
    EXPECT_EQ(cell->BoolValue(), c.formatted) << StringToUtf8(c.text);
  }
}

TEST_F(ExportCellBooleanTest, FormattedTextTakesTheBooleanWordsOfTheLanguage) {
  TExportCellBoolean* cell = Cell<TExportCellBoolean>(0, 0);
  TrueBoolStrs = {u"Prawda"};
  FalseBoolStrs = {u"Fałsz"};
  struct Case {
    const char16_t* text;
    bool value;
  };
  for (const auto& c : {Case{u"PRAWDA", true}, Case{u"fałsz", false}, Case{u"True", false}, Case{u"2", true}}) {
    cell->SetBoolValue(!c.value);
    cell->SetFormattedText(c.text);
    EXPECT_EQ(cell->BoolValue(), c.value) << StringToUtf8(c.text);
  }
  TrueBoolStrs.clear();
  FalseBoolStrs.clear();
}

}  // namespace
