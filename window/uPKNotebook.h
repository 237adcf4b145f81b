#pragma once
// A page container without tabs: pages lie on top of each other, one of them (the active
// page) shows, the rest are hidden. Pages change by code or by Ctrl+Tab and Ctrl+Shift+Tab.
#include <cstdint>
#include <memory>

#include "rtl/PointerList.h"
#include "ui/CustomControl.h"
#include "ui/Events.h"

class TChangeLink;
class TCustomImageList;
class TPKNotebook;
class TPKNotebookPage;

// (aSheet, aCanClose)
using TPKNotebookQueryPageEvent = TEvent<TPKNotebookPage*, bool&>;
// (aSheet)
using TPKNotebookPageEvent = TEvent<TPKNotebookPage*>;

class TPKNotebookPage : public TCustomControl {
 public:
  explicit TPKNotebookPage(TComponent* aOwner);
  ~TPKNotebookPage() override;
  // OnDestroy first, then the page leaves its notebook.
  void BeforeDestruction() override;

  TPKNotebook* Notebook() const { return theNotebook; }
  void SetNotebook(TPKNotebook* aNotebook);
  // The page's place in its notebook, -1 without one.
  int PageIndex() const;
  // Moves the page; "Sheet index error" (EListError) past the last page.
  void SetPageIndex(int aIndex);
  int32_t ImageIndex() const { return theImageIndex; }
  void SetImageIndex(int32_t aIndex) { theImageIndex = aIndex; }
  // Navigation keys reach the focused window inside the page even when it is not one of
  // this module's controls.
  bool ForwardControlKeys() const { return theForwardControlKeys; }
  void SetForwardControlKeys(bool aValue) { theForwardControlKeys = aValue; }
  void* Data() const { return theData; }
  void SetData(void* aData) { theData = aData; }
  const TPKNotebookPageEvent& OnDestroy() const { return theOnDestroy; }
  void SetOnDestroy(TPKNotebookPageEvent aHandler) { theOnDestroy = std::move(aHandler); }
  // Kept for the form; the notebook never raises it.
  const TPKNotebookQueryPageEvent& OnQueryClosePage() const { return theOnQueryClosePage; }
  void SetOnQueryClosePage(TPKNotebookQueryPageEvent aHandler) { theOnQueryClosePage = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void Paint() override;

 private:
  friend class TPKNotebook;
  TPKNotebook* theNotebook = nullptr;
  int32_t theImageIndex = -1;
  bool theForwardControlKeys = false;
  TPKNotebookQueryPageEvent theOnQueryClosePage;
  TPKNotebookPageEvent theOnDestroy;
  void* theData = nullptr;
};

class TPKNotebook : public TCustomControl {
 public:
  explicit TPKNotebook(TComponent* aOwner);
  ~TPKNotebook() override;
  // Frees the pages, last to first.
  void BeforeDestruction() override;

  TPKNotebookPage* ActivePage() const { return theActivePage; }
  void SetActivePage(TPKNotebookPage* aPage);
  int ActivePageIndex() const;
  void SetActivePageIndex(int aIndex);  // ignored outside 0..PageCount-1
  int PageCount() const { return thePages.Count(); }
  TPKNotebookPage* GetPage(int aIndex) const;  // the list's index error outside the pages
  // The page after (or before) aCurPage, cycling; nullptr when aCurPage is not a page here.
  TPKNotebookPage* FindNextPage(TPKNotebookPage* aCurPage, bool aGoForward) const;
  void SelectNextPage(bool aGoForward);

  // Not drawn by the notebook: the form that holds it shows the images of the pages.
  TCustomImageList* Images() const { return theImages; }
  void SetImages(TCustomImageList* aImages);
  const TNotifyEvent& OnPageChanged() const { return thePageChanged; }
  void SetOnPageChanged(TNotifyEvent aHandler) { thePageChanged = std::move(aHandler); }

  void Dispatch(TMessage& aMessage) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void Notification(TComponent* aComponent, TOperation aOperation) override;

 private:
  friend class TPKNotebookPage;
  void InsertPage(TPKNotebookPage* aPage);
  void RemovePage(TPKNotebookPage* aPage);
  void ImageListChange(TObject* aSender);

  TList thePages;
  TCustomImageList* theImages = nullptr;
  TPKNotebookPage* theActivePage = nullptr;
  std::unique_ptr<TChangeLink> theImageChangeLink;
  TNotifyEvent thePageChanged;
};
