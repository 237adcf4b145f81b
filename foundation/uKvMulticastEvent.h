#pragma once
// An event that many handlers subscribe to: Invoke is a handler of the event's own
// signature that calls every subscribed handler in turn with the same arguments.
#include <cstdint>
#include <vector>

#include "ui/Events.h"

template <class TEventType>
class TKvMulticastEvent;

template <class... TArgs>
class TKvMulticastEvent<TEvent<TArgs...>> {
 public:
  using THandler = TEvent<TArgs...>;

  TKvMulticastEvent() = default;
  TKvMulticastEvent(const TKvMulticastEvent&) = delete;
  TKvMulticastEvent& operator=(const TKvMulticastEvent&) = delete;

  // Appends; the same handler may be added more than once.
  void Add(const THandler& aMethod) { theHandlers.push_back(aMethod); }
  // Removes the first entry that is the same method of the same object; nothing when absent.
  void Remove(const THandler& aMethod) {
    int32_t index = IndexOf(aMethod);
    if (index >= 0) theHandlers.erase(theHandlers.begin() + index);
  }
  // The first such entry, -1 when absent.
  int32_t IndexOf(const THandler& aMethod) const {
    for (size_t i = 0; i < theHandlers.size(); ++i)
      if (theHandlers[i].SameMethod(aMethod)) return static_cast<int32_t>(i);
    return -1;
  }

  // A handler that calls every subscribed handler in subscription order.
  THandler Invoke() { return THandler::template Of<&TKvMulticastEvent::InternalInvoke>(this); }

 private:
  // Handlers may add and remove handlers while they run: the list is indexed afresh
  // at every step, so one appended during the walk is called in the same walk and one
  // removed before its turn is not; the handler is copied out before it is called
  // because the list may move under it.
  void InternalInvoke(TArgs... aArgs) {
    for (size_t i = 0; i < theHandlers.size(); ++i) {
      THandler handler = theHandlers[i];
      handler(aArgs...);
    }
  }

  std::vector<THandler> theHandlers;
};
