#pragma once
// A workbook with the system date and time markers set, as start-up leaves them.
#include <gtest/gtest.h>

#include <memory>

#include "ExportWorkbook.h"
#include "DateTimeText.h"

class WorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExportDateFormat = EXPORT_SYS_DATE;
    ExportTimeFormat = EXPORT_SYS_TIME;
    book = std::make_unique<TExportWorkbook>();
  }
  void TearDown() override {
    book.reset();
    ExportDateFormat.clear();
    ExportTimeFormat.clear();
  }
  TExportWorkSheet& Sheet() { return *book->ActiveWorkSheet(); }
  template <class T>
  T* Cell(int32_t aCol, int32_t aRow) {
    return dynamic_cast<T*>(Sheet().FindCreateCell(aCol, aRow, false, ClassOf<T>()));
  }

  std::unique_ptr<TExportWorkbook> book;
};
