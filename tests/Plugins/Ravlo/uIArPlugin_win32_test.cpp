// The declarations of the host boundary: the plug-in interface and the host's interfaces
// with every slot at its number and with its argument list, as the host lays them out.
// The plug-in and the test host share these declarations, so only this test would see
// a slot that moved.
#include "uIArPlugin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

// The slot of a virtual method. The template argument states the signature the host
// expects: a method declared with other argument types does not compile.
template <typename TMethod>
int SlotOf(TMethod aMethod) {
  // Rests on the Itanium C++ ABI, where a pointer to a member function is two words: the
  // function's address or table position, then an adjustment of the object pointer. The assertion
  // stops the build where the pointer has another size, since the words below would then mean
  // something else.
  static_assert(std::is_member_function_pointer_v<TMethod> && sizeof(TMethod) == 2 * sizeof(uintptr_t));
  uintptr_t words[2];
  std::memcpy(words, &aMethod, sizeof words);
  // A virtual method is named by one more than its byte offset in the table of methods.
  if ((words[0] & 1) == 0) return -1;
  // With 4-byte pointers, a method at byte offset 12 is held as 13, and (13 - 1) / 4 gives slot 3;
  // slots count from 0. The -1 above matches no expected slot, so a method that is no longer
  // virtual shows up as a failure.
  return static_cast<int>((words[0] - 1) / sizeof(void*));
}

struct TSlot {
  const char* Name;
  int Slot;
  int Expected;
};

// EXPECT rather than ASSERT lets the loop go on, so one run names every slot in the list that
// moved.
void ExpectSlots(std::initializer_list<TSlot> aSlots) {
  for (const TSlot& slot : aSlots) EXPECT_EQ(slot.Slot, slot.Expected) << slot.Name;
}

// The signature comes in its own parentheses, so its commas do not split the macro's arguments. It
// is spelled out with calling convention and result type to make SlotOf take exactly that type,
// and the name in a failure is built from the same tokens, such as IArPlugin.GetName.
#define SLOT(Interface, Method, Signature, Expected) \
  TSlot { #Interface "." #Method, SlotOf<HRESULT (__stdcall Interface::*) Signature>(&Interface::Method), Expected }

}  // namespace

TEST(HostBoundary, TypesHaveTheirStatedWidthsAndPassByValue) {
  // These widths are checked while compiling. They matter most where an address is passed: a
  // result type wider than one byte would write past the single byte the host keeps behind a
  // TArpResult*.
  static_assert(sizeof(TArpResult) == 1 && sizeof(TArpExtensionType) == 1 && sizeof(Boolean) == 1);
  static_assert(sizeof(TArpFeatures) == 2 && sizeof(TConfigurationParts) == 1 && sizeof(TMaterialKind) == 1);
  // A set argument takes one stack slot like the host's ordinal set, never a hidden reference.
  static_assert(std::is_trivially_copyable_v<TConfigurationParts> && std::is_trivially_copyable_v<TArpFeatures>);
  static_assert(std::is_trivially_copyable_v<TMaterialKinds> && std::is_trivially_copyable_v<TMirrors>);
  // 2049 is 2048 + 1, so the two features are bits 0 and 11 of the 16-bit set; 0x11 below is 16 +
  // 1, bits 0 and 4. The outer parentheses keep the commas in the braces away from the macro.
  EXPECT_EQ((TArpFeatures{feImport, feAbout}.Bits()), 2049);
  EXPECT_EQ((TConfigurationParts{cpData, cpInternals}.Bits()), 0x11);
}

TEST(HostBoundary, PluginInterfaceSlots) {
  using R = TArpResult*;
  // The list covers slots 3 to 33 without a gap, so a method added, removed or swapped inside that
  // range changes at least one number.
  ExpectSlots({
      SLOT(IArPlugin, GetInterfaceVersion, (int32_t*), 3),
      SLOT(IArPlugin, GetName, (BSTR*), 4),
      SLOT(IArPlugin, GetVersion, (int64_t*), 5),
      SLOT(IArPlugin, GetTitle, (BSTR*), 6),
      SLOT(IArPlugin, GetProfessional, (Boolean*), 7),
      SLOT(IArPlugin, GetRegRoot, (BSTR*), 8),
      SLOT(IArPlugin, GetLanguageId, (int32_t*), 9),
      SLOT(IArPlugin, SetLanguageId, (int32_t), 10),
      SLOT(IArPlugin, GetScaleFactor, (float*), 11),
      SLOT(IArPlugin, SetScaleFactor, (float), 12),
      SLOT(IArPlugin, GetArdeno, (IArdeno**), 13),
      SLOT(IArPlugin, GetFeatures, (TArpFeatures*), 14),
      SLOT(IArPlugin, GetPlotterInfo, (IArPlotterInfo**), 15),
      SLOT(IArPlugin, Initialize, (BSTR, int32_t, IArdeno*, R), 16),
      SLOT(IArPlugin, Finalize, (R), 17),
      SLOT(IArPlugin, Configure, (int32_t, R), 18),
      SLOT(IArPlugin, About, (uint32_t, R), 19),
      SLOT(IArPlugin, LoadConfig, (BSTR, BSTR, R), 20),
      SLOT(IArPlugin, SaveConfig, (BSTR, R), 21),
      SLOT(IArPlugin, BackupConfig, (BSTR*, R), 22),
      SLOT(IArPlugin, RestoreConfig, (BSTR, TConfigurationParts, R), 23),
      SLOT(IArPlugin, EnumExtensions, (TArpExtensionType, IArEnumExtensionsCallback*, R), 24),
      SLOT(IArPlugin, IsMyFile, (BSTR, R), 25),
      SLOT(IArPlugin, LoadFile, (uint32_t, BSTR, IDevices*, IMaterials*, IBands*, IProjects*, IFormats*, ISheets*, R),
           26),
      SLOT(IArPlugin, SaveFile, (int32_t, int32_t, int32_t, int32_t, R), 27),
      SLOT(IArPlugin, SaveResult, (int32_t, int32_t, int32_t, R), 28),
      SLOT(IArPlugin, BatchSaveResult, (int32_t, int32_t, int32_t, int32_t, R), 29),
      SLOT(IArPlugin, Plot, (int32_t, int32_t, R), 30),
      SLOT(IArPlugin, BatchPlot, (int32_t, int32_t, R), 31),
      SLOT(IArPlugin, SavePlot, (int32_t, int32_t, int32_t, R), 32),
      SLOT(IArPlugin, BatchSavePlot, (int32_t, int32_t, int32_t, int32_t, R), 33),
  });
}

TEST(HostBoundary, HostInterfaceSlots) {
  // Only some slots are listed here, so the numbers have gaps. A method added or taken out in a
  // gap still shows when a listed one follows it, because that one shifts. Like interfaces do not
  // share their numbers: GetCount is slot 16 in IMaterials but 15 in IBands.
  ExpectSlots({
      SLOT(IArEnumExtensionsCallback, AddExtension, (TArpExtensionType, BSTR, BSTR), 3),
      SLOT(IArdeno, GetMaterials, (IMaterials**), 7),
      SLOT(IArdeno, GetBands, (IBands**), 8),
      SLOT(IArdeno, GetProjects, (IProjects**), 11),
      SLOT(IArdeno, GetUseProjects, (Boolean*), 15),
      SLOT(IArdeno, NewMaterial, (BSTR, int32_t, int32_t, int32_t, IMaterial**), 19),
      SLOT(IArdeno, NewBand, (BSTR, int32_t, int32_t, int32_t, int32_t, IBand**), 20),
      SLOT(IArdeno, FormatLength, (double, int32_t, BSTR*), 24),
      SLOT(IArdeno, FormatLengthWithUnit, (double, int32_t, BSTR*), 25),
      SLOT(IMaterials, GetCount, (int32_t*), 16),
      SLOT(IMaterials, GetItem, (int32_t, IMaterial**), 17),
      SLOT(IMaterials, FindById, (int64_t, IMaterial**), 18),
      SLOT(IBands, GetCount, (int32_t*), 15),
      SLOT(IBands, GetItem, (int32_t, IBand**), 16),
      SLOT(IBands, FindById, (int64_t, IBand**), 17),
      SLOT(IMaterial, GetId, (int64_t*), 3),
      SLOT(IMaterial, GetName, (BSTR*), 5),
      SLOT(IMaterial, GetKind, (TMaterialKind*), 7),
      SLOT(IMaterial, GetWidth, (uint32_t*), 9),
      SLOT(IMaterial, GetThickness, (uint32_t*), 11),
      SLOT(IBand, GetId, (int64_t*), 3),
      SLOT(IBand, GetName, (BSTR*), 5),
      SLOT(IBand, GetWidth, (uint32_t*), 7),
      SLOT(IBand, GetMaxThickness, (uint32_t*), 9),
      SLOT(IProjects, NewProject, (IProject**), 3),
      SLOT(IProjects, AddProject, (IProject*), 4),
      SLOT(IProject, SetName, (BSTR), 6),
      SLOT(IProject, SetDueDate, (double), 14),
      SLOT(IFormats, NewFormat, (IFormat**), 6),
      SLOT(IFormats, AddFormat, (IFormat*), 7),
      SLOT(IFormat, SetProject, (IProject*), 6),
      SLOT(IFormat, SetLength, (int32_t), 8),
      SLOT(IFormat, SetWidth, (int32_t), 10),
      SLOT(IFormat, SetQuantity, (int32_t), 12),
      SLOT(IFormat, SetActive, (Boolean), 16),
      SLOT(IFormat, SetName, (BSTR), 20),
      SLOT(IFormat, SetMaterial, (IMaterial*), 30),
      SLOT(IFormat, GetBanding, (IBanding**), 35),
      SLOT(IBanding, SetTop, (IBand*), 4),
      SLOT(IBanding, SetBottom, (IBand*), 6),
      SLOT(IBanding, SetLeft, (IBand*), 8),
      SLOT(IBanding, SetRight, (IBand*), 10),
  });
}
