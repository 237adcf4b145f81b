/*
 * Checks the order in which a multicast event calls its handlers, how it tells handlers apart, and
 * what happens when the list changes during a call. Recorders append their names to one shared
 * string, which serves as the trace of the calls. Invoke returns an ordinary event value, and
 * calling that value walks the list.
 */
#include "uKvMulticastEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/RtlObject.h"
#include "ui/Events.h"

namespace {
// Handlers that write their name and the sender they were given into a shared log.
struct TRecorder : TObject {
  std::string* Log;
  std::string Name;
  TRecorder(std::string& aLog, std::string aName) : Log(&aLog), Name(std::move(aName)) {}
  // The "(self)" mark shows which sender arrived, so a trace proves the argument as well as the
  // order.
  void Handle(TObject* aSender) { *Log += Name + (aSender == this ? "(self) " : " "); }
  // Same body as Handle: a different method all the same.
  void Other(TObject* aSender) { *Log += Name + (aSender == this ? "(self) " : " "); }
  TNotifyEvent Method() { return TNotifyEvent::Of<&TRecorder::Handle>(this); }
};

using TNotifyMulticast = TKvMulticastEvent<TNotifyEvent>;
}  // namespace

TEST(TKvMulticastEvent, InvokingWithoutHandlersDoesNothing) {
  TNotifyMulticast event;
  // The returned event is set even when the list is empty, so it can be called without a check.
  TNotifyEvent invoke = event.Invoke();
  ASSERT_TRUE(invoke);
  invoke(nullptr);
  EXPECT_EQ(event.IndexOf(TNotifyEvent()), -1);
}

TEST(TKvMulticastEvent, CallsEveryHandlerInOrderWithTheSameSender) {
  std::string log;
  TRecorder a(log, "A"), b(log, "B");
  TNotifyMulticast event;
  event.Add(a.Method());
  event.Add(b.Method());
  event.Add(a.Method());
  event.Invoke()(&b);
  EXPECT_EQ(log, "A B(self) A ");

  log.clear();
  // A stands in the list twice and Remove takes the first entry only: A B A becomes B A.
  event.Remove(a.Method());
  event.Invoke()(&a);
  EXPECT_EQ(log, "B A(self) ");
  EXPECT_EQ(event.IndexOf(b.Method()), 0);
  EXPECT_EQ(event.IndexOf(a.Method()), 1);
}

TEST(TKvMulticastEvent, HandlersAreEqualOnlyForTheSameMethodOfTheSameObject) {
  std::string log;
  TRecorder a(log, "A"), b(log, "B");
  TNotifyMulticast event;
  event.Add(a.Method());
  EXPECT_EQ(event.IndexOf(b.Method()), -1);                                // same code, other object
  EXPECT_EQ(event.IndexOf(TNotifyEvent::Of<&TRecorder::Other>(&a)), -1);  // same object, other code
  // Neither handler is in the list, so both removals must leave it as it is.
  event.Remove(b.Method());
  event.Remove(TNotifyEvent::Of<&TRecorder::Other>(&a));
  event.Invoke()(nullptr);
  EXPECT_EQ(log, "A ");
}

TEST(TKvMulticastEvent, AHandlerAddedDuringTheWalkIsCalledAndARemovedOneIsNot) {
  std::string log;
  TRecorder late(log, "late"), victim(log, "victim");
  TNotifyMulticast event;
  struct TChanger : TObject {
    TNotifyMulticast* Event;
    TRecorder* Late;
    TRecorder* Victim;
    std::string* Log;
    void Handle(TObject*) {
      *Log += "changer ";
      // The victim stands behind the running handler and has not been called yet.
      Event->Remove(Victim->Method());
      // Enough additions to move the list's storage while it is being walked.
      for (int i = 0; i < 64; ++i) Event->Add(TNotifyEvent::Of<&TChanger::Nothing>(this));
      Event->Add(Late->Method());
    }
    void Nothing(TObject*) {}
  } changer;
  changer.Event = &event;
  changer.Late = &late;
  changer.Victim = &victim;
  changer.Log = &log;

  event.Add(TNotifyEvent::Of<&TChanger::Handle>(&changer));
  event.Add(victim.Method());
  event.Invoke()(nullptr);
  // The Nothing handlers write no text, so they leave no trace here.
  EXPECT_EQ(log, "changer late ");
}
