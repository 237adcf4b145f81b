#pragma once
// Events of the window layer: a handler is either a method bound to its object, whose
// identity is the pair (object, method), so that a hook can tell whether a handler is
// already its own, or any callable, whose copies share one identity.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "rtl/SmallSet.h"

class TObject;

template <class... TArgs>
class TEvent {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class F>
    requires(std::is_invocable_v<F&, TArgs...> && !std::is_same_v<std::decay_t<F>, TEvent> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
  TEvent(F aHandler) : fHandler(std::move(aHandler)), fIdentity(std::make_shared<char>()) {}

  // The method aMethod of aObject, e.g. TEvent<TObject*>::Of<&TMyForm::OkClick>(this).
  template <auto aMethod, class T>
  static TEvent Of(T* aObject) {
    TEvent event;
    event.fHandler = [aObject](TArgs... aArgs) { (aObject->*aMethod)(std::forward<TArgs>(aArgs)...); };
    event.fCode = &MethodTag<aMethod>::Id;
    event.fData = aObject;
    return event;
  }

  explicit operator bool() const { return static_cast<bool>(fHandler); }
  void operator()(TArgs... aArgs) const { fHandler(std::forward<TArgs>(aArgs)...); }

  // The method's identity: nullptr for a callable that is not a bound method.
  const void* Code() const { return fCode; }
  const void* Data() const { return fData; }
  // Both are the same method of the same object, or copies of the same callable.
  bool SameMethod(const TEvent& aOther) const {
    if (fCode != nullptr) return fCode == aOther.fCode && fData == aOther.fData;
    return fIdentity != nullptr && fIdentity == aOther.fIdentity;
  }

 private:
  template <auto aMethod>
  struct MethodTag {
    static inline const char Id = 0;
  };

  std::function<void(TArgs...)> fHandler;
  std::shared_ptr<const char> fIdentity;  // of a callable
  const void* fCode = nullptr;
  const void* fData = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;

// The shift state of keys and mouse buttons; 16 bits, bit n for the member of ordinal n.
enum TShiftStateItem : uint8_t {
  ssShift = 0,
  ssAlt = 1,
  ssCtrl = 2,
  ssLeft = 3,
  ssRight = 4,
  ssMiddle = 5,
  ssDouble = 6,
  ssTouch = 7,
  ssPen = 8,
  ssCommand = 9,
  ssHorizontal = 10
};
using TShiftState = TSmallSet<TShiftStateItem, uint16_t>;

enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// (Sender, Key, Shift): a handler that sets Key to 0 swallows the key.
using TKeyEvent = TEvent<TObject*, uint16_t&, TShiftState>;
// (Sender, Key): a handler that sets Key to #0 swallows the character.
using TKeyPressEvent = TEvent<TObject*, char16_t&>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
