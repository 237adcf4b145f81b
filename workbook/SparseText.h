#pragma once
// A text that most objects of a kind leave empty (a cell's formula, its number format,
// a text cell's hyperlink): it takes the room of one pointer until it is set.
#include <memory>

#include "rtl/RtlString.h"

class TSparseText {
 public:
  TSparseText() = default;
  TSparseText(const TSparseText&) = delete;
  TSparseText& operator=(const TSparseText&) = delete;

  const String& Get() const { return fText ? *fText : EmptyText(); }
  bool IsEmpty() const { return !fText; }
  TSparseText& operator=(const String& aValue) {
    if (aValue.empty()) fText.reset();
    else if (fText) *fText = aValue;
    else fText = std::make_unique<String>(aValue);
    return *this;
  }
  void Clear() { fText.reset(); }

 private:
  static const String& EmptyText() {
    static const String empty;
    return empty;
  }

  std::unique_ptr<String> fText;  // nil while empty, never empty
};
