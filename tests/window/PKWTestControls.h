#pragma once
// Controls for tests that answer as the window library's bound controls do: PKW_QUERYCONTROL
// with 1288, and every other PKW message (0x0500 .. 0x0512) handed to OnPKWMessage.
#include <functional>

#include "Control.h"
#include "uPKWTypes.h"

template <class TBase>
class TPKWTestControl : public TBase {
 public:
  TPKWTestControl(TComponent* aOwner, const String& aName) : TBase(aOwner) { this->SetName(aName); }

  std::function<void(TPKWTestControl& aControl, UINT aMsg)> OnPKWMessage;

  void Dispatch(TMessage& aMessage) override {
    if (aMessage.Msg == PKW_QUERYCONTROL) {
      aMessage.Result = 1288;
      return;
    }
    if (aMessage.Msg >= PKW_UPDATESTATE && aMessage.Msg <= PKW_SETTEXTHINT) {
      if (OnPKWMessage) OnPKWMessage(*this, aMessage.Msg);
      return;
    }
    TBase::Dispatch(aMessage);
  }
};
