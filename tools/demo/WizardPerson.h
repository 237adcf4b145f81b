#pragma once
// A person at the import wizard: ticks every group, goes on, lets the wizard assign
// what it can, picks an entry in every combo still empty, ticks every row, goes on,
// names the project and finishes, saving a picture of each page before leaving it.
#include <string>
#include <vector>

#include "WindowDriver.h"
#include "rtl/RtlString.h"

// The texts the person looks for, in the host's language.
struct TWizardCaptions {
  std::wstring Title, Next, Finish, AutoAssign;
};

// From the language file: the language aLanguageId, else the file's default, as the
// plug-in chooses. EWindowDriver when the file cannot be read.
TWizardCaptions ReadWizardCaptions(const String& aLanguageFile, int32_t aLanguageId);

// Picks the first entry of a combo as a person does: a click on it opens its list, then
// Down and Return. EWindowDriver when the click opened no list.
void PickFirstEntry(TWindowDriver& aDriver, HWND aCombo);

struct TWizardPerson {
  TWizardCaptions Captions;
  std::wstring ProjectName;
  std::wstring PictureFolder;
  // The pictures saved, one per page, in page order.
  std::vector<std::wstring> Pictures;

  // Works the wizard until Finish is clicked and the host's call returns. A message box
  // of the wizard, or a window that does not come, raises EWindowDriver.
  void Work(TWindowDriver& aDriver);

 private:
  HWND Wizard(TWindowDriver& aDriver);
  HWND Button(HWND aWizard, const std::wstring& aCaption);
  HWND ShownList(HWND aWizard, HWND aOther);
  void Picture(HWND aWizard, const wchar_t* aName);
  void FillMaterials(TWindowDriver& aDriver, HWND aList);
};
