#include "uPKNotebook.h"

#include <windows.h>

#include "ui/Form.h"
#include "ui/ImageList.h"
#include "uPKUxTheme.h"

namespace {
void LeaveRedrawOnResize(TCreateParams& aParams) {
  aParams.Style |= WS_CLIPCHILDREN;
  aParams.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

// The themed parent's background, or the control's brush. A double-buffered control
// fills only the erase of its buffer (the buffer's context in both parameters).
void EraseBackground(TWinControl& aControl, TMessage& aMessage) {
  HDC dc = reinterpret_cast<HDC>(aMessage.WParam);
  if (UseThemes() && aControl.Parent() && UxTheme().DrawThemeParentBackground) {
    UxTheme().DrawThemeParentBackground(aControl.Handle(), dc, nullptr);
  } else if (!aControl.DoubleBuffered() || aMessage.WParam == static_cast<WPARAM>(aMessage.LParam)) {
    TRect client = aControl.ClientRect();
    RECT rect{client.Left, client.Top, client.Right, client.Bottom};
    FillRect(dc, &rect, aControl.Brush().Handle());
  }
  aMessage.Result = 1;
}

// Answers a print request with the control's own background and painting (aPaint gets the
// WM_PAINT for the print context); false when the request is already answered, or asks
// for visible controls only and this one is hidden.
template <typename TPaint>
bool PrintItself(TWinControl& aControl, const TMessage& aMessage, TPaint aPaint) {
  if (aMessage.Result == 1 || ((aMessage.LParam & PRF_CHECKVISIBLE) != 0 && !aControl.Visible())) return false;
  TMessage erase{WM_ERASEBKGND, aMessage.WParam, static_cast<LPARAM>(aMessage.WParam), 0};
  EraseBackground(aControl, erase);
  TMessage paint{WM_PAINT, aMessage.WParam, 0, 0};
  aPaint(paint);
  return true;
}

// The erase and print requests, which the notebook and its pages answer alike; false for
// any other message, and for a print request the control leaves to the default handling.
template <typename TPaint>
bool HandleBackground(TWinControl& aControl, TMessage& aMessage, TPaint aPaint) {
  if (aMessage.Msg == WM_ERASEBKGND) {
    EraseBackground(aControl, aMessage);
    return true;
  }
  return aMessage.Msg == WM_PRINTCLIENT && PrintItself(aControl, aMessage, aPaint);
}

bool IsForwardedKey(WPARAM aKey) {
  switch (aKey) {
    case VK_CANCEL:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_EXECUTE:
      return true;
    default:
      return false;
  }
}

struct TFocusSearch {
  HWND Focus;
  HWND Found;
};

BOOL CALLBACK FindFocusedChild(HWND aWindow, LPARAM aSearch) {
  auto* search = reinterpret_cast<TFocusSearch*>(aSearch);
  if (aWindow != search->Focus) return TRUE;
  search->Found = aWindow;
  return FALSE;
}
}  // namespace

// --- the page

TPKNotebookPage::TPKNotebookPage(TComponent* aOwner) : TCustomControl(aOwner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls);
  style.Include(csClickEvents);
  style.Exclude(csDesignInteractive);
  if (UseThemes())
    style.Exclude(csOpaque);
  else
    style.Include(csOpaque);
  SetControlStyle(style);
  SetVisible(true);
  SetCaption(String());
  SetParentColor(true);
  SetAlign(alClient);
}

TPKNotebookPage::~TPKNotebookPage() = default;

void TPKNotebookPage::BeforeDestruction() {
  if (theOnDestroy) theOnDestroy(this);
  if (theNotebook) theNotebook->RemovePage(this);
  TCustomControl::BeforeDestruction();
}

void TPKNotebookPage::SetNotebook(TPKNotebook* aNotebook) {
  if (aNotebook == theNotebook) return;
  if (theNotebook) theNotebook->RemovePage(this);
  SetParent(aNotebook);
  if (aNotebook) aNotebook->InsertPage(this);
}

int TPKNotebookPage::PageIndex() const { return theNotebook ? theNotebook->thePages.IndexOf(this) : -1; }

void TPKNotebookPage::SetPageIndex(int aIndex) {
  if (!theNotebook) return;
  if (aIndex > theNotebook->PageCount() - 1) throw EListError(u"Sheet index error");
  theNotebook->thePages.Move(PageIndex(), aIndex);
}

void TPKNotebookPage::CreateParams(TCreateParams& aParams) {
  TCustomControl::CreateParams(aParams);
  LeaveRedrawOnResize(aParams);
}

void TPKNotebookPage::Paint() {
  if (ComponentState().Contains(csDestroying) || !theNotebook || UseThemes()) return;
  Canvas().Brush().SetColor(ParentColor() ? theNotebook->Color() : Color());
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().FillRect(Rect(0, 0, Width(), Height()));
}

void TPKNotebookPage::Dispatch(TMessage& aMessage) {
  if (HandleBackground(*this, aMessage, [this](TMessage& aPaint) { PaintHandler(aPaint); })) return;
  switch (aMessage.Msg) {
    case CN_KEYDOWN:
      if (theForwardControlKeys && IsForwardedKey(aMessage.WParam)) {
        TFocusSearch search{GetFocus(), nullptr};
        EnumChildWindows(Handle(), FindFocusedChild, reinterpret_cast<LPARAM>(&search));
        if (search.Found) SendMessageW(search.Found, aMessage.Msg, aMessage.WParam, aMessage.LParam);
        aMessage.Result = 0;
        return;
      }
      break;
    case CM_COLORCHANGED:
      TCustomControl::Dispatch(aMessage);
      Invalidate();
      return;
    case CM_PARENTCOLORCHANGED:
      TCustomControl::Dispatch(aMessage);
      if (ParentColor()) Invalidate();
      return;
  }
  TCustomControl::Dispatch(aMessage);
}

// --- the notebook

TPKNotebook::TPKNotebook(TComponent* aOwner) : TCustomControl(aOwner) {
  TControlStyle style = ControlStyle();
  if (UseThemes())
    style.Exclude(csOpaque);
  else
    style.Include(csOpaque);
  SetControlStyle(style);
  SetBounds(Left(), Top(), 175, 250);
  SetCaption(String());
  SetParentColor(true);
  theImageChangeLink = std::make_unique<TChangeLink>();
  theImageChangeLink->SetOnChange(TNotifyEvent::Of<&TPKNotebook::ImageListChange>(this));
}

TPKNotebook::~TPKNotebook() = default;

void TPKNotebook::BeforeDestruction() {
  Destroying();
  while (PageCount() > 0) delete GetPage(PageCount() - 1);
  TCustomControl::BeforeDestruction();
}

TPKNotebookPage* TPKNotebook::GetPage(int aIndex) const {
  return static_cast<TPKNotebookPage*>(thePages.Get(aIndex));
}

int TPKNotebook::ActivePageIndex() const { return theActivePage ? theActivePage->PageIndex() : -1; }

void TPKNotebook::SetActivePageIndex(int aIndex) {
  if (aIndex >= 0 && aIndex < PageCount()) SetActivePage(GetPage(aIndex));
}

TPKNotebookPage* TPKNotebook::FindNextPage(TPKNotebookPage* aCurPage, bool aGoForward) const {
  const int index = thePages.IndexOf(aCurPage);
  if (index < 0) return nullptr;
  const int count = PageCount();
  return GetPage(aGoForward ? (index + 1) % count : (index + count - 1) % count);
}

void TPKNotebook::SelectNextPage(bool aGoForward) {
  if (theActivePage) SetActivePage(FindNextPage(theActivePage, aGoForward));
}

void TPKNotebook::SetActivePage(TPKNotebookPage* aPage) {
  if (!aPage || aPage->theNotebook != this || aPage == theActivePage) return;
  // No control on the page being hidden may keep the focus.
  TCustomForm* form = GetParentForm(this);
  if (form && form->ActiveControl() && ContainsControl(form->ActiveControl()) && CanFocus())
    form->SetActiveControl(this);
  TPKNotebookPage* previous = theActivePage;
  theActivePage = aPage;
  aPage->BringToFront();
  aPage->SetVisible(true);
  if (previous) previous->SetVisible(false);
  if (form && form->ActiveControl() == this) SelectFirst();
  if (thePageChanged && !ComponentState().Contains(csDestroying)) thePageChanged(this);
}

void TPKNotebook::InsertPage(TPKNotebookPage* aPage) {
  thePages.Add(aPage);
  aPage->theNotebook = this;
  aPage->FreeNotification(this);
  aPage->SendToBack();
  // Only the active page shows.
  aPage->SetVisible(false);
}

void TPKNotebook::RemovePage(TPKNotebookPage* aPage) {
  const bool destroying = ComponentState().Contains(csDestroying);
  if (aPage == theActivePage) {
    TPKNotebookPage* next = FindNextPage(aPage, true);
    if (next == aPage) {
      theActivePage = nullptr;
    } else {
      theActivePage = next;
      next->BringToFront();
      // The page that takes the leaving page's place shows in its stead.
      if (!destroying) next->SetVisible(true);
    }
  }
  thePages.Remove(aPage);
  aPage->theNotebook = nullptr;
  if (!destroying) Invalidate();
}

void TPKNotebook::SetImages(TCustomImageList* aImages) {
  if (theImages) theImages->UnRegisterChanges(theImageChangeLink.get());
  theImages = aImages;
  if (theImages) {
    theImages->RegisterChanges(theImageChangeLink.get());
    theImages->FreeNotification(this);
  }
  Invalidate();
}

void TPKNotebook::ImageListChange(TObject*) { Invalidate(); }

void TPKNotebook::Notification(TComponent* aComponent, TOperation aOperation) {
  TCustomControl::Notification(aComponent, aOperation);
  if (aOperation != opRemove) return;
  if (aComponent == theImages) {
    SetImages(nullptr);
  } else if (auto* page = dynamic_cast<TPKNotebookPage*>(aComponent); page && page->theNotebook == this) {
    RemovePage(page);
  }
}

void TPKNotebook::CreateParams(TCreateParams& aParams) {
  TCustomControl::CreateParams(aParams);
  LeaveRedrawOnResize(aParams);
}

void TPKNotebook::Dispatch(TMessage& aMessage) {
  if (HandleBackground(*this, aMessage, [this](TMessage& aPaint) { PaintHandler(aPaint); })) return;
  switch (aMessage.Msg) {
    case CM_DIALOGKEY: {
      TShiftState shift = KeyDataToShiftState(aMessage.LParam);
      if (aMessage.WParam == VK_TAB && shift.Contains(ssCtrl)) {
        SelectNextPage(!shift.Contains(ssShift));
        aMessage.Result = 1;
        return;
      }
      break;
    }
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      TCustomControl::Dispatch(aMessage);
      Invalidate();
      return;
  }
  TCustomControl::Dispatch(aMessage);
}
