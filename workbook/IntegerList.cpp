/*
 * Implements integer lists on top of a pointer list. The common base does the searching, sorting
 * and duplicate handling and reaches the values only through SlotValue and NewSlot. One subclass
 * stores the integer in the pointer itself; the other stores a pointer to a heap entry that pairs
 * the integer with an object. In a sorted list, positions follow from the values: Add and Insert
 * place by binary search, and Exchange and Move raise EListError.
 */
#include "IntegerList.h"

#include <algorithm>

#include "rtl/NumberText.h"

namespace {

// The integer is widened to pointer size and narrowed again, so negative values survive the round
// trip and nothing is allocated.
int32_t FromSlot(void* aSlot) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(aSlot)); }
void* ToSlot(int32_t aValue) { return reinterpret_cast<void*>(static_cast<intptr_t>(aValue)); }

[[noreturn]] void ListError(const char16_t* aText) { throw EListError(aText); }

}  // namespace

// --- TCustomIntegerList ---

bool TCustomIntegerList::Find(int32_t aItem, int32_t& aIndex) const {
  // On a miss, an unsorted list gives -1 in aIndex, whereas a sorted one gives the position where
  // the value belongs.
  if (fSorted == soNone) {
    aIndex = IndexOf(aItem);
    return aIndex >= 0;
  }
  int32_t low = 0;
  int32_t high = Count() - 1;
  bool found = false;
  while (high >= low) {
    // Added as unsigned numbers, so that the sum of two large indexes cannot overflow.
    int32_t mid = static_cast<int32_t>((static_cast<uint32_t>(low) + static_cast<uint32_t>(high)) >> 1);
    int32_t value = ValueAt(mid);
    int cmp = value < aItem ? -1 : (value == aItem ? 0 : 1);
    // Turning the comparison round lets the same loop serve descending lists.
    if (fSorted == soDescending) cmp = -cmp;
    if (cmp < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (cmp == 0) {
        found = true;
        // Setting low to mid ends the loop, as high is already below it. With dupAccept the search
        // goes on to the left and ends at the first equal value: for 5 in 3, 5, 5, 5, 9 it matches
        // at 2, then at 1, and returns 1. A search for 6 there ends at 4, the place to insert it.
        if (fDuplicates != dupAccept) low = mid;
      }
    }
  }
  aIndex = low;
  return found;
}

int32_t TCustomIntegerList::IndexOf(int32_t aItem) const {
  // Find and IndexOf call each other, but in opposite modes, so the calls do not recurse further.
  if (fSorted != soNone) {
    int32_t index;
    return Find(aItem, index) ? index : -1;
  }
  const int32_t count = Count();
  for (int32_t i = 0; i < count; ++i)
    if (ValueAt(i) == aItem) return i;
  return -1;
}

int32_t TCustomIntegerList::Add(int32_t aValue) {
  // An unsorted list appends without looking at the duplicates setting.
  if (fSorted == soNone) return TList::Add(NewSlot(aValue));
  int32_t index;
  if (Find(aValue, index)) {
    // The caller gets the index of the value already there, and the list does not grow.
    if (fDuplicates == dupIgnore) return index;
    if (fDuplicates == dupError) ListError(u"Integer list does not allow duplicates");
  }
  index = std::clamp(index, 0, Count());
  TList::Insert(index, NewSlot(aValue));
  return index;
}

void TCustomIntegerList::Insert(int32_t aIndex, int32_t aValue) {
  // The requested index is ignored without a range check, and with dupIgnore a known value adds
  // nothing.
  if (fSorted != soNone) {
    Add(aValue);
    return;
  }
  if (aIndex < 0 || aIndex > Count()) IndexError(aIndex);
  TList::Insert(aIndex, NewSlot(aValue));
}

int32_t TCustomIntegerList::Remove(int32_t aItem) {
  int32_t index = IndexOf(aItem);
  if (index >= 0) Delete(index);
  return index;
}

void TCustomIntegerList::Exchange(int32_t aIndex1, int32_t aIndex2) {
  if (fSorted != soNone) ListError(u"Sorted integer list does not allow exchanging items");
  TList::Exchange(aIndex1, aIndex2);
}

void TCustomIntegerList::Move(int32_t aCurIndex, int32_t aNewIndex) {
  if (fSorted != soNone) ListError(u"Sorted integer list does not allow moving items");
  TList::Move(aCurIndex, aNewIndex);
}

void TCustomIntegerList::SortSlots(bool aAscending) {
  SortBy([this, aAscending](void* a, void* b) {
    return aAscending ? SlotValue(a) < SlotValue(b) : SlotValue(a) > SlotValue(b);
  });
}

void TCustomIntegerList::DefaultSort(bool aAscending) { SortSlots(aAscending); }

void TCustomIntegerList::SetSorted(TSorted aValue) {
  if (aValue == fSorted) return;
  // The values are put in order before the flag changes, because Find relies on a binary search
  // from then on. Going back to soNone keeps the current order.
  if (aValue != soNone) SortSlots(aValue == soAscending);
  fSorted = aValue;
}

String TCustomIntegerList::GetText(const String& aSeparator) const {
  String result;
  const int32_t count = Count();
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) result += aSeparator;
    result += IntToStr(ValueAt(i));
  }
  return result;
}

// Replaces the contents. The values pass through Add, so a sorted list orders them and applies its
// duplicates setting whatever the order in the stream.
void TCustomIntegerList::ReadData(TReader& aReader) {
  Clear();
  fLoading = true;
  // The destructor resets the flag even when the reader throws halfway.
  struct TLoadingEnd {
    bool& Flag;
    ~TLoadingEnd() { Flag = false; }
  } loadingEnd{fLoading};
  aReader.ReadListBegin();
  while (!aReader.EndOfList()) Add(static_cast<int32_t>(aReader.ReadInt64()));
  aReader.ReadListEnd();
}

void TCustomIntegerList::WriteData(TWriter& aWriter) const {
  aWriter.WriteListBegin();
  for (int32_t value : *this) aWriter.WriteInteger(value);
  aWriter.WriteListEnd();
}

// --- TIntegerList ---

int32_t TIntegerList::SlotValue(void* aSlot) const { return FromSlot(aSlot); }

void* TIntegerList::NewSlot(int32_t aValue) { return ToSlot(aValue); }

void TIntegerList::Notify(void* aItem, TListNotification aAction) { Change(FromSlot(aItem), aAction); }

void TIntegerList::SetItem(int32_t aIndex, int32_t aValue) { Put(aIndex, ToSlot(aValue)); }

int32_t TIntegerList::Extract(int32_t aItem) {
  int32_t index = IndexOf(aItem);
  // 0 is also the answer when a stored 0 is extracted.
  if (index < 0) return 0;
  Delete(index);
  return aItem;
}

// aLast points past the last value. The pointers must not refer to this list's own storage, which
// Clear empties first.
void TIntegerList::AssignValues(const int32_t* aFirst, const int32_t* aLast) {
  Clear();
  SetCapacity(static_cast<int32_t>(aLast - aFirst));
  for (const int32_t* p = aFirst; p != aLast; ++p) Add(*p);
}

void TIntegerList::Assign(const TIntegerList& aSource) {
  // Without this test, Clear would empty the source as well.
  if (&aSource == this) return;
  Clear();
  AddIntegers(aSource);
  // Set after the copying, so the source's handler is not told of the values added here.
  SetOnChange(aSource.OnChange());
  SetDuplicates(aSource.Duplicates());
  SetSorted(aSource.Sorted());
}

void TIntegerList::Assign(const TList& aSource) {
  Clear();
  const int32_t count = aSource.Count();
  // Reads the slots as integers held in pointers, so the source must not be a list whose slots
  // point to entries.
  for (int32_t i = 0; i < count; ++i) Add(FromSlot(aSource.Get(i)));
}

void TIntegerList::AddIntegers(const TCustomIntegerList& aSource) {
  const int32_t count = aSource.Count();
  for (int32_t i = 0; i < count; ++i) Add(aSource[i]);
}

// --- TIntegerObjectList ---

int32_t TIntegerObjectList::SlotValue(void* aSlot) const { return static_cast<TEntry*>(aSlot)->Value; }

// Each slot owns its entry, which Notify frees on lnDeleted. The object starts as null.
void* TIntegerObjectList::NewSlot(int32_t aValue) { return new TEntry{aValue, nullptr}; }

void TIntegerObjectList::Notify(void* aItem, TListNotification aAction) {
  auto* entry = static_cast<TEntry*>(aItem);
  // Comes before the delete, because the value is read from the entry. The attached object is not
  // freed; that is up to whoever set it.
  Change(entry->Value, aAction);
  if (aAction == lnDeleted) delete entry;
}

// Writes into the existing entry, so the attached object stays with it.
void TIntegerObjectList::SetItem(int32_t aIndex, int32_t aValue) { EntryAt(aIndex)->Value = aValue; }

void* TIntegerObjectList::GetObject(int32_t aIndex) const { return EntryAt(aIndex)->Object; }

void TIntegerObjectList::SetObject(int32_t aIndex, void* aObject) { EntryAt(aIndex)->Object = aObject; }

int32_t TIntegerObjectList::Extract(int32_t aItem) {
  int32_t index = IndexOf(aItem);
  if (index < 0) return 0;
  Delete(index);
  // Sent after the entry has been deleted, which is why it passes the integer rather than the
  // entry. A caller who needs the object has to fetch it before extracting.
  Change(aItem, lnExtracted);
  return aItem;
}

void TIntegerObjectList::Assign(const TIntegerObjectList& aSource) {
  if (&aSource == this) return;
  Clear();
  const int32_t count = aSource.Count();
  // Copies only the integers; the new entries have null objects, so the two lists do not share
  // any.
  for (int32_t i = 0; i < count; ++i) Add(aSource[i]);
  SetOnChange(aSource.OnChange());
  SetDuplicates(aSource.Duplicates());
  SetSorted(aSource.Sorted());
}
