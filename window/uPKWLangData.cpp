#include "uPKWLangData.h"

#include <algorithm>

#include "rtl/CharCase.h"
#include "rtl/Encoding.h"
#include "rtl/LocaleCompare.h"
#include "uPKWTypes.h"

// TPKWLanguage

TPKWLanguage::TPKWLanguage(TPKWLanguageList& aLanguages, const String& aName, const std::string& aSymbol,
                           const std::string& aTag, int32_t aId, bool aDefault)
    : theLanguages(&aLanguages),
      theCaptions(&aLanguages.Translations().Captions()),
      theName(aName),
      theId(aId),
      theSymbol(aSymbol),
      theTag(aTag) {
  SetDefault(aDefault);
}

TPKWLanguage::~TPKWLanguage() {
  for (int32_t i = 0; i < theCaptions->Count(); ++i) {
    TPKWCaption* caption = theCaptions->Items(i);
    for (int32_t w = caption->Count() - 1; w >= 0; --w)
      if (caption->Items(w)->Lang() == this) caption->DeleteWord(w);
  }
}

void TPKWLanguage::SetDefault(bool aValue) {
  theDefault = aValue;
  if (!aValue) return;
  for (int32_t i = 0; i < theLanguages->Count(); ++i) {
    TPKWLanguage* other = theLanguages->Items(i);
    if (other != this) other->theDefault = false;
  }
}

// TPKWLanguageList

TPKWLanguageList::TPKWLanguageList(TPKWTranslations& aTranslations)
    : theTranslations(&aTranslations), theCaptions(&aTranslations.Captions()) {}

TPKWLanguageList::~TPKWLanguageList() { Clear(); }

void TPKWLanguageList::Clear() {
  while (Count() > 0) DeleteLanguage(Count() - 1);
}

void TPKWLanguageList::AddLanguage(std::unique_ptr<TPKWLanguage> aLanguage) {
  TPKWLanguage* language = aLanguage.get();
  Add(language);
  aLanguage.release();
  if (Count() == 1) language->SetDefault(true);
}

void TPKWLanguageList::DeleteLanguage(int32_t aIndex) {
  TPKWLanguage* language = Items(aIndex);
  Delete(aIndex);
  delete language;
}

TPKWLanguage* TPKWLanguageList::LanguageById(int32_t aLangId) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Id() == aLangId) return Items(i);
  return nullptr;
}

TPKWLanguage* TPKWLanguageList::LanguageByTag(const std::string& aTag) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Tag() == aTag) return Items(i);
  return nullptr;
}

TPKWLanguage* TPKWLanguageList::GetDefaultLanguage() const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Default()) return Items(i);
  return nullptr;
}

void TPKWLanguageList::SetDefault(TPKWLanguage* aLanguage) {
  if (aLanguage) aLanguage->SetDefault(true);
}

// TPKWCaption

TPKWCaption::TPKWCaption(TPKWCaptionList& aCaptions, const std::string& aName, int32_t aId)
    : theCaptions(&aCaptions), theLanguages(&aCaptions.Translations().Languages()), theId(aId), theName(aName) {}

TPKWCaption::~TPKWCaption() { Clear(); }

void TPKWCaption::Clear() {
  while (Count() > 0) DeleteWord(Count() - 1);
}

void TPKWCaption::AddWord(TPKWLanguage* aLang, const String& aWord) {
  if (TPKWCaptionWord* word = WordByLang(aLang))
    word->SetWord(aWord);
  else
    AppendWord(aLang, aWord);
}

void TPKWCaption::AppendWord(TPKWLanguage* aLang, const String& aWord) {
  auto word = std::make_unique<TPKWCaptionWord>(aLang, aWord);
  Add(word.get());
  word.release();
}

void TPKWCaption::DeleteWord(int32_t aIndex) {
  TPKWCaptionWord* word = Items(aIndex);
  Delete(aIndex);
  delete word;
}

TPKWCaptionWord* TPKWCaption::WordByLang(const TPKWLanguage* aLang) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Lang() == aLang) return Items(i);
  return nullptr;
}

String TPKWCaption::ItemByLang(const TPKWLanguage* aLang) const {
  TPKWCaptionWord* word = WordByLang(aLang);
  return word ? word->Word() : String();
}

String TPKWCaption::ItemByLangId(int32_t aLangId) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Lang()->Id() == aLangId) return Items(i)->Word();
  return String();
}

void TPKWCaption::SetItemByLangId(int32_t aLangId, const String& aWord) {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Lang()->Id() == aLangId) {
      Items(i)->SetWord(aWord);
      return;
    }
  if (TPKWLanguage* language = theLanguages->LanguageById(aLangId)) AppendWord(language, aWord);
}

void TPKWCaption::SetId(int32_t aValue) {
  if (aValue == theId) return;
  TPKWCaptionList& list = *theCaptions;
  int32_t other = list.IndexById(aValue);
  if (other >= 0 && list.Items(other) != this) throw EPKWError(u"Caption identifier already exists!");
  // A caption that has not joined its list yet has no map entry to move.
  auto entry = list.theIdMap.find(theId);
  bool mapped = entry != list.theIdMap.end() && list.Items(entry->second) == this;
  theId = aValue;
  if (!mapped) return;
  int32_t index = entry->second;
  list.theIdMap.erase(entry);
  list.theIdMap[aValue] = index;
}

void TPKWCaption::SetName(const std::string& aValue) {
  if (aValue == theName) return;
  TPKWCaptionList& list = *theCaptions;
  if (list.IndexByName(aValue) >= 0) throw EPKWError(u"Caption name already exists!");
  int32_t index = list.IndexById(theId);
  bool mapped = index >= 0 && list.Items(index) == this;
  if (mapped && !theName.empty()) list.theNameMap.erase(theName);
  theName = aValue;
  if (mapped && !theName.empty()) list.theNameMap[theName] = index;
}

// TPKWCaptionList

TPKWCaptionList::~TPKWCaptionList() { Clear(); }

void TPKWCaptionList::Clear() {
  theNameMap.clear();
  theIdMap.clear();
  while (Count() > 0) {
    TPKWCaption* caption = Items(Count() - 1);
    Delete(Count() - 1);
    delete caption;
  }
}

int32_t TPKWCaptionList::AddCaption(std::unique_ptr<TPKWCaption> aCaption) {
  const std::string& name = aCaption->Name();
  const int32_t id = aCaption->Id();
  const bool named = !name.empty();
  if (theIdMap.count(id) || (named && theNameMap.count(name))) throw EListError(u"Duplicates not allowed");
  // Either the caption joins the list and both maps, or nothing changes.
  const int32_t index = Count();
  try {
    theIdMap.emplace(id, index);
    if (named) theNameMap.emplace(name, index);
    Add(aCaption.get());
  } catch (...) {
    theIdMap.erase(id);
    if (named) theNameMap.erase(name);
    throw;
  }
  aCaption.release();
  return index;
}

void TPKWCaptionList::DeleteCaption(int32_t aIndex) {
  TPKWCaption* caption = Items(aIndex);
  if (!caption->Name().empty()) theNameMap.erase(caption->Name());
  theIdMap.erase(caption->Id());
  Delete(aIndex);
  delete caption;
  RebuildMaps();
}

void TPKWCaptionList::RebuildMaps() {
  theNameMap.clear();
  theIdMap.clear();
  for (int32_t i = 0; i < Count(); ++i) {
    TPKWCaption* caption = Items(i);
    if (!caption->Name().empty()) theNameMap[caption->Name()] = i;
    theIdMap[caption->Id()] = i;
  }
}

TPKWCaption* TPKWCaptionList::FindByLangId(int32_t aLangId, const String& aWord, bool aCaseSensitive) const {
  const String wanted = aCaseSensitive ? aWord : UpperCase(aWord);
  for (int32_t i = 0; i < Count(); ++i) {
    String word = Items(i)->ItemByLangId(aLangId);
    if ((aCaseSensitive ? word : UpperCase(word)) == wanted) return Items(i);
  }
  return nullptr;
}

void TPKWCaptionList::Sort(TCompare aCompare, const void* aContext, bool aAscending) {
  auto compare = [&](int32_t i, const TPKWCaption* pivot) {
    int result = aCompare(*Items(i), *pivot, aContext);
    return aAscending ? result : -result;
  };
  // Quicksort with the middle element as pivot and Hoare partitioning. The smaller
  // part is sorted first by recursion and the larger one by the loop, so that the
  // depth stays logarithmic whatever the order.
  auto quickSort = [&](auto& self, int32_t l, int32_t r) -> void {
    while (l < r) {
      int32_t i = l, j = r;
      const TPKWCaption* pivot = Items(l + (r - l) / 2);
      do {
        while (compare(i, pivot) < 0) ++i;
        while (compare(j, pivot) > 0) --j;
        if (i <= j) {
          if (i != j) Exchange(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      if (j - l < r - i) {
        self(self, l, j);
        l = i;
      } else {
        self(self, i, r);
        r = j;
      }
    }
  };
  quickSort(quickSort, 0, Count() - 1);
  RebuildMaps();
}

void TPKWCaptionList::SortById(bool aAscending) {
  Sort([](const TPKWCaption& a, const TPKWCaption& b, const void*) { return a.Id() < b.Id() ? -1 : a.Id() > b.Id(); },
       nullptr, aAscending);
}

void TPKWCaptionList::SortByName(bool aAscending) {
  Sort(
      [](const TPKWCaption& a, const TPKWCaption& b, const void*) {
        const TEncoding& ansi = TEncoding::ANSI();
        return AnsiCompareText(ansi.GetString(a.Name()), ansi.GetString(b.Name()));
      },
      nullptr, aAscending);
}

void TPKWCaptionList::SortByLang(const TPKWLanguage* aLanguage, bool aAscending) {
  Sort(
      [](const TPKWCaption& a, const TPKWCaption& b, const void* aContext) {
        auto language = static_cast<const TPKWLanguage*>(aContext);
        return AnsiCompareText(a.ItemByLang(language), b.ItemByLang(language));
      },
      aLanguage, aAscending);
}

int32_t TPKWCaptionList::GenNextId() const {
  int32_t largest = 0;
  for (int32_t i = 0; i < Count(); ++i) largest = std::max(largest, Items(i)->Id());
  // Past the largest identifier the next one wraps round, as the 32-bit sum does.
  return static_cast<int32_t>(static_cast<uint32_t>(largest) + 1u);
}

int32_t TPKWCaptionList::IndexById(int32_t aId) const {
  auto entry = theIdMap.find(aId);
  return entry == theIdMap.end() ? -1 : entry->second;
}

int32_t TPKWCaptionList::IndexByName(const std::string& aName) const {
  auto entry = theNameMap.find(aName);
  return entry == theNameMap.end() ? -1 : entry->second;
}

String TPKWCaptionList::GetCaption(const TPKWLanguage* aLang, int32_t aId) const {
  int32_t index = IndexById(aId);
  return index < 0 ? String() : Items(index)->ItemByLang(aLang);
}

String TPKWCaptionList::GetCaption(const TPKWLanguage* aLang, const std::string& aName) const {
  int32_t index = IndexByName(aName);
  return index < 0 ? String() : Items(index)->ItemByLang(aLang);
}

// TPKWTranslations

TPKWTranslations::TPKWTranslations() {
  theCaptions = std::make_unique<TPKWCaptionList>(*this);
  theLanguages = std::make_unique<TPKWLanguageList>(*this);
}

TPKWTranslations::~TPKWTranslations() { ClearData(); }

void TPKWTranslations::ClearData() {
  theCaptions->Clear();
  theLanguages->Clear();
}

int32_t TPKWTranslations::FindNumeral(const std::string& aCaptionName, int32_t aNumber) const {
  const TPKWCaptionList& captions = *theCaptions;
  std::string digits = std::to_string(aNumber);
  int32_t index = captions.IndexByName(aCaptionName + digits);
  while (index < 0 && !digits.empty()) {
    index = captions.IndexByName(aCaptionName + "X" + digits);
    digits.erase(0, 1);
  }
  if (index < 0) index = captions.IndexByName(aCaptionName);
  return index < 0 ? -1 : captions.Items(index)->Id();
}
