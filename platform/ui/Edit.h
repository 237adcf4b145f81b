#pragma once
// The Windows single-line edit: its text is the control's Text; OnChange follows every
// change of it (by the user or by code).
#include "WinControl.h"

enum TEditCharCase : uint8_t { ecNormal = 0, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* aOwner);  // 121 x 21 (auto-sized to the font), tab stop, window colour

  bool AutoSelect() const { return fAutoSelect; }  // select all when entered by keyboard
  void SetAutoSelect(bool aAutoSelect) { fAutoSelect = aAutoSelect; }
  TBorderStyle BorderStyle() const { return fBorderStyle; }
  void SetBorderStyle(TBorderStyle aStyle);  // bsNone or bsSingle; recreates the window
  int MaxLength() const { return fMaxLength; }
  void SetMaxLength(int aMaxLength);
  bool ReadOnly() const { return fReadOnly; }
  void SetReadOnly(bool aReadOnly);
  char16_t PasswordChar() const { return fPasswordChar; }
  void SetPasswordChar(char16_t aChar);  // recreates the window
  TEditCharCase CharCase() const { return fCharCase; }
  void SetCharCase(TEditCharCase aCase);
  bool HideSelection() const { return fHideSelection; }
  void SetHideSelection(bool aHide);
  bool OEMConvert() const { return fOEMConvert; }
  void SetOEMConvert(bool aConvert);
  const String& TextHint() const { return fTextHint; }
  void SetTextHint(const String& aHint);  // the cue banner of an empty edit
  bool Modified();
  void SetModified(bool aModified);
  int SelStart();
  void SetSelStart(int aStart);
  int SelLength();
  void SetSelLength(int aLength);
  String SelText();
  void SetSelText(const String& aText);
  virtual void SelectAll();
  void Clear() { SetText(String()); }
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();

  const TNotifyEvent& OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent aHandler) { fOnChange = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void SetTextValue(const String& aText) override;
  virtual void Change();  // OnChange
  void DoEnter() override;  // AutoSelect

 private:
  int fMaxLength = 0;
  TBorderStyle fBorderStyle = bsSingle;
  bool fAutoSelect = true, fReadOnly = false, fHideSelection = true, fOEMConvert = false, fModified = false;
  bool fCreating = false, fSettingText = false;
  char16_t fPasswordChar = 0;
  TEditCharCase fCharCase = ecNormal;
  String fTextHint;
  int fSelStart = 0, fSelLength = 0;
  TNotifyEvent fOnChange;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};
