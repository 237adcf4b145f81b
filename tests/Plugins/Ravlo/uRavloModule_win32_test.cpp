/*
 * Starts the module, checks the global state it sets up, then shuts it down and checks that the
 * same state is gone again.
 */
#include "uRavloModule.h"

#include <gtest/gtest.h>

#include "ExportExceptions.h"
#include "ExportWorkbook.h"
#include "uKvApplicationInfo.h"
#include "uPKUxTheme.h"
#include "ui/Application.h"

TEST(RavloModule, StartUpSetsTheDateAndTimeFormatsSoThatWorkbooksCanBeMade) {
  RavloModuleStartup();
  EXPECT_EQ(ExportDateFormat, u"%sysdate%");
  EXPECT_EQ(ExportTimeFormat, u"%systime%");
  EXPECT_NE(KvApplicationInfo, nullptr);
  // A temporary is enough: only the constructor is under test, and it must throw again after the
  // shutdown.
  EXPECT_NO_THROW(TExportWorkbook());
  EXPECT_TRUE(UseThemes());  // Wine's own theme is active
  EXPECT_NE(Application, nullptr);
  EXPECT_NE(Screen, nullptr);

  RavloModuleShutdown();
  EXPECT_FALSE(UseThemes());
  EXPECT_EQ(Application, nullptr);
  EXPECT_EQ(Screen, nullptr);
  EXPECT_TRUE(ExportDateFormat.empty());
  EXPECT_TRUE(ExportTimeFormat.empty());
  EXPECT_EQ(KvApplicationInfo, nullptr);
  EXPECT_THROW(TExportWorkbook(), EExportException);
}
