/*
 * Drives a plug-in through its interface to pin down what a caller sees when an overridden method
 * throws. The exception does not reach the caller: it turns into a return code, plus a result
 * value where the call has one, and is noted in the crash reports. That list is shared, so the
 * tests that count its entries clear it first.
 */
#include "uArPluginBase.h"

#include <gtest/gtest.h>

#include "TestHost.h"
#include "crash/CrashReporter.h"
#include "rtl/WideString.h"

namespace {

// A plug-in whose name accessor and configuration load fail.
class TFailingPlugin : public TArPluginBase {
 public:
  TFailingPlugin() : TArPluginBase(u"Failing", u"Failing title", false, {feExport}) {}

 protected:
  String DoGetName() override { throw Exception(u"name is broken"); }
  // Throws a standard exception where DoGetName throws Exception, so both kinds go through the
  // conversion.
  TArpResult DoLoadConfig(const String&, const String&) override { throw std::runtime_error("config is broken"); }
};

}  // namespace

TEST(TArPluginBase, AnOperationThatRaisesAnswersSOkWithAprExceptionAfterReportingIt) {
  ClearCrashReports();
  TInterfacePtr<IArPlugin> plugin(new TFailingPlugin);
  TArpResult result = aprOK;
  TWideString key(u"Key"), version(u"1");
  EXPECT_EQ(plugin->LoadConfig(key.Get(), version.Get(), &result), S_OK);
  EXPECT_EQ(result, aprException);
  ASSERT_EQ(CrashReports().size(), 1u);
  EXPECT_EQ(CrashReports()[0].Message, u"config is broken");
  EXPECT_TRUE(CrashReports()[0].CanContinue);
}

TEST(TArPluginBase, AnAccessorThatRaisesAnswersEUnexpectedWithANilText) {
  ClearCrashReports();
  TInterfacePtr<IArPlugin> plugin(new TFailingPlugin);
  // Starts as a non-null dummy, so the later null check proves that the failing accessor wrote to
  // the variable.
  BSTR name = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(plugin->GetName(&name), static_cast<HRESULT>(0x8000FFFF));
  EXPECT_EQ(name, nullptr);
  ASSERT_EQ(CrashReports().size(), 1u);
  EXPECT_EQ(CrashReports()[0].Message, u"name is broken");

  // The other accessors are unaffected and give the constructor's values.
  BSTR title = nullptr;
  EXPECT_EQ(plugin->GetTitle(&title), S_OK);
  EXPECT_EQ(Utf8(title), "Failing title");
  SysFreeString(title);
  TArpFeatures features;
  EXPECT_EQ(plugin->GetFeatures(&features), S_OK);
  // The set holds feExport alone, which is bit 1, hence the value 2.
  EXPECT_EQ(features.Bits(), 2);
}

TEST(TArPluginBase, BackupConfigReplacesTheHostsTextOnlyWhenTheOperationSucceeds) {
  TInterfacePtr<IArPlugin> plugin(new TFailingPlugin);
  BSTR backup = SysAllocString(L"kept");
  TArpResult result = aprFailed;
  EXPECT_EQ(plugin->BackupConfig(&backup, &result), S_OK);
  EXPECT_EQ(result, aprNotImplemented);
  EXPECT_EQ(Utf8(backup), "kept");
  SysFreeString(backup);
}

TEST(TArPluginBase, GetVersionPacksTheModulesFileVersion) {
  // This program carries the file version 1.2.3.4.
  TInterfacePtr<IArPlugin> plugin(new TFailingPlugin);
  int64_t version = 0;
  EXPECT_EQ(plugin->GetVersion(&version), S_OK);
  // Each part fills 16 bits with the major number on top: 1, 2, 3, 4 become 0001 0002 0003 0004.
  EXPECT_EQ(version, 0x0001000200030004);
}
