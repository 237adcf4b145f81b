#include "ExportCellAddress.h"

#include <gtest/gtest.h>

#include "rtl/Exception.h"

namespace {

TEST(ExportCellAddress, A1TextsAndCopies) {
  TExportWindowSplit address;
  address.SetFromA1(u"C7");
  EXPECT_EQ(address.Col(), 2);
  EXPECT_EQ(address.Row(), 6);
  address.SetFromA1(u"not a cell");
  EXPECT_EQ(address.Col(), 2);
  TExportCellAddress copy;
  copy.Assign(address);
  EXPECT_EQ(copy.Row(), 6);
  copy.SetColRow(1, 2);
  EXPECT_EQ(copy.Col(), 1);
}

}  // namespace
