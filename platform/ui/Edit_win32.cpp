#include "Edit.h"

#include <algorithm>

namespace {
constexpr UINT kSetCueBanner = 0x1501;  // EM_SETCUEBANNER
}

TCustomEdit::TCustomEdit(TComponent* aOwner) : TWinControl(aOwner) {
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
}

void TCustomEdit::CreateParams(TCreateParams& aParams) {
  TWinControl::CreateParams(aParams);
  CreateSubClass(aParams, L"EDIT");
  aParams.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  if (fBorderStyle == bsSingle) {
    if (Ctl3D()) {
      aParams.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      aParams.Style |= WS_BORDER;
    }
  }
  if (fCharCase == ecUpperCase) aParams.Style |= ES_UPPERCASE;
  if (fCharCase == ecLowerCase) aParams.Style |= ES_LOWERCASE;
  if (!fHideSelection) aParams.Style |= ES_NOHIDESEL;
  if (fOEMConvert) aParams.Style |= ES_OEMCONVERT;
  if (fReadOnly) aParams.Style |= ES_READONLY;
  if (fPasswordChar != 0) aParams.Style |= ES_PASSWORD;
}

void TCustomEdit::CreateWnd() {
  fCreating = true;
  try {
    TWinControl::CreateWnd();
  } catch (...) {
    fCreating = false;
    throw;
  }
  fCreating = false;
  SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(fMaxLength), 0);
  SendMessageW(Handle(), EM_SETMODIFY, fModified ? TRUE : FALSE, 0);
  if (fPasswordChar != 0) SendMessageW(Handle(), EM_SETPASSWORDCHAR, fPasswordChar, 0);
  if (!fTextHint.empty()) SendMessageW(Handle(), kSetCueBanner, FALSE, reinterpret_cast<LPARAM>(WidePtr(fTextHint)));
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(fSelStart), static_cast<LPARAM>(fSelStart + fSelLength));
}

void TCustomEdit::DestroyWnd() {
  if (HandleAllocated()) {
    fModified = Modified();
    fSelStart = SelStart();
    fSelLength = SelLength();
  }
  TWinControl::DestroyWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle aStyle) {
  if (aStyle == fBorderStyle) return;
  fBorderStyle = aStyle;
  RecreateWnd();
}

void TCustomEdit::SetMaxLength(int aMaxLength) {
  if (aMaxLength < 0 || aMaxLength == fMaxLength) return;
  fMaxLength = aMaxLength;
  if (HandleAllocated()) SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(aMaxLength), 0);
}

void TCustomEdit::SetReadOnly(bool aReadOnly) {
  if (aReadOnly == fReadOnly) return;
  fReadOnly = aReadOnly;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETREADONLY, aReadOnly ? TRUE : FALSE, 0);
}

void TCustomEdit::SetPasswordChar(char16_t aChar) {
  if (aChar == fPasswordChar) return;
  fPasswordChar = aChar;
  RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase aCase) {
  if (aCase == fCharCase) return;
  fCharCase = aCase;
  RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool aHide) {
  if (aHide == fHideSelection) return;
  fHideSelection = aHide;
  RecreateWnd();
}

void TCustomEdit::SetOEMConvert(bool aConvert) {
  if (aConvert == fOEMConvert) return;
  fOEMConvert = aConvert;
  RecreateWnd();
}

void TCustomEdit::SetTextHint(const String& aHint) {
  if (aHint == fTextHint) return;
  fTextHint = aHint;
  if (HandleAllocated()) SendMessageW(Handle(), kSetCueBanner, FALSE, reinterpret_cast<LPARAM>(WidePtr(fTextHint)));
}

bool TCustomEdit::Modified() {
  return HandleAllocated() ? SendMessageW(Handle(), EM_GETMODIFY, 0, 0) != 0 : fModified;
}

void TCustomEdit::SetModified(bool aModified) {
  fModified = aModified;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETMODIFY, aModified ? TRUE : FALSE, 0);
}

int TCustomEdit::SelStart() {
  if (!HandleAllocated()) return fSelStart;
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int aStart) {
  fSelStart = aStart;
  fSelLength = 0;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(aStart), static_cast<LPARAM>(aStart));
}

int TCustomEdit::SelLength() {
  if (!HandleAllocated()) return fSelLength;
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int aLength) {
  const int start = SelStart();
  fSelLength = aLength;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + aLength));
}

String TCustomEdit::SelText() {
  const String text = Text();
  const size_t start = std::min(static_cast<size_t>(std::max(SelStart(), 0)), text.size());
  return text.substr(start, static_cast<size_t>(std::max(SelLength(), 0)));
}

void TCustomEdit::SetSelText(const String& aText) {
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WidePtr(aText)));
}

void TCustomEdit::SelectAll() {
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TCustomEdit::ClearSelection() { SendMessageW(Handle(), WM_CLEAR, 0, 0); }

void TCustomEdit::CopyToClipboard() { SendMessageW(Handle(), WM_COPY, 0, 0); }

void TCustomEdit::CutToClipboard() { SendMessageW(Handle(), WM_CUT, 0, 0); }

void TCustomEdit::PasteFromClipboard() { SendMessageW(Handle(), WM_PASTE, 0, 0); }

void TCustomEdit::Undo() { SendMessageW(Handle(), WM_UNDO, 0, 0); }

void TCustomEdit::SetTextValue(const String& aText) {
  fSettingText = true;
  try {
    TWinControl::SetTextValue(aText);
  } catch (...) {
    fSettingText = false;
    throw;
  }
  fSettingText = false;
}

void TCustomEdit::Change() {
  if (fOnChange) fOnChange(this);
}

void TCustomEdit::DoEnter() {
  if (fAutoSelect && !ControlState().Contains(csLButtonDown) && HandleAllocated() &&
      (GetWindowLongW(Handle(), GWL_STYLE) & ES_MULTILINE) == 0) {
    SelectAll();
  }
  TWinControl::DoEnter();
}

void TCustomEdit::Dispatch(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case CN_COMMAND:
      // The user's changes; a change by code is told once, below, whatever the window says of it.
      if (HIWORD(aMessage.WParam) == EN_CHANGE && !fCreating && !fSettingText) Change();
      return;
    case CM_TEXTCHANGED:
      TWinControl::Dispatch(aMessage);
      Change();
      return;
    default:
      TWinControl::Dispatch(aMessage);
      return;
  }
}
