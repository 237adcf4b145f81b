#pragma once
// A host for the plug-in: implements the host interfaces slot by slot, keeps what it
// is given, and records every call in order so that tests can assert on what the host received.
#include <atomic>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "rtl/InterfacePtr.h"
#include "uIArEnumExtensionsCallback.h"
#include "uIArdeno.h"
#include "uIDevices.h"
#include "uIFormats.h"
#include "uISheets.h"

// Every call, as "Object.Method(arguments)"; texts quoted, lengths as given. A call whose
// out argument did not arrive nil is recorded with " [out argument not nil]" behind it.
class THostRecord {
 public:
  // Records aCall and answers how the host answers it: E_FAIL when it is to fail.
  HRESULT Add(const std::string& aCall);
  const std::vector<std::string>& Calls() const { return fCalls; }
  void Clear() { fCalls.clear(); }
  // The calls whose text begins with aPrefix.
  std::vector<std::string> Matching(const std::string& aPrefix) const;
  // From now on calls whose text begins with aPrefix fail with E_FAIL and hand nothing out.
  void FailOn(const std::string& aPrefix) { fFailing.push_back(aPrefix); }
  bool Failing(const std::string& aCall) const;

 private:
  std::vector<std::string> fCalls;
  std::vector<std::string> fFailing;
};

std::string Utf8(BSTR aText);

// Reference counting and the record for every host object.
template <typename TInterface>
class THostObject : public TInterface {
 public:
  THostObject(THostRecord& aRecord, std::string aName) : fRecord(aRecord), fName(std::move(aName)) {}
  virtual ~THostObject() = default;

  HRESULT __stdcall QueryInterface(REFIID aIid, void** aObject) override {
    if (aObject == nullptr) return E_POINTER;
    *aObject = nullptr;
    if (!IsEqualGUID(aIid, IID_IUnknown)) return E_NOINTERFACE;
    *aObject = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  ULONG __stdcall AddRef() override { return ++fRefCount; }
  ULONG __stdcall Release() override {
    ULONG count = --fRefCount;
    if (count == 0) delete this;
    return count;
  }
  ULONG RefCount() const { return fRefCount; }
  const std::string& Name() const { return fName; }

 protected:
  HRESULT Note(const std::string& aCall) { return fRecord.Add(fName + "." + aCall); }
  // Answers a call with an out argument: aValue when the call succeeds, nothing when it
  // fails. An interface or text out argument must arrive nil (the slot holds nothing yet).
  template <typename T>
  HRESULT Answer(const std::string& aCall, T aValue, T* aResult) {
    if (aResult == nullptr) return E_POINTER;
    HRESULT result = Note(aCall + OutNote(*aResult));
    if (FAILED(result)) return result;
    if constexpr (std::is_base_of_v<IUnknown, std::remove_pointer_t<T>>) {
      if (aValue) aValue->AddRef();
    }
    *aResult = aValue;
    return S_OK;
  }
  HRESULT AnswerText(const std::string& aCall, const std::wstring& aText, BSTR* aResult) {
    if (aResult == nullptr) return E_POINTER;
    HRESULT result = Note(aCall + OutNote(*aResult));
    if (FAILED(result)) return result;
    *aResult = SysAllocStringLen(aText.c_str(), static_cast<UINT>(aText.size()));
    return S_OK;
  }
  HRESULT Reserved(int aSlot) {
    fRecord.Add(fName + ".Reserved" + std::to_string(aSlot));
    return E_NOTIMPL;
  }
  THostRecord& fRecord;

 private:
  template <typename T>
  static std::string OutNote(const T& aArrived) {
    if constexpr (std::is_pointer_v<T>)
      return aArrived == nullptr ? "" : " [out argument not nil]";
    else
      return "";
  }
  std::string fName;
  std::atomic<ULONG> fRefCount{0};
};

#define HOST_RESERVED(n) \
  HRESULT __stdcall Reserved##n() override { return Reserved(n); }

class TTestMaterial : public THostObject<IMaterial> {
 public:
  TTestMaterial(THostRecord& aRecord, int64_t aId, std::wstring aName, TMaterialKind aKind, uint32_t aWidth,
                uint32_t aThickness);
  HRESULT __stdcall GetId(int64_t* aResult) override;
  HOST_RESERVED(4)
  HRESULT __stdcall GetName(BSTR* aResult) override;
  HOST_RESERVED(6)
  HRESULT __stdcall GetKind(TMaterialKind* aResult) override;
  HOST_RESERVED(8)
  HRESULT __stdcall GetWidth(uint32_t* aResult) override;
  HOST_RESERVED(10)
  HRESULT __stdcall GetThickness(uint32_t* aResult) override;

  int64_t Id;
  std::wstring MaterialName;
  TMaterialKind Kind;
  uint32_t Width, Thickness;
};

class TTestMaterials : public THostObject<IMaterials> {
 public:
  explicit TTestMaterials(THostRecord& aRecord) : THostObject(aRecord, "Materials") {}
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5) HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8)
  HOST_RESERVED(9) HOST_RESERVED(10) HOST_RESERVED(11) HOST_RESERVED(12) HOST_RESERVED(13) HOST_RESERVED(14)
  HOST_RESERVED(15)
  HRESULT __stdcall GetCount(int32_t* aResult) override;
  HRESULT __stdcall GetItem(int32_t aIndex, IMaterial** aResult) override;
  HRESULT __stdcall FindById(int64_t aId, IMaterial** aResult) override;

  std::vector<TInterfacePtr<TTestMaterial>> Items;
};

class TTestBand : public THostObject<IBand> {
 public:
  TTestBand(THostRecord& aRecord, int64_t aId, std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness);
  HRESULT __stdcall GetId(int64_t* aResult) override;
  HOST_RESERVED(4)
  HRESULT __stdcall GetName(BSTR* aResult) override;
  HOST_RESERVED(6)
  HRESULT __stdcall GetWidth(uint32_t* aResult) override;
  HOST_RESERVED(8)
  HRESULT __stdcall GetMaxThickness(uint32_t* aResult) override;

  int64_t Id;
  std::wstring BandName;
  uint32_t Width, MaxThickness;
};

class TTestBands : public THostObject<IBands> {
 public:
  explicit TTestBands(THostRecord& aRecord) : THostObject(aRecord, "Bands") {}
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5) HOST_RESERVED(6) HOST_RESERVED(7) HOST_RESERVED(8)
  HOST_RESERVED(9) HOST_RESERVED(10) HOST_RESERVED(11) HOST_RESERVED(12) HOST_RESERVED(13) HOST_RESERVED(14)
  HRESULT __stdcall GetCount(int32_t* aResult) override;
  HRESULT __stdcall GetItem(int32_t aIndex, IBand** aResult) override;
  HRESULT __stdcall FindById(int64_t aId, IBand** aResult) override;

  std::vector<TInterfacePtr<TTestBand>> Items;
};

class TTestProject : public THostObject<IProject> {
 public:
  TTestProject(THostRecord& aRecord, std::string aName) : THostObject(aRecord, std::move(aName)) {}
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5)
  HRESULT __stdcall SetName(BSTR aName) override;
  HOST_RESERVED(7) HOST_RESERVED(8) HOST_RESERVED(9) HOST_RESERVED(10) HOST_RESERVED(11) HOST_RESERVED(12)
  HOST_RESERVED(13)
  HRESULT __stdcall SetDueDate(double aDate) override;

  std::wstring ProjectName;
  std::optional<double> DueDate;  // none until SetDueDate
};

class TTestProjects : public THostObject<IProjects> {
 public:
  explicit TTestProjects(THostRecord& aRecord) : THostObject(aRecord, "Projects") {}
  HRESULT __stdcall NewProject(IProject** aResult) override;
  HRESULT __stdcall AddProject(IProject* aProject) override;

  std::vector<TInterfacePtr<IProject>> Items;
  int Created = 0;
};

class TTestBanding : public THostObject<IBanding> {
 public:
  TTestBanding(THostRecord& aRecord, std::string aName) : THostObject(aRecord, std::move(aName)) {}
  HOST_RESERVED(3)
  HRESULT __stdcall SetTop(IBand* aBand) override;
  HOST_RESERVED(5)
  HRESULT __stdcall SetBottom(IBand* aBand) override;
  HOST_RESERVED(7)
  HRESULT __stdcall SetLeft(IBand* aBand) override;
  HOST_RESERVED(9)
  HRESULT __stdcall SetRight(IBand* aBand) override;

  TInterfacePtr<IBand> Top, Bottom, Left, Right;
};

class TTestFormat : public THostObject<IFormat> {
 public:
  TTestFormat(THostRecord& aRecord, std::string aName);
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5)
  HRESULT __stdcall SetProject(IProject* aProject) override;
  HOST_RESERVED(7)
  HRESULT __stdcall SetLength(int32_t aLength) override;
  HOST_RESERVED(9)
  HRESULT __stdcall SetWidth(int32_t aWidth) override;
  HOST_RESERVED(11)
  HRESULT __stdcall SetQuantity(int32_t aQuantity) override;
  HOST_RESERVED(13) HOST_RESERVED(14) HOST_RESERVED(15)
  HRESULT __stdcall SetActive(Boolean aActive) override;
  HOST_RESERVED(17) HOST_RESERVED(18) HOST_RESERVED(19)
  HRESULT __stdcall SetName(BSTR aName) override;
  HOST_RESERVED(21) HOST_RESERVED(22) HOST_RESERVED(23) HOST_RESERVED(24) HOST_RESERVED(25) HOST_RESERVED(26)
  HOST_RESERVED(27) HOST_RESERVED(28) HOST_RESERVED(29)
  HRESULT __stdcall SetMaterial(IMaterial* aMaterial) override;
  HOST_RESERVED(31) HOST_RESERVED(32) HOST_RESERVED(33) HOST_RESERVED(34)
  HRESULT __stdcall GetBanding(IBanding** aResult) override;

  TInterfacePtr<IProject> Project;
  TInterfacePtr<IMaterial> Material;
  TInterfacePtr<TTestBanding> Banding;
  int32_t Length = 0, Width = 0, Quantity = 0;
  bool Active = false;
  std::wstring FormatName;
};

class TTestFormats : public THostObject<IFormats> {
 public:
  explicit TTestFormats(THostRecord& aRecord) : THostObject(aRecord, "Formats") {}
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5)
  HRESULT __stdcall NewFormat(IFormat** aResult) override;
  HRESULT __stdcall AddFormat(IFormat* aFormat) override;

  std::vector<TInterfacePtr<TTestFormat>> Items;
  int Created = 0;
};

// What the plug-in asked the host to create, in the order asked: a material of
// Thickness or a band of Width (hundredths of a millimetre), whatever the host answered.
struct TNewItemRequest {
  enum TKind { nrMaterial, nrBand } Kind;
  std::wstring Name;
  int32_t Size;
};

class TTestArdeno : public THostObject<IArdeno> {
 public:
  // The host keeps its settings below HKEY_CURRENT_USER\aRegRoot, so that key exists as
  // long as the host does (it is made when missing and left in place).
  explicit TTestArdeno(THostRecord& aRecord, std::wstring aRegRoot = L"Software\\RavloTest");
  HOST_RESERVED(3) HOST_RESERVED(4) HOST_RESERVED(5) HOST_RESERVED(6)
  HRESULT __stdcall GetMaterials(IMaterials** aResult) override;
  HRESULT __stdcall GetBands(IBands** aResult) override;
  HOST_RESERVED(9) HOST_RESERVED(10)
  HRESULT __stdcall GetProjects(IProjects** aResult) override;
  HOST_RESERVED(12) HOST_RESERVED(13) HOST_RESERVED(14)
  HRESULT __stdcall GetUseProjects(Boolean* aResult) override;
  HOST_RESERVED(16) HOST_RESERVED(17) HOST_RESERVED(18)
  HRESULT __stdcall NewMaterial(BSTR aName, int32_t aKind, int32_t aFlags, int32_t aThickness,
                                IMaterial** aResult) override;
  HRESULT __stdcall NewBand(BSTR aName, int32_t aArg2, int32_t aArg3, int32_t aWidth, int32_t aArg5,
                            IBand** aResult) override;
  HOST_RESERVED(21) HOST_RESERVED(22) HOST_RESERVED(23)
  HRESULT __stdcall FormatLength(double aValue, int32_t aMode, BSTR* aResult) override;
  HRESULT __stdcall FormatLengthWithUnit(double aValue, int32_t aMode, BSTR* aResult) override;

  // aId 0 takes the next free identifier.
  TTestMaterial* AddMaterial(std::wstring aName, uint32_t aThickness, uint32_t aWidth = 0,
                             TMaterialKind aKind = mk2D, int64_t aId = 0);
  TTestBand* AddBand(std::wstring aName, uint32_t aWidth, uint32_t aMaxThickness, int64_t aId = 0);

  const std::wstring RegRoot;
  TInterfacePtr<TTestMaterials> Materials;
  TInterfacePtr<TTestBands> Bands;
  TInterfacePtr<TTestProjects> Projects;
  bool UseProjects = false;
  // NewMaterial and NewBand create an item and answer it, or, when set, answer nil
  // (the host's user declined).
  bool NewMaterialGivesNil = false;
  bool NewBandGivesNil = false;
  std::vector<TNewItemRequest> NewItemRequests;
  int64_t NextId = 1000;
};

class TTestEnumExtensionsCallback : public THostObject<IArEnumExtensionsCallback> {
 public:
  explicit TTestEnumExtensionsCallback(THostRecord& aRecord) : THostObject(aRecord, "EnumCb") {}
  HRESULT __stdcall AddExtension(TArpExtensionType aType, BSTR aExtension, BSTR aDescription) override;
};

class TTestDevices : public THostObject<IDevices> {
 public:
  explicit TTestDevices(THostRecord& aRecord) : THostObject(aRecord, "Devices") {}
};

class TTestSheets : public THostObject<ISheets> {
 public:
  explicit TTestSheets(THostRecord& aRecord) : THostObject(aRecord, "Sheets") {}
};
