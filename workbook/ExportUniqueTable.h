#pragma once
// A table of formatting objects (fonts, border sets) in which an entry's position is
// its index. Entries are told apart by their footprint text: the unique add answers
// the entry that already has the footprint; the keeping add always appends, so that
// positions follow a file's own table even where the file repeats an entry.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rtl/PointerList.h"
#include "rtl/RtlString.h"

template <class T>
class TExportUniqueTable {
 public:
  TExportUniqueTable() = default;
  TExportUniqueTable(const TExportUniqueTable&) = delete;
  TExportUniqueTable& operator=(const TExportUniqueTable&) = delete;

  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  bool Contains(int32_t aIndex) const { return aIndex >= 0 && aIndex < Count(); }
  T& GetI(int32_t aIndex) const {
    if (!Contains(aIndex)) TList::IndexError(aIndex);
    return *fItems[static_cast<size_t>(aIndex)];
  }

  // The index of the entry with aItem's footprint; a copy of aItem is added when there
  // is none.
  int32_t CreateAddUnique(const T& aItem) {
    String footPrint = aItem.FootPrint();
    auto found = fByFootPrint.find(footPrint);
    if (found != fByFootPrint.end()) return found->second;
    return Append(std::make_unique<T>(aItem), std::move(footPrint));
  }
  // Appends aItem itself and answers its index.
  int32_t AddKeepingIndex(std::unique_ptr<T> aItem) {
    String footPrint = aItem->FootPrint();
    return Append(std::move(aItem), std::move(footPrint));
  }
  void Clear() {
    fItems.clear();
    fByFootPrint.clear();
  }

 private:
  int32_t Append(std::unique_ptr<T> aItem, String aFootPrint) {
    fItems.push_back(std::move(aItem));
    int32_t index = Count() - 1;
    fByFootPrint.emplace(std::move(aFootPrint), index);  // the first entry keeps a footprint
    return index;
  }

  std::vector<std::unique_ptr<T>> fItems;
  std::unordered_map<String, int32_t> fByFootPrint;
};
