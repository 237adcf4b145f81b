/*
 * Checks the binary contract of IArPlotterInfo and the stream forms of TArPlotterInfo. Properties
 * are numbered 0 to 25, and that number indexes the vtable slots, the widths, the expected values
 * and the record table alike. Raw slot calls set the values and Values reads them back through the
 * named getters, so a slot out of order shows up as a wrong value. The stream cases save a
 * description or build the bytes by hand, then load them under a version number that selects the
 * form.
 */
#include "uArPlotterInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rtl/SafeCall.h"
#include "uKvStreamHelper.h"

namespace {

// Raw slot calls: every getter writes one or four bytes through its out argument and
// every setter takes its value in one 32-bit stack slot, so two signatures reach them all.
using TRawGetter = HRESULT(__stdcall*)(IArPlotterInfo*, void*);
using TRawSetter = HRESULT(__stdcall*)(IArPlotterInfo*, uint32_t);
using TRawAssign = HRESULT(__stdcall*)(IArPlotterInfo*, IArPlotterInfo*);

// A COM object begins with the pointer to its vtable. Slots 0 to 2 are IUnknown's, so property 0
// has its getter in slot 3 and its setter in slot 4, and property 25 has 53 and 54.
void* Slot(IArPlotterInfo* aInfo, int aSlot) { return (*reinterpret_cast<void***>(aInfo))[aSlot]; }

uint32_t RawGet(IArPlotterInfo* aInfo, int aProperty) {
  // Starts at zero because a one-byte getter fills just the lowest byte.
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
  // The macro list expands READ once per listed property, so its order decides the index in the
  // result.
  AR_PLOTTER_PROPERTIES(READ)
#undef READ
  return values;
}

constexpr int kProperties = 26;
// The width of each property in bytes, in property order.
const int kWidths[kProperties] = {1, 1, 1, 1, 4, 4, 1, 1, 1, 1, 4, 1, 4, 1, 1, 1, 4, 4, 4, 4, 1, 4, 4, 4, 4, 1};

// A distinct value for each property that fits its width.
uint32_t Distinct(int aProperty) {
  // Property 3 gets 0x43, property 4 gets 0x12340004. The high bytes of the wide values expose a
  // four-byte property that is cut short.
  return kWidths[aProperty] == 1 ? 0x40u + aProperty : 0x12340000u + aProperty;
}

// A description whose HeadSize cannot be read, as a failing host object would answer.
class TBrokenPlotterInfo : public TArPlotterInfo {
 public:
  // The other getters are inherited and still work, so a copy fails at this one property.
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
  // All are written before any is read, so a setter that spills into a neighbour can be caught
  // too.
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
    // The first byte past the property must keep its fill: buffer[1] for width 1, buffer[4] for
    // width 4.
    EXPECT_EQ(buffer[kWidths[k]], 0xAB) << "property " << k;
  }
}

TEST(TArPlotterInfo, SlotFiftyFiveAssignsEveryPropertyOfAnother) {
  TInterfacePtr<IArPlotterInfo> source(new TArPlotterInfo), target(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) RawSet(source.Get(), k, Distinct(k));
  // Slot 55 follows the last setter: 3 + 2 * 26. The target starts with the defaults, so the
  // distinct values can only come from this call.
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
  // Assign is an interface method, so the failure comes back as an HRESULT: E_UNEXPECTED, not the
  // getter's own E_FAIL. A null source gives the same answer.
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
  // Not null beforehand, so the check below proves that a refused query clears the pointer.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(info->QueryInterface(IID_IDispatch, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

namespace {

// Where each stored property lies in the 79-byte record: offset, width, property number.
struct TRecordField {
  int Offset, Size, Property;
};
// The fields lie without gaps: 0 + 4 = 4, 4 + 1 = 5, up to 75 + 4 = 79. Property 8 has no entry.
// Some one-byte properties, such as 0, 2 and 3, take four bytes here.
const TRecordField kRecord[] = {
    {0, 4, 0},   {4, 1, 1},   {5, 4, 2},   {9, 4, 3},   {13, 4, 4},  {17, 4, 5},  {21, 1, 6},  {22, 1, 7},
    {23, 1, 9},  {24, 4, 10}, {28, 1, 11}, {29, 4, 12}, {33, 1, 13}, {34, 1, 14}, {35, 4, 15}, {39, 4, 16},
    {43, 4, 17}, {47, 4, 18}, {51, 4, 19}, {55, 4, 20}, {59, 4, 21}, {63, 4, 22}, {67, 4, 23}, {71, 4, 24},
    {75, 4, 25}};
constexpr int kCanCutAnyShapes = 8;

uint32_t Field(const std::vector<uint8_t>& aBytes, const TRecordField& aField) {
  uint32_t value = 0;
  // Lowest byte first: 04 00 34 12 gives 0x12340004.
  for (int i = 0; i < aField.Size; ++i) value |= uint32_t(aBytes[aField.Offset + i]) << (8 * i);
  return value;
}

// A description with a distinct value in every property; Booleans get 1 (they are stored as one).
TInterfacePtr<IArPlotterInfo> Distinctive() {
  TInterfacePtr<IArPlotterInfo> info(new TArPlotterInfo);
  for (int k = 0; k < kProperties; ++k) RawSet(info.Get(), k, Distinct(k));
  for (int k : {6, 7, 8, 11, 13, 14}) RawSet(info.Get(), k, 1);
  return info;
}

std::vector<uint8_t> Saved(IArPlotterInfo* aInfo) {
  TMemoryStream stream;
  TArPlotterInfo::SaveToStream(stream, aInfo);
  return stream.Bytes();
}

}  // namespace

TEST(TArPlotterInfo, SaveToStreamWritesTheSeventyNineByteRecordWithoutCanCutAnyShapes) {
  TInterfacePtr<IArPlotterInfo> info = Distinctive();
  std::vector<uint8_t> bytes = Saved(info.Get());
  ASSERT_EQ(bytes.size(), 79u);
  std::vector<uint32_t> values = Values(info.Get());
  for (const auto& field : kRecord) {
    uint32_t expected = values[field.Property] & (field.Size == 1 ? 0xFFu : 0xFFFFFFFFu);
    EXPECT_EQ(Field(bytes, field), expected) << "offset " << field.Offset;
  }
}

TEST(TArPlotterInfo, LoadFromStreamOfTheCurrentFormReadsBackEverythingButCanCutAnyShapes) {
  TInterfacePtr<IArPlotterInfo> source = Distinctive();
  // Zero differs from the target's default of 1; with 1 on both sides the check could not tell
  // whether the load left the property alone.
  RawSet(source.Get(), kCanCutAnyShapes, 0);
  for (int32_t version : {58, 70}) {
    TMemoryStream stream;
    TArPlotterInfo::SaveToStream(stream, source.Get());
    // Saving leaves the position at the end, so it must go back before the load.
    stream.SetPosition(0);
    TInterfacePtr<IArPlotterInfo> target(new TArPlotterInfo);
    TArPlotterInfo::LoadFromStream(version, stream, target.Get());
    EXPECT_EQ(stream.Position(), 79);
    std::vector<uint32_t> expected = Values(source.Get());
    expected[kCanCutAnyShapes] = 1;  // the target's own default stays
    EXPECT_EQ(Values(target.Get()), expected) << "version " << version;
  }
}

TEST(TArPlotterInfo, EachOlderFormReadsExactlyItsOwnLengthAndRaisesWhenTheStreamEndsEarly) {
  // Pairs with the same length mark the two ends of a version range, so 7 and 23 both read 66
  // bytes. The length does not just grow: it falls from 75 to 71 at version 45 and returns to 75
  // at 48.
  const struct {
    int32_t Version;
    int Length;
  } forms[] = {{6, 58}, {7, 66}, {23, 66}, {24, 74}, {41, 74}, {42, 75}, {44, 75},
               {45, 71}, {47, 71}, {48, 75}, {57, 75}, {58, 79}};
  for (const auto& form : forms) {
    TMemoryStream stream;
    stream.Bytes().assign(form.Length, 0);
    TInterfacePtr<IArPlotterInfo> target(new TArPlotterInfo);
    TArPlotterInfo::LoadFromStream(form.Version, stream, target.Get());
    EXPECT_EQ(stream.Position(), form.Length) << "version " << form.Version;

    TMemoryStream shorter;
    // One byte less makes the last read run past the end, which has to raise.
    shorter.Bytes().assign(form.Length - 1, 0);
    EXPECT_THROW(TArPlotterInfo::LoadFromStream(form.Version, shorter, target.Get()), EKvStreamHelper)
        << "version " << form.Version;
  }
}

TEST(TArPlotterInfo, VersionSixReadsSixteenValuesAndClearsRotationAndMirror) {
  TMemoryStream stream;
  TKvStreamHelper writer(stream);
  writer.WriteInteger(ptCNC);
  writer.WriteInteger(adWest);
  writer.WriteInteger(adNorth);
  writer.WriteInteger(2000);
  writer.WriteInteger(1000);
  writer.WriteBoolean(true);   // CanCrossCuts
  writer.WriteBoolean(false);  // TwoDimensionMoves
  writer.WriteInteger(mdAlongY);
  for (int32_t value : {11, 12, 13, 14}) writer.WriteInteger(value);  // margins
  writer.WriteInteger(mdAny);
  for (int32_t value : {21, 22, 23}) writer.WriteInteger(value);
  // Fourteen integers of four bytes and two Booleans of one: 56 + 2 = 58.
  ASSERT_EQ(stream.Size(), 58);
  stream.SetPosition(0);

  TInterfacePtr<IArPlotterInfo> target(new TArPlotterInfo);
  // Nonzero beforehand, since the defaults are 0 and would hide a load that leaves these two
  // untouched.
  RawSet(target.Get(), 24, 90);  // DefaultRotation
  RawSet(target.Get(), 25, 3);   // DefaultMirror
  TArPlotterInfo::LoadFromStream(6, stream, target.Get());

  // Properties missing from the list below, 1 and 7 to 13, are not in this form and must keep the
  // target's defaults.
  std::vector<uint32_t> expected = Values(TInterfacePtr<IArPlotterInfo>(new TArPlotterInfo).Get());
  const std::pair<int, uint32_t> read[] = {{0, ptCNC}, {2, adWest}, {3, adNorth}, {4, 2000}, {5, 1000}, {6, 1},
                                           {14, 0}, {15, mdAlongY}, {16, 11}, {17, 12}, {18, 13}, {19, 14},
                                           {20, mdAny}, {21, 21}, {22, 22}, {23, 23}, {24, 0}, {25, 0}};
  for (auto [property, value] : read) expected[property] = value;
  EXPECT_EQ(Values(target.Get()), expected);
}

TEST(TArPlotterInfo, BeforeVersion45AStoredBooleanGivesTheStripCuttingDirection) {
  for (bool byLength : {false, true}) {
    TMemoryStream stream;
    stream.Bytes().assign(75, 0);
    // Offset 23 = type 4 + kinds 1 + two axes 8 + two sizes 8 + two Booleans 2.
    stream.Bytes()[23] = byLength ? 1 : 0;  // after type, kinds, axes, sizes, cross cuts and full cuts
    TInterfacePtr<IArPlotterInfo> target(new TArPlotterInfo);
    TArPlotterInfo::LoadFromStream(44, stream, target.Get());
    // scNone is also the default of a new description, so both expected answers must come from the
    // stream.
    TStripCutting strips = scNone;
    ASSERT_EQ(target->GetStripCuts(&strips), S_OK);
    EXPECT_EQ(strips, byLength ? scByLength : scByWidth);
  }
}

TEST(TArPlotterInfo, AFailingSetterStopsTheLoadWithItsHResult) {
  class TRefusingPlotterInfo : public TArPlotterInfo {
   public:
    HRESULT __stdcall SetSizeX(uint32_t) override { return E_ACCESSDENIED; }
  };
  TMemoryStream stream;
  // The full 79 bytes are there, so the stream does not end early and the exception must come from
  // the setter.
  stream.Bytes().assign(79, 0);
  TInterfacePtr<IArPlotterInfo> target(new TRefusingPlotterInfo);
  // A try block instead of EXPECT_THROW, since the HRESULT inside the exception is checked as
  // well.
  try {
    TArPlotterInfo::LoadFromStream(58, stream, target.Get());
    ADD_FAILURE() << "no exception";
  } catch (const ESafecallException& e) {
    EXPECT_EQ(e.Result(), E_ACCESSDENIED);
  }
}
