#pragma once
// The edit box under the in-house combo boxes: the platform's single-line edit with an
// editing switch that turns it into a display field painting its own text (highlighted
// while focused, like a drop-down list), a direct-input switch beside its own read-only
// flag, a vertically centred text rectangle, and its own Tab handling.
#include <windows.h>

#include <optional>

#include "ui/Control.h"
#include "ui/MaskEdit.h"

// A value passed between an editor and its popup: a text, or null (no value). Null's
// text form is the empty text.
using TEditValue = std::optional<String>;
inline String EditValueText(const TEditValue& aValue) { return aValue.value_or(String()); }

// (Sender, DC, Rect, Selected)
using TOnDrawText = TEvent<TObject*, HDC, const TRect&, bool>;
// (Sender, Shift)
using TOnTab = TEvent<TObject*, TShiftState>;

class TCustomPKEdit : public TCustomMaskEdit {
 public:
  // Captures the mouse on press, no automatic sizing, 21 pixels high.
  explicit TCustomPKEdit(TComponent* aOwner);

  // A read-only combo may still open its popup.
  bool AlwaysEnable() const { return FAlwaysEnable; }
  void SetAlwaysEnable(bool aAlwaysEnable) { FAlwaysEnable = aAlwaysEnable; }
  // Suppresses the context menu.
  bool BlockPopupMenu() const { return theBlockPopupMenu; }
  void SetBlockPopupMenu(bool aBlock) { theBlockPopupMenu = aBlock; }

  // Posts the select-all request; only with a window, DirectInput and Editing.
  void SelectAll() override;
  // A caret of the font's height, 1 pixel wide (2 for a bold font), shown.
  void ShowOwnCaret();
  // The character-cell height of the font on the screen's device context.
  int GetFontHeight();

  bool Editing() const { return fEditing; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment aAlignment);
  bool DirectInput() const { return GetDirectInput(); }
  void SetDirectInput(bool aDirectInput);
  bool ReadOnly() const { return GetReadOnly(); }
  void SetReadOnly(bool aReadOnly);
  const TOnDrawText& OnDrawText() const { return FOnDrawText; }
  void SetOnDrawText(TOnDrawText aHandler) { FOnDrawText = std::move(aHandler); }
  const TOnTab& OnTab() const { return FOnTab; }
  void SetOnTab(TOnTab aHandler) { FOnTab = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

  // The control after (aForward) or before aCurrent in aForm's tab order that can take
  // the focus and is a tab stop, round the end of the list; nullptr after a full round.
  static TWinControl* FindNextTabControl(TCustomForm* aForm, TWinControl* aCurrent, bool aForward);

  // The write accessor of Editing: False makes the box a painted display field.
  virtual void SetEditing(bool aEditing);

 protected:
  // Takes a value from a popup: a different text is set, marked modified and announced.
  virtual void AssignValue(const TEditValue& aValue);
  // The toolkit's text hint (TextHint), grey, in the text rectangle of an empty box
  // without a password character: the multi-line native edit cannot show it itself.
  virtual void DrawTextHint(HDC aDC);
  virtual bool GetReadOnly() const { return FReadOnly; }
  bool GetDirectInput() const { return FDirectInput; }
  // Where the text lies: the client width less 2 on each side, centred vertically on the
  // height of "A" in the control's font.
  virtual void CalcTextRect(TRect& aRect);
  virtual bool IsFocused() { return FFocused; }
  // Hands the native edit its formatting rectangle: the text rectangle while editing,
  // a rectangle outside the window otherwise.
  void UpdateTextRect();

  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void KeyDown(uint16_t& aKey, TShiftState aShift) override;
  void KeyPress(char16_t& aKey) override;
  void DoEnter() override;
  void PaintWindow(HDC aDC) override;

 private:
  void PaintDisplayText(HDC aDC);
  void ApplyNativeReadOnly();
  // The font colour, or grey text while disabled (unless the control itself is grey).
  TColor TextColor();

  bool FReadOnly = false;
  bool FDirectInput = true;
  bool FAlwaysEnable = false;
  TAlignment FAlignment = taLeftJustify;
  bool fEditing = true;
  TOnDrawText FOnDrawText;
  TOnTab FOnTab;
  bool theBlockPopupMenu = false;
  bool FFocused = false;
};
