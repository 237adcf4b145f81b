#pragma once
// A list of texts, each with an attached object: kept in insertion order or sorted (as
// the user's locale orders texts, with or without regard to letter case), duplicates
// accepted, ignored or refused in a sorted list, and the attached objects freed by the
// list when it owns them. OnChanging and OnChange enclose every change; between
// BeginUpdate and EndUpdate they are held back, and the last EndUpdate tells OnChange.
#include <cstdint>
#include <functional>
#include <vector>

#include "PointerList.h"
#include "Persistent.h"
#include "RtlString.h"

class TStringList : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  using TNotify = std::function<void(TObject* aSender)>;

  TStringList() = default;
  explicit TStringList(bool aOwnsObjects) : fOwnsObjects(aOwnsObjects) {}
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  ~TStringList() override;  // frees the objects it owns

  int Count() const { return static_cast<int>(fItems.size()); }
  // EListError outside 0..Count-1.
  const String& Strings(int aIndex) const;
  // EListError in a sorted list.
  void SetStrings(int aIndex, const String& aText);
  TObject* Objects(int aIndex) const;
  // Attaches aObject in place of the present one (which is not freed).
  void SetObjects(int aIndex, TObject* aObject);

  // Appends, or in a sorted list inserts in order; answers the index. A duplicate in a
  // sorted list answers the index of the one there (dupIgnore) or raises EListError
  // (dupError). A list that owns its objects owns aObject from the call on, and frees it
  // when it refuses the duplicate.
  int Add(const String& aText) { return AddObject(aText, nullptr); }
  int AddObject(const String& aText, TObject* aObject);
  // EListError in a sorted list and for an index outside 0..Count.
  void Insert(int aIndex, const String& aText) { InsertObject(aIndex, aText, nullptr); }
  void InsertObject(int aIndex, const String& aText, TObject* aObject);
  void Delete(int aIndex);  // frees the object when the list owns it
  void Clear();             // likewise for every object
  void Exchange(int aIndex1, int aIndex2);

  // The first text equal to aText as the list compares texts; -1 when none.
  int IndexOf(const String& aText) const;
  int IndexOfObject(const TObject* aObject) const;
  // In a sorted list: True when found, aIndex the first equal text or where it would go.
  bool Find(const String& aText, int& aIndex) const;
  // Negative, 0 or positive, as the list orders texts.
  int CompareStrings(const String& a, const String& b) const;
  void Sort();

  bool Sorted() const { return fSorted; }
  void SetSorted(bool aSorted);  // True sorts the list
  TDuplicates Duplicates() const { return fDuplicates; }
  void SetDuplicates(TDuplicates aDuplicates) { fDuplicates = aDuplicates; }
  bool CaseSensitive() const { return fCaseSensitive; }
  void SetCaseSensitive(bool aCaseSensitive);  // a sorted list is sorted again
  bool OwnsObjects() const { return fOwnsObjects; }
  void SetOwnsObjects(bool aOwnsObjects) { fOwnsObjects = aOwnsObjects; }

  void BeginUpdate();
  void EndUpdate();

  // Copies another string list's texts and objects; a list that owns its objects takes
  // the texts only, since an object can have one owner.
  void Assign(const TPersistent& aSource) override;

  const TNotify& OnChange() const { return fOnChange; }
  void SetOnChange(TNotify aHandler) { fOnChange = std::move(aHandler); }
  const TNotify& OnChanging() const { return fOnChanging; }
  void SetOnChanging(TNotify aHandler) { fOnChanging = std::move(aHandler); }

 protected:
  virtual void Changing();
  virtual void Changed();

 private:
  struct TItem {
    String Text;
    TObject* Object;
  };
  void CheckIndex(int aIndex) const;
  void CheckUnsorted() const;
  void Insert(int aIndex, TItem aItem);
  void FreeObject(TObject* aObject) const;
  void SortItems();

  std::vector<TItem> fItems;
  bool fSorted = false;
  TDuplicates fDuplicates = dupIgnore;
  bool fCaseSensitive = false;
  bool fOwnsObjects = false;
  int fUpdateCount = 0;
  TNotify fOnChange, fOnChanging;
};
