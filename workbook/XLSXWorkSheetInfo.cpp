#include "XLSXWorkSheetInfo.h"

#include <algorithm>

int32_t TWorkSheetInfo::Order() const {
  int64_t value = 0;
  bool any = false;
  for (char16_t c : RelId) {
    if (c < u'0' || c > u'9') continue;
    any = true;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return SheetId + 1;
  }
  return any ? static_cast<int32_t>(value) : SheetId + 1;
}

TWorkSheetInfo& TWorkSheetInfoList::Add(const String& aRelId, const String& aFilename) {
  auto info = std::make_unique<TWorkSheetInfo>();
  info->RelId = aRelId;
  info->Filename = aFilename;
  fItems.push_back(std::move(info));
  return *fItems.back();
}

TWorkSheetInfo* TWorkSheetInfoList::Find(const String& aRelId) {
  for (auto& info : fItems)
    if (info->RelId == aRelId) return info.get();
  return nullptr;
}

void TWorkSheetInfoList::SortByOrder() {
  std::stable_sort(fItems.begin(), fItems.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}
