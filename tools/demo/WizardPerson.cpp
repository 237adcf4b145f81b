/*
 * Operates the import wizard from outside, through its windows, clicks and keys. Work runs the
 * pages in order and leans on the other methods to find windows by caption or class, fill the
 * materials page and save pictures. After an action it either lets the windows settle or polls for
 * the next window, and it looks for a message box at the points where the wizard may refuse.
 * Windows are found by their texts, so Captions must be in the host's language before Work starts.
 */
#include "WizardPerson.h"

#include <cstdlib>

#include "uPKWLangData.h"

namespace {

constexpr int kMaterialColumn = 2, kBandColumn = 3;

std::string Utf8Of(const std::wstring& aText) { return StringToUtf8(FromWide(aText.c_str(), aText.size())); }

std::wstring WideOf(const String& aText) { return std::wstring(WidePtr(aText), aText.size()); }

// Also called inside wait conditions, so that a refusal ends the wait at once with the wizard's
// own words.
void FailOnMessage(const TWindowDriver& aDriver) {
  if (const auto message = aDriver.ShownMessageBox())
    throw EWindowDriver("the wizard says: " + Utf8Of(message->Text));
}

// The child of aList that stands over column aColumn of aRow: the combo placed there.
HWND ComboOver(HWND aList, int aRow, int aColumn) {
  // Only the left and right edges are compared, with a tolerance of 2: a cell from 100 to 180
  // accepts a child from 98 to 182, but not one from 97 to 180. The height is not compared, so the
  // combos must already stand on the wanted row, which is why FillMaterials selects it first.
  const RECT cell = ListCellRect(aList, aRow, aColumn);
  for (HWND child : FindWindows(aList, L"")) {
    // The list view's column header is a child window too, but no combo.
    if (IsOfClass(child, L"SysHeader32")) continue;
    const RECT bounds = RectIn(child, aList);
    if (std::abs(bounds.left - cell.left) <= 2 && std::abs(bounds.right - cell.right) <= 2) return child;
  }
  throw EWindowDriver("no combo over column " + std::to_string(aColumn) + " of row " + std::to_string(aRow));
}

}  // namespace

TWizardCaptions ReadWizardCaptions(const String& aLanguageFile, int32_t aLanguageId) {
  TPKWTranslations translations;
  if (!translations.ReadLangData(aLanguageFile))
    throw EWindowDriver("cannot read the language file " + StringToUtf8(aLanguageFile));
  const TPKWLanguage* language = translations.Languages().LanguageById(aLanguageId);
  if (language == nullptr) language = translations.Languages().Default();
  const auto caption = [&](int32_t aId) { return WideOf(translations.Captions().GetCaption(language, aId)); };
  // The order is that of the structure's members: Title, Next, Finish, AutoAssign.
  return {caption(26), caption(524), caption(531), caption(532)};
}

void PickFirstEntry(TWindowDriver& aDriver, HWND aCombo) {
  // Counted before the click, because an opened list is recognised only by the host having more
  // windows than before.
  const size_t windowsBefore = aDriver.HostWindows().size();
  aDriver.Click(aCombo);
  aDriver.Settle();
  FailOnMessage(aDriver);
  // The click opens the combo's list: Down goes to its first entry and Return takes it.
  if (aDriver.HostWindows().size() <= windowsBefore) throw EWindowDriver("a click on a combo did not open its list");
  aDriver.PressKey(VK_DOWN);
  aDriver.PressKey(VK_RETURN);
  aDriver.Settle();
  FailOnMessage(aDriver);
}

HWND TWizardPerson::Wizard(TWindowDriver& aDriver) {
  HWND wizard = nullptr;
  aDriver.WaitFor("the wizard \"" + Utf8Of(Captions.Title) + "\"", [&] {
    for (HWND window : aDriver.HostWindows())
      if (WindowText(window) == Captions.Title) wizard = window;
    return wizard != nullptr;
  });
  return wizard;
}

HWND TWizardPerson::Button(HWND aWizard, const std::wstring& aCaption) {
  HWND button = FindWindowByText(aWizard, L"", aCaption);
  if (button == nullptr) throw EWindowDriver("the wizard shows no \"" + Utf8Of(aCaption) + "\"");
  return button;
}

// The list view that shows on the wizard's page now, other than aOther; nil when none.
HWND TWizardPerson::ShownList(HWND aWizard, HWND aOther) {
  for (HWND list : FindWindows(aWizard, L"SysListView32"))
    if (list != aOther) return list;
  return nullptr;
}

void TWizardPerson::Picture(HWND aWizard, const wchar_t* aName) {
  // The result is ignored because the call also fails when the folder exists already, as it does
  // from the second picture on. Only the last level is created; its parents must exist.
  CreateDirectoryW(PictureFolder.c_str(), nullptr);
  const std::wstring file = PictureFolder + L"/" + aName;
  SaveWindowPicture(aWizard, file);
  Pictures.push_back(file);
}

void TWizardPerson::FillMaterials(TWindowDriver& aDriver, HWND aList) {
  for (int row = 0; row < ListRowCount(aList); ++row) {
    // Both cells are read before the row is touched, so a band text that appears through the
    // material's choice does not cancel the band's pick.
    const bool needsMaterial = ListText(aList, row, kMaterialColumn).empty();
    const bool needsBand = ListText(aList, row, kBandColumn).empty();  // "-" when it has no bands
    if (!needsMaterial && !needsBand) continue;
    SelectListRow(aList, row);
    aDriver.Settle();
    for (int column : {kMaterialColumn, kBandColumn}) {
      if (column == kMaterialColumn ? !needsMaterial : !needsBand) continue;
      PickFirstEntry(aDriver, ComboOver(aList, row, column));
      // Waits for the cell itself to show a text, as proof that the pick reached the list.
      aDriver.WaitFor("a choice in column " + std::to_string(column) + " of row " + std::to_string(row),
                      [&] { return !ListText(aList, row, column).empty(); });
    }
  }
  // Choosing does not tick a row.
  for (int row = 0; row < ListRowCount(aList); ++row) TickListRow(aList, row, true);
  aDriver.Settle();
}

void TWizardPerson::Work(TWindowDriver& aDriver) {
  HWND wizard = Wizard(aDriver);
  HWND groups = nullptr;
  aDriver.WaitFor("the list of groups", [&] { return (groups = ShownList(wizard, nullptr)) != nullptr; });
  for (int row = 0; row < ListRowCount(groups); ++row) TickListRow(groups, row, true);
  aDriver.Settle();
  Picture(wizard, L"page-1-groups.png");

  aDriver.Click(Button(wizard, Captions.Next));
  HWND materials = nullptr;
  aDriver.WaitFor("the list of materials", [&] {
    FailOnMessage(aDriver);
    // The groups list is passed over, so a first page that still lingers is not taken for the
    // second.
    return (materials = ShownList(wizard, groups)) != nullptr;
  });
  // Runs before FillMaterials, which then handles only the cells left empty.
  aDriver.Click(Button(wizard, Captions.AutoAssign));
  aDriver.Settle();
  FailOnMessage(aDriver);
  FillMaterials(aDriver, materials);
  Picture(wizard, L"page-2-materials.png");

  // The page of the project comes only when the host works with projects.
  if (FindWindowByText(wizard, L"", Captions.Next) != nullptr) {
    aDriver.Click(Button(wizard, Captions.Next));
    HWND name = nullptr;
    aDriver.WaitFor("the project's name field", [&] {
      FailOnMessage(aDriver);
      // The loop does not stop at a match: with several fields that accept text, the last one
      // found is used.
      for (HWND window : FindWindows(wizard, L""))
        if (AcceptsText(window)) name = window;
      return name != nullptr;
    });
    // The click puts the focus into the field before the text is typed.
    aDriver.Click(name);
    aDriver.Type(ProjectName);
    aDriver.Settle();
    Picture(wizard, L"page-3-project.png");
  }
  aDriver.Click(Button(wizard, Captions.Finish));
  aDriver.WaitUntilReturned("the end of the import", [&] { FailOnMessage(aDriver); });
}
