/*
 * Keeps the worksheet entries of one load, finds them by relationship id and sorts them by the
 * number in that id. The entries are held by pointer, so the index's pointers and string views
 * survive growth and sorting; an entry's RelId must not change once it is added.
 */
#include "XLSXWorkSheetInfo.h"

#include <algorithm>

int32_t TWorkSheetInfo::Order() const {
  int64_t value = 0;
  bool any = false;
  for (char16_t c : RelId) {
    if (c < u'0' || c > u'9') continue;
    any = true;
    value = value * 10 + (c - u'0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the id is.
    if (value > INT32_MAX) return SheetId + 1;
  }
  return any ? static_cast<int32_t>(value) : SheetId + 1;
}

TWorkSheetInfo& TWorkSheetInfoList::Add(const String& aRelId, String aFilename) {
  auto info = std::make_unique<TWorkSheetInfo>();
  info->RelId = aRelId;
  info->Filename = std::move(aFilename);
  // The key views the entry's own string, not the argument, and a repeated id keeps its first
  // entry.
  fByRelId.try_emplace(info->RelId, info.get());
  fItems.push_back(std::move(info));
  return *fItems.back();
}

TWorkSheetInfo* TWorkSheetInfoList::Find(const String& aRelId) {
  auto found = fByRelId.find(aRelId);
  return found == fByRelId.end() ? nullptr : found->second;
}

void TWorkSheetInfoList::SortByOrder() {
  // Each entry's order is taken once, not at every comparison.
  std::vector<std::pair<int32_t, std::unique_ptr<TWorkSheetInfo>>> keyed;
  keyed.reserve(fItems.size());
  for (auto& info : fItems) keyed.emplace_back(info->Order(), std::move(info));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) fItems[i] = std::move(keyed[i].second);
}
