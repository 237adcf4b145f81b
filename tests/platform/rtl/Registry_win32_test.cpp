// The run-time library's registry class on values that another program wrote.
#include "Registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {
// The whole key is deleted before and after each test, so nothing else may be kept under it.
const wchar_t kTestPath[] = L"Software\\Kelvora\\RavloRtlTests";

class Registry : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestPath); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestPath); }

  static void Put(const wchar_t* aName, DWORD aType, const void* aData, DWORD aSize) {
    // The call creates the key if it is missing. The size is in bytes and stored as given, which
    // lets the tests write odd lengths. A failed ASSERT leaves only this function, not the calling
    // test.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kTestPath, aName, aType, aData, aSize), ERROR_SUCCESS);
  }
};
}  // namespace

TEST_F(Registry, StringsReadBackWhateverTheirStoredLength) {
  const std::wstring large(300000, L'x');
  // Six bytes are the three characters without a terminating zero.
  Put(L"NoZero", REG_SZ, L"abc", 6);
  Put(L"OddLength", REG_SZ, L"abc", 7);  // half a terminating zero
  // Twelve bytes hold the three letters, the two written zeros and the literal's own.
  Put(L"SeveralZeros", REG_EXPAND_SZ, L"abc\0\0", 12);
  Put(L"Large", REG_SZ, large.c_str(), static_cast<DWORD>((large.size() + 1) * sizeof(wchar_t)));
  TRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\Kelvora\\RavloRtlTests", false));
  EXPECT_EQ(reg.ReadString(u"NoZero"), u"abc");
  EXPECT_EQ(reg.ReadString(u"OddLength"), u"abc");
  EXPECT_EQ(reg.ReadString(u"SeveralZeros"), u"abc");
  EXPECT_EQ(reg.ReadString(u"Large").size(), large.size());
  // A missing value reads as empty text and does not raise.
  EXPECT_EQ(reg.ReadString(u"Missing"), u"");
}

TEST_F(Registry, AValueOfAnotherTypeOrSizeRaises) {
  const uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  Put(L"Text", REG_SZ, L"12", 6);
  Put(L"ShortBinary", REG_BINARY, bytes, 3);
  Put(L"LongDword", REG_BINARY, bytes, 16);
  Put(L"BigEndian", REG_DWORD_BIG_ENDIAN, bytes, 4);
  Put(L"Dword", REG_DWORD, bytes, 4);
  TRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\Kelvora\\RavloRtlTests", false));
  EXPECT_THROW(reg.ReadInteger(u"Text"), ERegistryException);
  // The size of four bytes would fit, so the type alone must cause the refusal.
  EXPECT_THROW(reg.ReadInteger(u"BigEndian"), ERegistryException);
  // A double takes eight bytes; three are too few and sixteen too many.
  EXPECT_THROW(reg.ReadFloat(u"ShortBinary"), ERegistryException);
  EXPECT_THROW(reg.ReadFloat(u"LongDword"), ERegistryException);
  EXPECT_THROW(reg.ReadInt64(u"Dword"), ERegistryException);
  EXPECT_THROW(reg.ReadString(u"Dword"), ERegistryException);
  // REG_DWORD is little-endian, so the first byte, 1, is the lowest.
  EXPECT_EQ(reg.ReadInteger(u"Dword"), 0x04030201);
}
