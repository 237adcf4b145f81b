#pragma once
// One group of a cutting list (a cabinet, say) with its panel rows.
#include <cstdint>
#include <memory>
#include <vector>

#include "rtl/RtlString.h"
#include "uArRvlItem.h"

class TArRvlGroup {
 public:
  explicit TArRvlGroup(const String& aSymbol) : theSymbol(aSymbol) {}

  const String& Symbol() const { return theSymbol; }
  void SetSymbol(const String& aValue) { theSymbol = aValue; }
  const String& Title() const { return theTitle; }
  void SetTitle(const String& aValue) { theTitle = aValue; }
  int32_t Quantity() const { return theQuantity; }
  void SetQuantity(int32_t aValue) { theQuantity = aValue; }
  // The group's panel rows; the group frees them with itself.
  TArRvlItems& Items() { return theItems; }
  const TArRvlItems& Items() const { return theItems; }

 private:
  String theSymbol;
  String theTitle;
  int32_t theQuantity = 0;
  TArRvlItems theItems;
};

// An owning list of groups; it belongs to whoever reads the workbook.
using TArRvlGroups = std::vector<std::unique_ptr<TArRvlGroup>>;
