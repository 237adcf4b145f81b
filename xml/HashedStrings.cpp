/*
 * Finds strings by a keyed hash of their key form and hands out indexes in insertion order.
 * THashedStrings compares short scan keys while it holds few strings and hashes only past that,
 * and THashedStringDictionary keeps its values in a parallel list addressed by the key's index.
 * TVirtualHashedStrings holds hashes and indexes but no texts, which it asks of its owner through
 * callbacks. Adding and looking up first finish any renumbering put off by deletions, because the
 * fIndex of a record is what they return.
 */
#include "HashedStrings.h"

#include <random>

namespace hashed_strings_detail {

namespace {

char16_t Fold(char16_t aChar) { return aChar >= u'A' && aChar <= u'Z' ? static_cast<char16_t>(aChar + 32) : aChar; }

uint64_t Rotl(uint64_t aValue, int aBits) { return (aValue << aBits) | (aValue >> (64 - aBits)); }

struct TSipKey {
  uint64_t k0, k1;
};

// The key is drawn once, at the first hash, and stays the same until the process ends. Hashes
// therefore differ from run to run and must not be stored outside the process.
const TSipKey& ProcessKey() {
  static const TSipKey key = [] {
    std::random_device device;
    auto word = [&device] { return (static_cast<uint64_t>(device()) << 32) ^ device(); };
    return TSipKey{word(), word()};
  }();
  return key;
}

// SipHash-1-3 over the code units (little-endian bytes) of the key form of aText.
template <bool kFold>
uint64_t SipHash(const TSipKey& aKey, std::u16string_view aText) {
  uint64_t v0 = 0x736f6d6570736575ULL ^ aKey.k0, v1 = 0x646f72616e646f6dULL ^ aKey.k1;
  uint64_t v2 = 0x6c7967656e657261ULL ^ aKey.k0, v3 = 0x7465646279746573ULL ^ aKey.k1;
  auto round = [&] {
    v0 += v1; v1 = Rotl(v1, 13); v1 ^= v0; v0 = Rotl(v0, 32);
    v2 += v3; v3 = Rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = Rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = Rotl(v1, 17); v1 ^= v2; v2 = Rotl(v2, 32);
  };
  auto unit = [&aText](size_t aIndex) -> uint64_t { return kFold ? Fold(aText[aIndex]) : aText[aIndex]; };
  const size_t bytes = aText.size() * 2;
  size_t i = 0;
  for (; i + 4 <= aText.size(); i += 4) {
    uint64_t m = unit(i) | unit(i + 1) << 16 | unit(i + 2) << 32 | unit(i + 3) << 48;
    v3 ^= m;
    round();
    v0 ^= m;
  }
  // The last word holds the up to three units left over and, in its top byte, the byte length
  // modulo 256. For "abcde", 10 bytes, four units fill one word and this one is 10 << 56 with the
  // code of "e" in its low bits.
  uint64_t last = static_cast<uint64_t>(bytes & 0xFF) << 56;
  for (int shift = 0; i < aText.size(); ++i, shift += 16) last |= unit(i) << shift;
  v3 ^= last;
  round();
  v0 ^= last;
  v2 ^= 0xFF;
  round();
  round();
  round();
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace

String KeyOf(const String& aText, bool aCaseSensitive) {
  if (aCaseSensitive) return aText;
  String key = aText;
  for (char16_t& c : key) c = Fold(c);
  return key;
}

bool SameKey(std::u16string_view aText, std::u16string_view aOther, bool aCaseSensitive) {
  if (aText.size() != aOther.size()) return false;
  if (aCaseSensitive) return aText == aOther;
  for (size_t i = 0; i < aText.size(); ++i)
    if (Fold(aText[i]) != Fold(aOther[i])) return false;
  return true;
}

uint32_t HashKey(std::u16string_view aText, bool aCaseSensitive) {
  const TSipKey& key = ProcessKey();
  return static_cast<uint32_t>(aCaseSensitive ? SipHash<false>(key, aText) : SipHash<true>(key, aText));
}

void RaiseIndexOutOfRange() { throw EListError(u"List index out of range."); }

}  // namespace hashed_strings_detail

using namespace hashed_strings_detail;

void THashedStrings::SetCaseSensitive(bool aValue) {
  fCore.SetCaseSensitive(aValue, u"THashedStrings: cannot set CaseSensitive to a non-empty list.");
}

namespace {

// The length and the first letter (of the key form): equal strings have equal scan keys.
uint32_t ScanKey(std::u16string_view aText, bool aCaseSensitive) {
  // Different texts may share a scan key, so a match only leads to the full comparison. Without
  // case sensitivity both "Sum" and "sum" give 3 << 16 ^ 115 = 196723.
  if (aText.empty()) return 0;
  const char16_t first = aCaseSensitive || aText[0] < u'A' || aText[0] > u'Z' ? aText[0] : static_cast<char16_t>(aText[0] + 32);
  return static_cast<uint32_t>(aText.size()) << 16 ^ first;
}

}  // namespace

THashItem* THashedStrings::Find(std::u16string_view aText, uint32_t aHash) const {
  bool caseSensitive = CaseSensitive();
  return fCore.Lookup(aHash, [&](const THashItem& item) { return item.SameText(aText, caseSensitive); });
}

int32_t THashedStrings::Add(const String& aText, bool& outNewEntry) {
  // Deletions may have left fIndex values out of date; they must be right before one is returned.
  fCore.EndDeleteForce();
  const bool caseSensitive = CaseSensitive();
  bool missing = false;  // known to be missing already
  if (fCore.Scanning()) {
    const uint32_t scanKey = ScanKey(aText, caseSensitive);
    if (THashItem* found = fCore.Scan(scanKey, [&](const THashItem& item) { return item.SameText(aText, caseSensitive); })) {
      outNewEntry = false;
      return found->fIndex;
    }
    // The scan has covered the live strings, so the search by hash further down can be skipped.
    missing = true;
    outNewEntry = true;
    if (fCore.Count() < fCore.kScanCount) {
      THashItem& item = fCore.NewScannedItem(scanKey);
      // A reused record that holds this very text keeps it, and its hash.
      if (item.fTextFast != aText) {
        item.fTextFast = aText;
        item.fHashed = false;
      }
      return item.fIndex;
    }
    // The seventeenth distinct string ends the scanning: the sixteen held so far are hashed,
    // unless a record still has its hash from earlier use, and linked. The new string then takes
    // the hashed path below.
    fCore.StopScanning([caseSensitive](THashItem& item) {
      if (!item.fHashed) item.fHash = HashKey(item.fTextFast, caseSensitive);
      item.fHashed = true;
      return item.fHash;
    });
  }
  // A table that is cleared and filled again and again mostly meets the same strings in
  // the same order: the record that the new string would take over often holds this
  // very text, hashed already.
  const THashItem* spare = fCore.SpareItem();
  // The comparison is exact even without case sensitivity, because the record then keeps its text
  // and Get must return the string as it was added.
  const bool spareHoldsText = spare && spare->fHashed && spare->fTextFast == aText;
  const uint32_t hash = spareHoldsText ? spare->fHash : HashKey(aText, caseSensitive);
  if (!missing)
    if (THashItem* found = Find(aText, hash)) {
      outNewEntry = false;
      return found->fIndex;
    }
  THashItem& item = fCore.NewItem(hash);
  if (!spareHoldsText) item.fTextFast = aText;
  item.fHashed = true;
  outNewEntry = true;
  return item.fIndex;
}

int32_t THashedStrings::Add(const String& aText) {
  bool isNew;
  return Add(aText, isNew);
}

int32_t THashedStrings::IndexOf(const String& aText) {
  fCore.EndDeleteForce();
  const bool caseSensitive = CaseSensitive();
  THashItem* found = fCore.Scanning()
                         ? fCore.Scan(ScanKey(aText, caseSensitive),
                                      [&](const THashItem& item) { return item.SameText(aText, caseSensitive); })
                         : Find(aText, HashKey(aText, caseSensitive));
  return found ? found->fIndex : -1;
}

void THashedStrings::Delete(int32_t aIndex) { fCore.RemoveItem(aIndex); }

bool THashedStrings::Delete(const String& aText) {
  int32_t index = IndexOf(aText);
  if (index < 0) return false;
  // This calls the virtual overload, so a derived table also drops what it holds for the string.
  Delete(index);
  return true;
}

void THashedStrings::Clear(bool aFullClear) { fCore.Clear(aFullClear); }

void THashedStrings::AssignTo(THashedStrings& aDest) const {
  if (&aDest == this) return;
  aDest.Clear(false);
  aDest.fCore.Reserve(Count());
  for (int32_t i = 0; i < Count(); ++i) aDest.Add(Get(i));
}

int32_t THashedStringDictionary::Add(const String& aKey, const String& aValue) {
  bool isNew;
  int32_t index = fKeys.Add(aKey, isNew);
  // Keys are never removed singly here, so a new key's index equals the number of values so far
  // and push_back keeps both lists aligned.
  if (isNew)
    fValues.push_back(aValue);
  else
    fValues[static_cast<size_t>(index)] = aValue;
  return index;
}

bool THashedStringDictionary::TryGetValue(const String& aKey, String& outValue) {
  int32_t index = fKeys.IndexOf(aKey);
  outValue = index >= 0 ? fValues[static_cast<size_t>(index)] : String();
  return index >= 0;
}

String THashedStringDictionary::GetValueOfKey(const String& aKey) {
  String value;
  // The result is ignored: a missing key and a key with an empty value look alike to the caller,
  // and only TryGetValue tells them apart.
  TryGetValue(aKey, value);
  return value;
}

void THashedStringDictionary::Clear() {
  // A table that is already empty keeps its buckets; otherwise the full clear drops the records
  // and starts again with the smallest bucket count.
  if (Count() == 0) return;
  fValues.clear();
  fKeys.Clear(true);
}

const String& THashedStringDictionary::GetValue(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) RaiseIndexOutOfRange();
  return fValues[static_cast<size_t>(aIndex)];
}

void THashedStringDictionary::SetValue(int32_t aIndex, const String& aValue) {
  if (aIndex < 0 || aIndex >= Count()) RaiseIndexOutOfRange();
  fValues[static_cast<size_t>(aIndex)] = aValue;
}

void THashedStringDictionary::AssignTo(THashedStringDictionary& aDest) const {
  if (&aDest == this) return;
  fKeys.AssignTo(aDest.fKeys);
  aDest.fValues = fValues;
}

TVirtualHashedStrings::TVirtualHashedStrings(TGetString aOnGetString, TSameString aOnSameString)
    : fOnGetString(std::move(aOnGetString)), fOnSameString(std::move(aOnSameString)) {
  // The default comparison captures this, so the object must stay at its address; the deleted copy
  // operations see to that.
  if (!fOnSameString)
    fOnSameString = [this](int32_t aStringIndex, const String& aKey, bool aCaseSensitive) {
      return SameKey(StringAt(aStringIndex), aKey, aCaseSensitive);
    };
}

void TVirtualHashedStrings::SetCaseSensitive(bool aValue) {
  fCore.SetCaseSensitive(aValue, u"TVirtualHashedStrings: cannot set CaseSensitive to a non-empty list.");
}

String TVirtualHashedStrings::StringAt(int32_t aStringIndex) const {
  String text;
  fOnGetString(aStringIndex, text);
  return text;
}

TVirtualHashItem* TVirtualHashedStrings::Find(const String& aKey, uint32_t aHash) const {
  bool caseSensitive = CaseSensitive();
  return fCore.Lookup(aHash, [&](const TVirtualHashItem& item) { return fOnSameString(item.fStringIndex, aKey, caseSensitive); });
}

int32_t TVirtualHashedStrings::HashedIndexOf(const String& aText) {
  fCore.EndDeleteForce();
  // The key is folded because fOnSameString expects it so, while HashKey folds by itself and can
  // take the raw text.
  TVirtualHashItem* found = Find(KeyOf(aText, CaseSensitive()), HashKey(aText, CaseSensitive()));
  return found ? found->fIndex : -1;
}

int32_t TVirtualHashedStrings::StringIndexOf(const String& aText) {
  int32_t index = HashedIndexOf(aText);
  return index >= 0 ? Get(index) : -1;
}

int32_t TVirtualHashedStrings::Add(int32_t aStringIndex, bool& outNewEntry) {
  fCore.EndDeleteForce();
  String key = KeyOf(StringAt(aStringIndex), CaseSensitive());
  // The key is folded already, so hashing it as it stands gives the same value that HashedIndexOf
  // computes from the raw text.
  uint32_t hash = HashKey(key, true);
  if (TVirtualHashItem* found = Find(key, hash)) {
    // A duplicate keeps the first string index: when the owner's list is a, b, a and all three are
    // added in order, adding 2 returns table index 0, and Get(0) stays 0.
    outNewEntry = false;
    return found->fIndex;
  }
  TVirtualHashItem& item = fCore.NewItem(hash);
  item.fStringIndex = aStringIndex;
  outNewEntry = true;
  return item.fIndex;
}

int32_t TVirtualHashedStrings::Add(int32_t aStringIndex) {
  bool isNew;
  return Add(aStringIndex, isNew);
}

void TVirtualHashedStrings::DeleteByHashIndex(int32_t aIndex, bool aDecStringIndex) {
  int32_t removedStringIndex = fCore.RemoveItem(aIndex).fStringIndex;
  if (!aDecStringIndex) return;
  // With string indexes 0, 1, 2, 3 and 1 removed, 2 and 3 become 1 and 2. Hashes and chains stay
  // as they are, since the texts do not change.
  for (int32_t i = 0; i < Count(); ++i) {
    TVirtualHashItem& item = fCore.ItemAt(i);
    if (item.fStringIndex > removedStringIndex) --item.fStringIndex;
  }
}

bool TVirtualHashedStrings::DeleteByString(const String& aText, bool aDecStringIndex) {
  int32_t index = HashedIndexOf(aText);
  if (index < 0) return false;
  DeleteByHashIndex(index, aDecStringIndex);
  return true;
}

bool TVirtualHashedStrings::DeleteByStringIndex(int32_t aStringIndex, bool aDecStringIndex) {
  // The text is read from the owner's list, so the string must still stand at aStringIndex during
  // this call.
  return DeleteByString(StringAt(aStringIndex), aDecStringIndex);
}
