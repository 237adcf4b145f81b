#include "uArPlotterInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rtl/SafeCall.h"

namespace {

// Raw slot calls: every getter writes one or four bytes through its out argument and
// every setter takes its value in one 32-bit stack slot, so two signatures reach them all.
using TRawGetter = HRESULT(__stdcall*)(IArPlotterInfo*, void*);
using TRawSetter = HRESULT(__stdcall*)(IArPlotterInfo*, uint32_t);
using TRawAssign = HRESULT(__stdcall*)(IArPlotterInfo*, IArPlotterInfo*);

void* Slot(IArPlotterInfo* aInfo, int aSlot) { return (*reinterpret_cast<void***>(aInfo))[aSlot]; }

uint32_t RawGet(IArPlotterInfo* aInfo, int aProperty) {
  uint32_t value = 0;
  EXPECT_EQ(reinterpret_cast<TRawGetter>(Slot(aInfo, 3 + 2 * aProperty))(aInfo, &value), S_OK);
  return value;
}

void RawSet(IArPlotterInfo* aInfo, int aProperty, uint32_t aValue) {
  EXPECT_EQ(reinterpret_cast<TRawSetter>(Slot(aInfo, 4 + 2 * aProperty))(aInfo, aValue), S_OK);
}

// Every property read through its named getter, widened, in property order.
std::vector<uint32_t> Values(IArPlotterInfo* aInfo) {
  std::vector<uint32_t> values;
  auto add = [&](auto aValue) {
    uint32_t wide = 0;
    std::memcpy(&wide, &aValue, sizeof aValue);
    values.push_back(wide);
  };
#define READ(Name, Type, Default)              \
  {                                            \
    Type value{};                              \
    EXPECT_EQ(aInfo->Get##Name(&value), S_OK); \
    add(value);                                \
  }
  AR_PLOTTER_PROPERTIES(READ)
#undef READ
  return values;
}

constexpr int kProperties = 26;
// The width of each property in bytes, in property order.
const int kWidths[kProperties] = {1, 1, 1, 1, 4, 4, 1, 1, 1, 1, 4, 1, 4, 1, 1, 1, 4, 4, 4, 4, 1, 4, 4, 4, 4, 1};

// A distinct value for each property that fits its width.
uint32_t Distinct(int aProperty) {
  return kWidths[aProperty] == 1 ? 0x40u + aProperty : 0x12340000u + aProperty;
}

// A description whose HeadSize cannot be read, as a failing host object would answer.
class TBrokenPlotterInfo : public TArPlotterInfo {
 public:
  HRESULT __stdcall GetHeadSize(uint32_t*) override { return E_FAIL; }
};

}  // namespace

TEST(TArPlotterInfo, ANewDescriptionHasTheDefaults) {
  TInterfacePtr<IArPlotterInfo> info(new TArPlotterInfo);
  const std::vector<uint32_t> expected = {ptUnknown, 0x06 /* mk1D, mk2D */, adEast, adSouth, 133, 100, 0, 1, 1,
                                          scNone, 120000, 0, 0, 0, 1, mdAny, 5, 5, 5, 5, mdAlongX, 10, 10, 5, 0,
                                          0 /* no mirror */};
  EXPECT_EQ(Values(info.Get()), expected);
  TMaterialKinds kinds;
  ASSERT_EQ(info->GetMaterialKinds(&kinds), S_OK);
  EXPECT_TRUE(kinds.Contains(mk1D) && kinds.Contains(mk2D) && !kinds.Contains(mkUnknown));
}

TEST(TArPlotterInfo, SlotThreePlusTwoKReadsAndSlotFourPlusTwoKWritesPropertyK) {
  TInterfacePtr<IArPlotterInfo> info(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) RawSet(info.Get(), k, Distinct(k));
  std::vector<uint32_t> values = Values(info.Get());
  ASSERT_EQ(values.size(), static_cast<size_t>(kProperties));
  for (int k = 0; k < kProperties; ++k) {
    EXPECT_EQ(values[k], Distinct(k)) << "property " << k;
    EXPECT_EQ(RawGet(info.Get(), k), Distinct(k)) << "property " << k;
  }
}

TEST(TArPlotterInfo, AGetterWritesOnlyItsPropertysWidth) {
  TInterfacePtr<IArPlotterInfo> info(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) {
    uint8_t buffer[8];
    std::memset(buffer, 0xAB, sizeof buffer);
    ASSERT_EQ(reinterpret_cast<TRawGetter>(Slot(info.Get(), 3 + 2 * k))(info.Get(), buffer), S_OK);
    EXPECT_EQ(buffer[kWidths[k]], 0xAB) << "property " << k;
  }
}

TEST(TArPlotterInfo, SlotFiftyFiveAssignsEveryPropertyOfAnother) {
  TInterfacePtr<IArPlotterInfo> source(new TArPlotterInfo), target(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) RawSet(source.Get(), k, Distinct(k));
  EXPECT_EQ(reinterpret_cast<TRawAssign>(Slot(target.Get(), 55))(target.Get(), source.Get()), S_OK);
  EXPECT_EQ(Values(target.Get()), Values(source.Get()));
}

TEST(TArPlotterInfo, CopyMakesANewDescriptionWithTheSameValues) {
  TInterfacePtr<IArPlotterInfo> source(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) RawSet(source.Get(), k, Distinct(k));
  TInterfacePtr<IArPlotterInfo> copy = TArPlotterInfo::Copy(source.Get());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), source.Get());
  EXPECT_EQ(Values(copy.Get()), Values(source.Get()));
}

TEST(TArPlotterInfo, AFailingGetterOfTheOtherRaisesInCopyAndAnswersAFailureFromAssign) {
  TInterfacePtr<IArPlotterInfo> broken(new TBrokenPlotterInfo);
  EXPECT_THROW(TArPlotterInfo::Copy(broken.Get()), ESafecallException);
  TInterfacePtr<IArPlotterInfo> target(new TArPlotterInfo);
  EXPECT_EQ(target->Assign(broken.Get()), E_UNEXPECTED);
  EXPECT_EQ(target->Assign(nullptr), E_UNEXPECTED);
  TArPlotterType type;
  EXPECT_EQ(target->GetPlotterType(nullptr), E_POINTER);
  EXPECT_EQ(target->GetPlotterType(&type), S_OK);
}

TEST(TArPlotterInfo, AnswersForItsInterfaceAndIUnknownOnly) {
  TInterfacePtr<IArPlotterInfo> info(new TArPlotterInfo);
  TInterfacePtr<IUnknown> unknown;
  EXPECT_EQ(info->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(unknown.OutArg())), S_OK);
  EXPECT_EQ(static_cast<void*>(unknown.Get()), static_cast<void*>(info.Get()));
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(info->QueryInterface(IID_IDispatch, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}
