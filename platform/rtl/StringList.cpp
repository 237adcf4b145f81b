#include "StringList.h"

#include <algorithm>

#include "LocaleCompare.h"

RAVLO_DEFINE_CLASS(TStringList, TPersistent);

TStringList::~TStringList() {
  for (const TItem& item : fItems) FreeObject(item.Object);
}

void TStringList::FreeObject(TObject* aObject) const {
  if (fOwnsObjects) delete aObject;
}

void TStringList::CheckIndex(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) TList::IndexError(aIndex);
}

void TStringList::CheckUnsorted() const {
  if (fSorted) throw EListError(std::string_view("Operation not allowed on sorted list"));
}

const String& TStringList::Strings(int aIndex) const {
  CheckIndex(aIndex);
  return fItems[aIndex].Text;
}

void TStringList::SetStrings(int aIndex, const String& aText) {
  CheckUnsorted();
  CheckIndex(aIndex);
  Changing();
  fItems[aIndex].Text = aText;
  Changed();
}

TObject* TStringList::Objects(int aIndex) const {
  CheckIndex(aIndex);
  return fItems[aIndex].Object;
}

void TStringList::SetObjects(int aIndex, TObject* aObject) {
  CheckIndex(aIndex);
  Changing();
  fItems[aIndex].Object = aObject;
  Changed();
}

int TStringList::CompareStrings(const String& a, const String& b) const {
  return fCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

bool TStringList::Find(const String& aText, int& aIndex) const {
  // The first position whose text is not less than aText.
  int low = 0, high = Count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (CompareStrings(fItems[middle].Text, aText) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  aIndex = low;
  return low < Count() && CompareStrings(fItems[low].Text, aText) == 0;
}

int TStringList::IndexOf(const String& aText) const {
  if (fSorted) {
    int index = 0;
    return Find(aText, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(fItems[i].Text, aText) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const TObject* aObject) const {
  for (int i = 0; i < Count(); ++i)
    if (fItems[i].Object == aObject) return i;
  return -1;
}

int TStringList::AddObject(const String& aText, TObject* aObject) {
  if (!fSorted) {
    Insert(Count(), {aText, aObject});
    return Count() - 1;
  }
  int index = 0;
  if (Find(aText, index)) {
    if (fDuplicates != dupAccept) FreeObject(aObject);
    if (fDuplicates == dupIgnore) return index;
    if (fDuplicates == dupError) throw EListError(std::string_view("String list does not allow duplicates"));
    // An accepted duplicate goes after the equal texts there.
    while (index < Count() && CompareStrings(fItems[index].Text, aText) == 0) ++index;
  }
  Insert(index, {aText, aObject});
  return index;
}

void TStringList::InsertObject(int aIndex, const String& aText, TObject* aObject) {
  CheckUnsorted();
  if (aIndex < 0 || aIndex > Count()) TList::IndexError(aIndex);
  Insert(aIndex, {aText, aObject});
}

void TStringList::Insert(int aIndex, TItem aItem) {
  Changing();
  fItems.insert(fItems.begin() + aIndex, std::move(aItem));
  Changed();
}

void TStringList::Delete(int aIndex) {
  CheckIndex(aIndex);
  Changing();
  TObject* object = fItems[aIndex].Object;
  fItems.erase(fItems.begin() + aIndex);
  FreeObject(object);
  Changed();
}

void TStringList::Clear() {
  if (fItems.empty()) return;
  Changing();
  std::vector<TItem> items;
  items.swap(fItems);
  for (const TItem& item : items) FreeObject(item.Object);
  Changed();
}

void TStringList::Exchange(int aIndex1, int aIndex2) {
  CheckIndex(aIndex1);
  CheckIndex(aIndex2);
  Changing();
  std::swap(fItems[aIndex1], fItems[aIndex2]);
  Changed();
}

void TStringList::SortItems() {
  std::stable_sort(fItems.begin(), fItems.end(),
                   [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
}

void TStringList::Sort() {
  if (fItems.size() < 2) return;
  Changing();
  SortItems();
  Changed();
}

void TStringList::SetSorted(bool aSorted) {
  if (fSorted == aSorted) return;
  if (aSorted) Sort();
  fSorted = aSorted;
}

void TStringList::SetCaseSensitive(bool aCaseSensitive) {
  if (fCaseSensitive == aCaseSensitive) return;
  fCaseSensitive = aCaseSensitive;
  if (fSorted) Sort();
}

void TStringList::BeginUpdate() {
  if (fUpdateCount == 0) Changing();
  ++fUpdateCount;
}

void TStringList::EndUpdate() {
  if (fUpdateCount == 0) return;
  if (--fUpdateCount == 0) Changed();
}

void TStringList::Changing() {
  if (fUpdateCount == 0 && fOnChanging) fOnChanging(this);
}

void TStringList::Changed() {
  if (fUpdateCount == 0 && fOnChange) fOnChange(this);
}

void TStringList::Assign(const TPersistent& aSource) {
  const auto* source = dynamic_cast<const TStringList*>(&aSource);
  if (!source) {
    TPersistent::Assign(aSource);
    return;
  }
  if (source == this) return;
  BeginUpdate();
  try {
    Clear();
    for (const TItem& item : source->fItems) AddObject(item.Text, fOwnsObjects ? nullptr : item.Object);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}
