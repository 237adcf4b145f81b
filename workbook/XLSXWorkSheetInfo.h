#pragma once
// The worksheets of a package as its workbook relationships name them, for one load.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ExportWorkSheet.h"
#include "rtl/RtlString.h"

struct TWorkSheetInfo {
  int32_t SheetId = 0;
  String RelId;      // rId3
  String Filename;   // xl/worksheets/sheet1.xml
  String Title;
  TExportWorkSheetVisibility Visibility = ewvVisible;

  // The digits of RelId as a number (rId10 gives 10); 1 when there are none or they
  // are too many for a number.
  int32_t Order() const;
};

class TWorkSheetInfoList {
 public:
  TWorkSheetInfo& Add(const String& aRelId, String aFilename);
  // The first entry with exactly this relationship id, or nil.
  TWorkSheetInfo* Find(const String& aRelId);
  TWorkSheetInfo& GetI(int32_t aIndex) { return *fItems[static_cast<size_t>(aIndex)]; }
  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  // By Order, ascending.
  void SortByOrder();

 private:
  std::vector<std::unique_ptr<TWorkSheetInfo>> fItems;
  // The first entry of each id; the keys are the entries' own ids.
  std::unordered_map<std::u16string_view, TWorkSheetInfo*> fByRelId;
};
