#pragma once
// WideString at a COM boundary is a BSTR: allocated with SysAllocStringLen, freed by whoever receives it.
#include <windows.h>
#include <oleauto.h>

#include "Exception.h"
#include "RtlString.h"

// A new BSTR holding aText; raises when the allocation fails.
BSTR StringToBstr(const String& aText);
// The text of a BSTR (nil is the empty text).
String BstrToString(BSTR aText);

// Owns one BSTR, e.g. a host's out argument, and frees it.
class TWideString {
 public:
  TWideString() = default;
  explicit TWideString(const String& aText) : fText(StringToBstr(aText)) {}
  TWideString(const TWideString&) = delete;
  TWideString& operator=(const TWideString&) = delete;
  ~TWideString() { SysFreeString(fText); }

  BSTR Get() const { return fText; }
  String ToString() const { return BstrToString(fText); }
  // For an out argument: frees what is held and answers the slot, set to nil.
  BSTR* OutArg() {
    SysFreeString(fText);
    fText = nullptr;
    return &fText;
  }

 private:
  BSTR fText = nullptr;
};
