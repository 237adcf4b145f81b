/*
 * Checks that setting a locale gives an object the matching character set and ANSI code page, for
 * four language ids. The system information is started up before and shut down after.
 */
#include <gtest/gtest.h>

#include "uKvCodePage.h"
#include "uKvSystemInfo.h"

TEST(TKvCodePageLocale, ALocaleGivesItsCharacterSetAndAnsiCodePage) {
  KvInitializeSystemInfo();
  const struct {
    uint16_t langId;
    uint8_t charset;
    uint32_t codePage;
  } cases[] = {{0x0419, 204, 1251}, {0x0415, 238, 1250}, {0x0408, 161, 1253}, {0x0409, 0, 1252}};
  for (const auto& c : cases) {
    TKvCodePage codePage;
    codePage.SetLocale(c.langId);
    EXPECT_EQ(codePage.Charset(), c.charset) << c.langId;
    EXPECT_EQ(codePage.CodePage(), c.codePage) << c.langId;
    EXPECT_EQ(TKvCodePage::LocaleToCharset(c.langId), c.charset) << c.langId;
  }
  KvFinalizeSystemInfo();
}
