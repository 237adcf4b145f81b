#pragma once
// Hashed string tables: strings get indexes in insertion order and are found again by
// one hash and one chain walk.
//   THashedStrings              strings -> index
//   THashedStringObjDictionary  strings -> index, with an object per string
//   THashedStringDictionary     string keys -> string values
//   TVirtualHashedStrings       an index over strings that live in somebody else's list
// Without CaseSensitive, strings are compared by their ASCII lower-case form.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/RtlString.h"

namespace hashed_strings_detail {

// The key form of a text: the text itself, or its ASCII lower-case form.
String KeyOf(const String& aText, bool aCaseSensitive);
// The key forms of both texts are equal (neither is copied).
bool SameKey(std::u16string_view aText, std::u16string_view aOther, bool aCaseSensitive);
// The hash of the key form of aText, computed without making that form. Keyed per
// process, so that nobody outside can make strings that all land in one bucket.
uint32_t HashKey(std::u16string_view aText, bool aCaseSensitive);
[[noreturn]] void RaiseIndexOutOfRange();

// The bucket chains and index-ordered item records shared by the tables. TItem has
// fNext, fHash, fBucket (the bucket it is linked into) and fIndex.
//
// A table made with aScanSmall keeps its records out of the chains while it holds no
// more than kScanCount strings: a scan of so few finds a string sooner than hashing it
// would, and a table that is filled and cleared again and again (a document read
// element by element) then hashes nothing. Past that count the records are hashed and
// linked, and the table stays hashed until it is cleared.
template <class TItem>
class THashCore {
 public:
  static constexpr int32_t kScanCount = 16;

  explicit THashCore(bool aScanSmall = false) : fScanSmall(aScanSmall), fScanning(aScanSmall) { Grow(); }
  int32_t Count() const { return fNextItemId; }
  int32_t BucketCount() const { return static_cast<int32_t>(fBuckets.size()); }
  bool CaseSensitive() const { return fCaseSensitive; }

  TItem& ItemAt(int32_t aIndex) const {
    if (aIndex < 0 || aIndex >= fNextItemId) RaiseIndexOutOfRange();
    return *fItems[static_cast<size_t>(aIndex)];
  }

  // The live records are out of the chains and are found by Scan. Each has a scan key
  // (any number that equal strings share, such as length and first letter), compared
  // before the record itself is looked at.
  bool Scanning() const { return fScanning; }
  template <class TSame>
  TItem* Scan(uint32_t aScanKey, TSame aSame) const {
    for (int32_t i = 0; i < fNextItemId; ++i)
      if (fScanKeys[static_cast<size_t>(i)] == aScanKey && aSame(*fItems[static_cast<size_t>(i)]))
        return fItems[static_cast<size_t>(i)];
    return nullptr;
  }
  // The record for a new string at index Count, out of the chains (while scanning, below
  // kScanCount strings).
  TItem& NewScannedItem(uint32_t aScanKey) {
    TItem& item = NextRecord();
    fScanKeys[static_cast<size_t>(fNextItemId)] = aScanKey;
    item.fIndex = fNextItemId++;
    return item;
  }
  // Every live record gets its hash from aHashOf and goes into its chain.
  template <class THashOf>
  void StopScanning(THashOf aHashOf) {
    for (int32_t i = 0; i < fNextItemId; ++i) {
      TItem& item = *fItems[static_cast<size_t>(i)];
      item.fHash = aHashOf(item);
      Link(item);
    }
    fScanning = false;
  }

  template <class TSame>
  TItem* Lookup(uint32_t aHash, TSame aSame) const {
    for (TItem* item = fBuckets[BucketOf(aHash)]; item; item = item->fNext)
      if (item->fHash == aHash && aSame(*item)) return item;
    return nullptr;
  }

  // The record that the next new string will take over (kept from a clear or a
  // deletion), or nil when a new one is to be allocated.
  const TItem* SpareItem() const {
    return static_cast<size_t>(fNextItemId) < fItems.size() ? fItems[static_cast<size_t>(fNextItemId)] : nullptr;
  }

  // The record for a new string at index Count, linked into its bucket (not while scanning).
  TItem& NewItem(uint32_t aHash) {
    if (fNextItemId == fMaxItemsBeforeGrowBuckets) Grow();
    TItem& item = NextRecord();
    item.fHash = aHash;
    item.fIndex = fNextItemId++;
    Link(item);
    return item;
  }

  // Removes the record at aIndex; it moves behind the live ones for reuse.
  TItem& RemoveItem(int32_t aIndex) {
    TItem& removed = ItemAt(aIndex);
    if (fScanning) std::rotate(fScanKeys.begin() + aIndex, fScanKeys.begin() + aIndex + 1, fScanKeys.begin() + fNextItemId);
    else Unlink(removed);
    auto at = fItems.begin() + aIndex;
    std::rotate(at, at + 1, fItems.begin() + fNextItemId);
    --fNextItemId;
    if (fBlockDelete == 0)
      for (int32_t i = aIndex; i < fNextItemId; ++i) fItems[static_cast<size_t>(i)]->fIndex = i;
    return removed;
  }

  void Clear(bool aFullClear) {
    if (aFullClear) {
      fNextItemId = 0;
      fItems.clear();
      fRecords.clear();
      fLastHashI = 0;
      Grow();
    } else {
      // Only live records are linked: emptying their buckets empties the table at a cost
      // in proportion to the strings in use, however large the table once grew.
      if (!fScanning)
        for (int32_t i = 0; i < fNextItemId; ++i) fBuckets[fItems[static_cast<size_t>(i)]->fBucket] = nullptr;
      fNextItemId = 0;
    }
    fScanning = fScanSmall;
    fBlockDelete = 0;
  }

  // Grows until aCount strings fit without another growth.
  void Reserve(int32_t aCount) {
    while (fMaxItemsBeforeGrowBuckets < aCount && fLastHashI < kPrimeCount) Grow();
  }

  void SetCaseSensitive(bool aValue, const char16_t* aError) {
    if (aValue == fCaseSensitive) return;
    if (fNextItemId > 0) throw Exception(String(aError));
    fCaseSensitive = aValue;
    // The spare records' hashes belong to the other key form.
    fItems.clear();
    fRecords.clear();
  }

  void BeginDelete() { ++fBlockDelete; }
  void EndDelete() {
    if (fBlockDelete > 0 && --fBlockDelete == 0)
      for (int32_t i = 0; i < fNextItemId; ++i) fItems[static_cast<size_t>(i)]->fIndex = i;
  }
  void EndDeleteForce() {
    if (fBlockDelete == 0) return;
    fBlockDelete = 1;
    EndDelete();
  }

 private:
  static constexpr int kPrimeCount = 28;
  static constexpr uint32_t kPrimes[kPrimeCount] = {
      53,       97,       193,      389,       769,       1543,      3079,      6151,      12289,     24593,
      49157,    98317,    196613,   393241,    786433,    1572869,   3145739,   6291469,   12582917,  25165843,
      50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473u, 4294967291u};

  // The record at index Count: a spare one, else a new one.
  TItem& NextRecord() {
    if (fNextItemId == INT32_MAX) throw EListError(u"List capacity exceeded");
    if (static_cast<size_t>(fNextItemId) == fItems.size()) fItems.push_back(&fRecords.emplace_back());
    return *fItems[static_cast<size_t>(fNextItemId)];
  }
  // The table never has more buckets than 32 bits count.
  uint32_t BucketOf(uint32_t aHash) const { return aHash % static_cast<uint32_t>(fBuckets.size()); }
  void Link(TItem& aItem) {
    aItem.fBucket = BucketOf(aItem.fHash);
    TItem*& head = fBuckets[aItem.fBucket];
    aItem.fNext = head;
    head = &aItem;
  }
  void Unlink(TItem& aItem) {
    for (TItem** p = &fBuckets[aItem.fBucket]; *p; p = &(*p)->fNext)
      if (*p == &aItem) {
        *p = aItem.fNext;
        break;
      }
  }
  // Past the last prime the table keeps its size and its chains grow longer.
  void Grow() {
    if (fLastHashI >= kPrimeCount) {
      fMaxItemsBeforeGrowBuckets = INT32_MAX;
      return;
    }
    uint64_t buckets = kPrimes[fLastHashI];
    fBuckets.assign(static_cast<size_t>(buckets), nullptr);
    fMaxItemsBeforeGrowBuckets = static_cast<int32_t>(std::min<uint64_t>(buckets * 2 / 3, INT32_MAX));
    if (!fScanning)
      for (int32_t i = 0; i < fNextItemId; ++i) Link(*fItems[static_cast<size_t>(i)]);
    ++fLastHashI;
  }

  bool fCaseSensitive = true;
  // The records lie in the blocks of fRecords (one allocation per block, not per string);
  // fItems orders them: live records first, spare ones behind.
  std::deque<TItem> fRecords;
  std::vector<TItem*> fItems;
  int32_t fNextItemId = 0;
  int32_t fMaxItemsBeforeGrowBuckets = 0;
  std::vector<TItem*> fBuckets;
  int fLastHashI = 0;
  int32_t fBlockDelete = 0;
  bool fScanSmall;
  bool fScanning;
  std::vector<uint32_t> fScanKeys = std::vector<uint32_t>(fScanSmall ? kScanCount : 0);  // of the live records while scanning
};

}  // namespace hashed_strings_detail

struct THashItem {
  THashItem* fNext = nullptr;
  uint32_t fHash = 0;
  uint32_t fBucket = 0;
  int32_t fIndex = 0;
  bool fHashed = false;  // fHash is the hash of fTextFast (a record filled while scanning has none yet)
  String fTextFast;  // as added
  bool SameText(std::u16string_view aText, bool aCaseSensitive) const {
    if (fTextFast.size() != aText.size()) return false;
    return aCaseSensitive ? std::u16string_view(fTextFast) == aText : hashed_strings_detail::SameKey(fTextFast, aText, false);
  }
};

class THashedStrings {
 public:
  THashedStrings() = default;
  virtual ~THashedStrings() = default;
  THashedStrings(const THashedStrings&) = delete;
  THashedStrings& operator=(const THashedStrings&) = delete;

  bool CaseSensitive() const { return fCore.CaseSensitive(); }
  // Raises on a non-empty table unless the value is unchanged.
  void SetCaseSensitive(bool aValue);
  int32_t Count() const { return fCore.Count(); }
  int32_t BucketCount() const { return fCore.BucketCount(); }

  // The index of aText; adds it when missing.
  virtual int32_t Add(const String& aText, bool& outNewEntry);
  int32_t Add(const String& aText);
  int32_t IndexOf(const String& aText);  // -1 when missing
  const String& Get(int32_t aIndex) const { return fCore.ItemAt(aIndex).fTextFast; }
  const THashItem& GetItem(int32_t aIndex) const { return fCore.ItemAt(aIndex); }
  virtual void Delete(int32_t aIndex);
  bool Delete(const String& aText);
  virtual void Clear(bool aFullClear);
  // Between BeginDelete and EndDelete indexes are renumbered once, at the end (or by the
  // next Add or IndexOf).
  void BeginDelete() { fCore.BeginDelete(); }
  void EndDelete() { fCore.EndDelete(); }
  void EndDeleteForce() { fCore.EndDeleteForce(); }
  // Copies the strings in index order; the destination keeps its CaseSensitive.
  void AssignTo(THashedStrings& aDest) const;

 private:
  THashItem* Find(std::u16string_view aText, uint32_t aHash) const;

  hashed_strings_detail::THashCore<THashItem> fCore{true};
};

// An object per string. With OwnsObjects the dictionary frees the objects it drops.
template <class T>
class THashedStringObjDictionary : public THashedStrings {
 public:
  ~THashedStringObjDictionary() override { FreeObjects(); }

  bool OwnsObjects() const { return fOwnsObjects; }
  void SetOwnsObjects(bool aValue) { fOwnsObjects = aValue; }

  using THashedStrings::Add;
  int32_t Add(const String& aText, bool& outNewEntry) override {
    int32_t index = THashedStrings::Add(aText, outNewEntry);
    if (fObjects.size() < static_cast<size_t>(Count())) fObjects.resize(static_cast<size_t>(Count()), nullptr);
    return index;
  }
  // Adding an existing key replaces its object.
  int32_t AddObject(const String& aText, T* aObject) {
    int32_t index = Add(aText);
    SetObject(index, aObject);
    return index;
  }
  int32_t AddObject(const String& aText, T* aObject, bool& outNewEntry) {
    int32_t index = Add(aText, outNewEntry);
    SetObject(index, aObject);
    return index;
  }
  T* GetObject(int32_t aIndex) const { return fObjects[Slot(aIndex)]; }
  void SetObject(int32_t aIndex, T* aObject) {
    T*& slot = fObjects[Slot(aIndex)];
    if (fOwnsObjects && slot != aObject) delete slot;
    slot = aObject;
  }
  T* GetPObject(int32_t aIndex) const { return GetObject(aIndex); }
  void SetPObject(int32_t aIndex, T* aPointer) { fObjects[Slot(aIndex)] = aPointer; }

  void Delete(int32_t aIndex) override {
    GetItem(aIndex);  // range check before anything is freed
    if (fOwnsObjects) delete fObjects[Slot(aIndex)];
    fObjects.erase(fObjects.begin() + aIndex);
    THashedStrings::Delete(aIndex);
  }
  using THashedStrings::Delete;
  void Clear(bool aFullClear) override {
    FreeObjects();
    if (aFullClear) fObjects.clear();
    THashedStrings::Clear(aFullClear);
  }

 private:
  size_t Slot(int32_t aIndex) const {
    if (aIndex < 0 || static_cast<size_t>(aIndex) >= fObjects.size()) throw EListError(u"Argument out of range");
    return static_cast<size_t>(aIndex);
  }
  void FreeObjects() {
    for (size_t i = 0; i < fObjects.size() && i < static_cast<size_t>(Count()); ++i) {
      if (fOwnsObjects) delete fObjects[i];
      fObjects[i] = nullptr;
    }
  }

  bool fOwnsObjects = false;
  std::vector<T*> fObjects;
};

class THashedStringDictionary {
 public:
  using TPair = std::pair<String, String>;

  bool CaseSensitive() const { return fKeys.CaseSensitive(); }
  void SetCaseSensitive(bool aValue) { fKeys.SetCaseSensitive(aValue); }
  int32_t Count() const { return fKeys.Count(); }

  int32_t IndexOf(const String& aKey) { return fKeys.IndexOf(aKey); }
  // A new key appends its value; an existing key's value is replaced.
  int32_t Add(const String& aKey, const String& aValue);
  bool TryGetValue(const String& aKey, String& outValue);
  void Clear();
  const String& GetKey(int32_t aIndex) const { return fKeys.Get(aIndex); }
  const String& GetValue(int32_t aIndex) const;
  void SetValue(int32_t aIndex, const String& aValue);
  String GetValueOfKey(const String& aKey);
  void SetValueOfKey(const String& aKey, const String& aValue) { Add(aKey, aValue); }
  TPair GetPair(int32_t aIndex) const { return {GetKey(aIndex), GetValue(aIndex)}; }
  void AssignTo(THashedStringDictionary& aDest) const;

  // for (auto& pair : dictionary): the pairs in index order.
  class TEnumerator {
   public:
    TEnumerator(const THashedStringDictionary& aDictionary, int32_t aIndex) : fDictionary(&aDictionary), fIndex(aIndex) {}
    TPair operator*() const { return fDictionary->GetPair(fIndex); }
    TEnumerator& operator++() { ++fIndex; return *this; }
    bool operator!=(const TEnumerator& aOther) const { return fIndex != aOther.fIndex; }
   private:
    const THashedStringDictionary* fDictionary;
    int32_t fIndex;
  };
  TEnumerator begin() const { return TEnumerator(*this, 0); }
  TEnumerator end() const { return TEnumerator(*this, Count()); }

 private:
  THashedStrings fKeys;
  std::vector<String> fValues;  // value i belongs to key i
};

struct TVirtualHashItem {
  TVirtualHashItem* fNext = nullptr;
  uint32_t fHash = 0;
  uint32_t fBucket = 0;
  int32_t fStringIndex = 0;  // the string's index in the owner's list
  int32_t fIndex = 0;
};

class TVirtualHashedStrings {
 public:
  using TGetString = std::function<void(int32_t aStringIndex, String& outString)>;
  // True when the owner's string at the index equals aKey (already lower-cased when not case-sensitive).
  using TSameString = std::function<bool(int32_t aStringIndex, const String& aKey, bool aCaseSensitive)>;

  // Without aOnSameString the owner's string is fetched, lower-cased unless case-sensitive
  // and compared with the key.
  explicit TVirtualHashedStrings(TGetString aOnGetString, TSameString aOnSameString = nullptr);
  TVirtualHashedStrings(const TVirtualHashedStrings&) = delete;
  TVirtualHashedStrings& operator=(const TVirtualHashedStrings&) = delete;

  bool CaseSensitive() const { return fCore.CaseSensitive(); }
  void SetCaseSensitive(bool aValue);
  int32_t Count() const { return fCore.Count(); }

  int32_t HashedIndexOf(const String& aText);  // -1 when missing
  int32_t StringIndexOf(const String& aText);  // -1 when missing
  int32_t Get(int32_t aIndex) const { return fCore.ItemAt(aIndex).fStringIndex; }
  const TVirtualHashItem& GetItem(int32_t aIndex) const { return fCore.ItemAt(aIndex); }
  int32_t Add(int32_t aStringIndex, bool& outNewEntry);
  int32_t Add(int32_t aStringIndex);
  // With aDecStringIndex the owner removed that string from its list: every greater
  // string index moves down by one.
  bool DeleteByString(const String& aText, bool aDecStringIndex);
  bool DeleteByStringIndex(int32_t aStringIndex, bool aDecStringIndex);
  void DeleteByHashIndex(int32_t aIndex, bool aDecStringIndex);
  void Clear(bool aFullClear) { fCore.Clear(aFullClear); }
  void BeginDelete() { fCore.BeginDelete(); }
  void EndDelete() { fCore.EndDelete(); }
  void EndDeleteForce() { fCore.EndDeleteForce(); }

 private:
  TVirtualHashItem* Find(const String& aKey, uint32_t aHash) const;
  String StringAt(int32_t aStringIndex) const;

  hashed_strings_detail::THashCore<TVirtualHashItem> fCore;
  TGetString fOnGetString;
  TSameString fOnSameString;
};
