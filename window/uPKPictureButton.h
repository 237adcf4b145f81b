#pragma once
// A self-painting button that shows one picture per combination of six state flags
// (down, pressed, hover, focus, active, enabled) and acts as a push button, a toggle
// button or one button of a radio-like group. The pictures are filled on demand by
// OnNeedPicture and kept until they are cleared or assigned.
#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "ui/CustomControl.h"
#include "ui/Events.h"
#include "ui/Graphic.h"

// (aSender, aPicture, aDown, aPressed, aHovered, aFocused, aActive, aEnabled): fills aPicture.
using TOnNeedPicture = TEvent<TObject*, TPicture*, bool, bool, bool, bool, bool, bool>;
// (aSender, aDown): may change the new Down state.
using TOnDownChanging = TEvent<TObject*, bool&>;

class TPKPictureButton : public TCustomControl {
 public:
  explicit TPKPictureButton(TComponent* aOwner);
  ~TPKPictureButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool aValue);
  // A click may release a grouped button that is down.
  bool AllowUp() const { return theAllowUp; }
  void SetAllowUp(bool aValue) { theAllowUp = aValue; }
  bool Cancel() const { return fCancel; }
  void SetCancel(bool aValue) { fCancel = aValue; }
  bool Center() const { return FCenter; }
  void SetCenter(bool aValue);
  bool Default() const { return fDefault; }
  void SetDefault(bool aValue);
  bool Down() const { return FDown; }
  void SetDown(bool aValue);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t aValue);
  bool Hovered() const { return FMouseIn; }
  void SetHovered(bool aValue);
  bool UseWindowRegion() const { return theUseWindowRegion; }
  void SetUseWindowRegion(bool aValue);
  bool Proportional() const { return FProportional; }
  void SetProportional(bool aValue);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool aValue);
  // The button acts as its form's default button now.
  bool Active() const { return fActive; }

  // The picture of the present state.
  TPicture& Picture() const { return *FPicture; }
  TPicture& Pictures(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled) const;
  void SetPictures(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled,
                   const TPicture& aPicture);
  void ClearAllPictures();

  void Click() override;
  // Fills the present picture through OnNeedPicture when it is empty.
  virtual void NeedPicture();

  const TMouseMoveEvent& OnMouseHover() const { return FOnMouseHover; }
  void SetOnMouseHover(TMouseMoveEvent aHandler) { FOnMouseHover = std::move(aHandler); }
  // Raised when the pointer leaves the button while it was over it.
  const TNotifyEvent& OnMouseLeave() const { return FOnMouseLeave; }
  void SetOnMouseLeave(TNotifyEvent aHandler) { FOnMouseLeave = std::move(aHandler); }
  const TOnNeedPicture& OnNeedPicture() const { return FOnNeedPicture; }
  void SetOnNeedPicture(TOnNeedPicture aHandler) { FOnNeedPicture = std::move(aHandler); }
  const TOnDownChanging& OnDownChanging() const { return theOnDownChanging; }
  void SetOnDownChanging(TOnDownChanging aHandler) { theOnDownChanging = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void Loaded() override;
  void CreateWnd() override;
  void Paint() override;
  void AdjustSize() override;
  void Resize() override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  void KeyUp(uint16_t& aKey, TShiftState aShift) override;

  virtual void DownChanging(bool& aDown);
  virtual void GetState(bool& aDown, bool& aPressed, bool& aHover, bool& aFocus, bool& aActive, bool& aEnabled);
  // The window region of a state (owned by the caller), or nullptr for none.
  virtual HRGN GetRegion(bool aDown, bool aPressed, bool aHover, bool aFocus, bool aActive, bool aEnabled);
  // FPicture := the picture of the present state, with its size and region applied.
  void UpdatePicture();
  // Repaints and recomputes the picture after a change of any state flag.
  void StateChanged();

 private:
  void PictureChanged(TObject* aSender);
  TPKPictureButton* FindDownInGroup() const;
  bool IsInside(int aX, int aY) const { return aX >= 0 && aX < Width() && aY >= 0 && aY < Height(); }
  // Return, and Space released: the Down rule of a key press.
  void KeyPressDown();
  void ReleaseSpace();

  bool FPictureLocked = false;
  TPicture* FPicture = nullptr;
  std::array<std::unique_ptr<TPicture>, 64> FPictures;
  bool fActive = false;
  bool fDefault = false, fCancel = false;
  bool FAllowAllUp = false;
  bool theAllowUp = true;
  int32_t FGroupIndex = 0;
  bool FStretch = false, FCenter = false, FProportional = false;
  TMouseMoveEvent FOnMouseHover;
  TNotifyEvent FOnMouseLeave;
  bool FDown = false, FMouseDown = false, FMouseIn = false, FMouseTracking = false, FSpaceDown = false;
  TOnNeedPicture FOnNeedPicture;
  TOnDownChanging theOnDownChanging;
  bool theCanClick = false;
  HRGN theCurrentRegion = nullptr;
  bool theUseWindowRegion = false;
};
