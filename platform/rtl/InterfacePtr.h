#pragma once
// Holds one reference to a COM-style interface.
#include <unknwn.h>

#include <utility>

template <typename T>
class TInterfacePtr {
 public:
  TInterfacePtr() = default;
  TInterfacePtr(T* aInterface) : fPtr(aInterface) {  // takes a new reference
    if (fPtr) fPtr->AddRef();
  }
  TInterfacePtr(const TInterfacePtr& aOther) : TInterfacePtr(aOther.fPtr) {}
  TInterfacePtr(TInterfacePtr&& aOther) noexcept : fPtr(std::exchange(aOther.fPtr, nullptr)) {}
  TInterfacePtr& operator=(TInterfacePtr aOther) noexcept {
    std::swap(fPtr, aOther.fPtr);
    return *this;
  }
  ~TInterfacePtr() { Reset(); }

  // Adopts a reference that the caller already owns (e.g. an out argument).
  static TInterfacePtr Adopt(T* aInterface) {
    TInterfacePtr result;
    result.fPtr = aInterface;
    return result;
  }

  void Reset() {
    if (fPtr) std::exchange(fPtr, nullptr)->Release();
  }
  T* Get() const { return fPtr; }
  T* operator->() const { return fPtr; }
  explicit operator bool() const { return fPtr != nullptr; }
  // For an out argument: releases what is held and answers the slot, set to nil.
  T** OutArg() {
    Reset();
    return &fPtr;
  }
  // Hands the reference to the caller.
  T* Detach() { return std::exchange(fPtr, nullptr); }

 private:
  T* fPtr = nullptr;
};
