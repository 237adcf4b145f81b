// The demo's person works a stand-in of the import wizard built from Windows' own
// controls with the wizard's layout: the groups list, the materials list with combos
// that stand over its material and band columns, the project's name field, and message
// boxes when a page's check fails.
#include <gtest/gtest.h>

#include "WizardPerson.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

const TWizardCaptions kCaptions{L"Import panels from Ravlo", L"Next >", L"Finish", L"Assign automatically"};

// LVM_GETITEMTEXT takes the row as its parameter and needs only the column and the buffer in the
// item, so no mask is set. Text beyond 255 characters would be cut.
std::wstring Cell(HWND aList, int aRow, int aColumn) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = aColumn;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(aList, LVM_GETITEMTEXTW, aRow, reinterpret_cast<LPARAM>(&item));
  return text;
}

// The structure wants a writable pointer, but the list only reads the text when it is set, so the
// const_cast changes nothing.
void SetCell(HWND aList, int aRow, int aColumn, const std::wstring& aText) {
  LVITEMW item{};
  item.iSubItem = aColumn;
  item.pszText = const_cast<wchar_t*>(aText.c_str());
  SendMessageW(aList, LVM_SETITEMTEXTW, aRow, reinterpret_cast<LPARAM>(&item));
}

// Page, Ended and Finished hold the wizard's state. NextClicked moves from the groups (1) to the
// materials (2) and, with projects, to the name (3). Finish sets both flags, while closing the
// window sets only Ended. The window lives until the destructor, so a test can still read the
// cells after RunModal has returned.
class TStandInWizard {
 public:
  explicit TStandInWizard(bool aProjects, bool aRefuseMaterials = false)
      : fProjects(aProjects), fRefuseMaterials(aRefuseMaterials) {
    // The class is registered once per process although every test makes a new wizard; registering
    // the same name again would fail.
    static const ATOM windowClass = [] {
      WNDCLASSW c{};
      c.lpfnWndProc = Proc;
      c.hInstance = GetModuleHandleW(nullptr);
      c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      c.lpszClassName = L"StandInWizard";
      return RegisterClassW(&c);
    }();
    // The last argument hands this object to Proc, which stores it on WM_NCCREATE. The window
    // starts hidden and is shown once its controls exist.
    Window = CreateWindowExW(0, MAKEINTATOM(windowClass), kCaptions.Title.c_str(), WS_OVERLAPPED | WS_CAPTION, 60, 60,
                             560, 420, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    Groups = List(true, {{L"A1", L"Base"}, {L"B1", L"Wall"}});
    // The columns are thickness, colour, material and band. Row 0 lacks a band, row 1 lacks a
    // material and has "-" for its band, and row 2 lacks both, so each way of filling a cell is
    // needed.
    Materials = List(false, {{L"18 mm", L"White", L"White (18 mm)", L""},
                             {L"16 mm", L"", L"", L"-"},
                             {L"19 mm", L"Oak", L"", L""}});
    // The list tells its parent nothing of its children's notifications: take them here.
    fListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Materials, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MaterialsProc)));
    // MaterialsProc uses this pointer for every message, so it must be set before the combos are
    // created: creating a child already sends the list a message.
    SetWindowLongPtrW(Materials, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The combos are children of the list, so they move with its coordinates and send their
    // notifications to it. Their height of 200 includes the dropped-down list.
    for (HWND* combo : {&MaterialCombo, &BandCombo})
      *combo = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 10, 200,
                               Materials, nullptr, GetModuleHandleW(nullptr), nullptr);
    Next = Child(WC_BUTTONW, kCaptions.Next.c_str(), BS_PUSHBUTTON | WS_VISIBLE, 360, 340, 80, 28);
    AutoAssign = Child(WC_BUTTONW, kCaptions.AutoAssign.c_str(), BS_PUSHBUTTON, 20, 300, 160, 28);
    Name = Child(WC_EDITW, L"", WS_BORDER | ES_AUTOHSCROLL, 20, 40, 250, 24);
    ShowWindow(Window, SW_SHOW);
    ShowWindow(Groups, SW_SHOW);
  }
  ~TStandInWizard() { DestroyWindow(Window); }

  // Ended is looked at after each dispatched message, so the click or close that sets it also ends
  // the loop. WM_QUIT or a failing GetMessage ends it too.
  void RunModal() {
    MSG message;
    while (!Ended && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  HWND Window, Groups, Materials, MaterialCombo, BandCombo, Next, AutoAssign, Name;
  int Page = 1;
  bool Ended = false, Finished = false;
  std::wstring ProjectName;

 private:
  // Without WS_VISIBLE in aStyle the control starts hidden, and NextClicked shows it when its page
  // comes.
  HWND Child(const wchar_t* aClass, const wchar_t* aText, DWORD aStyle, int aX, int aY, int aWidth, int aHeight) {
    return CreateWindowExW(0, aClass, aText, WS_CHILD | aStyle, aX, aY, aWidth, aHeight, Window, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  // The number of columns is taken from the first row, so aRows must not be empty. aGroups changes
  // only the column width.
  HWND List(bool aGroups, std::vector<std::vector<const wchar_t*>> aRows) {
    HWND list = Child(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_CLIPCHILDREN, 20, 20, 500,
                      260);
    // A mask of 0 makes the message apply every style given, so the check boxes come with this one
    // call.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (size_t column = 0; column < aRows[0].size(); ++column) {
      LVCOLUMNW c{};
      c.mask = LVCF_WIDTH;
      c.cx = aGroups ? 150 : 120;
      SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&c));
    }
    for (size_t row = 0; row < aRows.size(); ++row) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.pszText = const_cast<wchar_t*>(aRows[row][0]);
      // Inserting an item sets only its first column. The other cells can be set only once the row
      // exists, hence the loop after it.
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      for (size_t column = 1; column < aRows[row].size(); ++column)
        SetCell(list, static_cast<int>(row), static_cast<int>(column), aRows[row][column]);
    }
    return list;
  }
  // MessageBox runs its own message loop, so NextClicked does not return until the box is closed,
  // and the page stays as it was.
  void Refuse(const wchar_t* aMessage) { MessageBoxW(Window, aMessage, kCaptions.Title.c_str(), MB_ICONERROR); }
  // One unticked row is enough for false, so the person gets past a page only after ticking every
  // row.
  bool AllTicked(HWND aList) {
    for (int row = 0; row < ListRowCount(aList); ++row)
      if (!ListRowTicked(aList, row)) return false;
    return true;
  }
  void NextClicked() {
    if (Page == 1) {
      if (!AllTicked(Groups)) return Refuse(L"Tick at least one panel group.");
      ShowWindow(Groups, SW_HIDE);
      ShowWindow(Materials, SW_SHOW);
      ShowWindow(AutoAssign, SW_SHOW);
      // Without projects the materials page is the last one, so the same button now reads Finish.
      // Its handle does not change.
      if (!fProjects) SetWindowTextW(Next, kCaptions.Finish.c_str());
      Page = 2;
    } else if (Page == 2) {
      // Empty cells are refused before missing ticks. "-" counts as filled, so row 1 needs only a
      // material. fRefuseMaterials refuses at the first row whatever the cells hold.
      for (int row = 0; row < ListRowCount(Materials); ++row)
        if (fRefuseMaterials || Cell(Materials, row, 2).empty() || Cell(Materials, row, 3).empty())
          return Refuse(L"No material has been chosen for a ticked material group.");
      if (!AllTicked(Materials)) return Refuse(L"Tick at least one material group.");
      if (!fProjects) return Finish();
      ShowWindow(Materials, SW_HIDE);
      ShowWindow(AutoAssign, SW_HIDE);
      ShowWindow(Name, SW_SHOW);
      SetWindowTextW(Next, kCaptions.Finish.c_str());
      Page = 3;
    } else {
      Finish();
    }
  }
  // Without projects the name field was never shown or filled, so ProjectName comes out empty.
  // Page is left as it is.
  void Finish() {
    wchar_t name[256] = {};
    GetWindowTextW(Name, name, 256);
    ProjectName = name;
    Finished = Ended = true;
  }
  // Refills both combos for the newly selected row and lays them over its cells. Resetting first
  // keeps entries from piling up when another row is selected.
  void RowSelected(int aRow) {
    fRow = aRow;
    for (int column : {2, 3}) {
      HWND combo = column == 2 ? MaterialCombo : BandCombo;
      SendMessageW(combo, CB_RESETCONTENT, 0, 0);
      for (const wchar_t* entry : {column == 2 ? L"Birch (16 mm)" : L"White (22 mm)", L"<New...>"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      // LVM_GETSUBITEMRECT reads its input from the rectangle itself: the column in top and the
      // wanted part in left. It then overwrites all four fields with the cell's place in the list.
      RECT cell{};
      cell.top = column;
      cell.left = LVIR_BOUNDS;
      SendMessageW(Materials, LVM_GETSUBITEMRECT, aRow, reinterpret_cast<LPARAM>(&cell));
      SetWindowPos(combo, HWND_TOP, cell.left, cell.top - 1, cell.right - cell.left, 200, 0);
      // Only the band combo can be hidden, and only over "-": row 1 offers a material but no band.
      ShowWindow(combo, column == 3 && Cell(Materials, aRow, 3) == L"-" ? SW_HIDE : SW_SHOW);
    }
  }
  static LRESULT CALLBACK MaterialsProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
    auto* self = reinterpret_cast<TStandInWizard*>(GetWindowLongPtrW(aWindow, GWLP_USERDATA));
    // Windows sends CBN_SELCHANGE when a user picks an entry, not when CB_SETCURSEL sets one, so
    // setting the index alone would leave the cell empty. fRow is -1 until a row has been
    // selected.
    if (aMessage == WM_COMMAND && HIWORD(aWParam) == CBN_SELCHANGE && self->fRow >= 0) {
      wchar_t text[256] = {};
      GetWindowTextW(reinterpret_cast<HWND>(aLParam), text, 256);
      SetCell(aWindow, self->fRow, reinterpret_cast<HWND>(aLParam) == self->MaterialCombo ? 2 : 3, text);
      return 0;
    }
    // Everything else must reach the list's own procedure, or the list would neither paint nor
    // answer messages.
    return CallWindowProcW(self->fListProc, aWindow, aMessage, aWParam, aLParam);
  }
  static LRESULT CALLBACK Proc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
    if (aMessage == WM_NCCREATE)
      SetWindowLongPtrW(aWindow, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(aLParam)->lpCreateParams));
    // Null for messages that arrive before WM_NCCREATE; those fall through to DefWindowProc.
    auto* self = reinterpret_cast<TStandInWizard*>(GetWindowLongPtrW(aWindow, GWLP_USERDATA));
    // Returning 0 keeps the default handling from destroying the window; it only ends RunModal,
    // with Finished still false.
    if (aMessage == WM_CLOSE) {
      self->Ended = true;
      return 0;
    }
    if (aMessage == WM_COMMAND && HIWORD(aWParam) == BN_CLICKED) {
      if (reinterpret_cast<HWND>(aLParam) == self->Next) self->NextClicked();
      // Fills only row 2, so row 1's material still has to be picked in the combo.
      if (reinterpret_cast<HWND>(aLParam) == self->AutoAssign) SetCell(self->Materials, 2, 2, L"Oak (19 mm)");
      return 0;
    }
    if (aMessage == WM_NOTIFY && reinterpret_cast<NMHDR*>(aLParam)->hwndFrom == self->Materials &&
        reinterpret_cast<NMHDR*>(aLParam)->code == LVN_ITEMCHANGED) {
      const auto& change = *reinterpret_cast<NMLISTVIEW*>(aLParam);
      // Ticking a row also sends LVN_ITEMCHANGED, but with only the check box state changed.
      // Acting just on the step from unselected to selected leaves the combos alone then.
      if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED)) self->RowSelected(change.iItem);
      return 0;
    }
    return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
  }

  bool fProjects, fRefuseMaterials;
  WNDPROC fListProc = nullptr;
  int fRow = -1;
};

class WizardPerson : public ::testing::Test {
 protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  // The pictures go first because RemoveDirectory removes only an empty folder.
  void TearDown() override {
    for (const auto& picture : fPerson.Pictures) DeleteFileW(picture.c_str());
    RemoveDirectoryW(fPerson.PictureFolder.c_str());
    CoUninitialize();
  }
  static bool Exists(const std::wstring& aFile) { return GetFileAttributesW(aFile.c_str()) != INVALID_FILE_ATTRIBUTES; }

  // Filled by position: the captions, the project name to type, the folder for the pictures and an
  // empty last member. A change in the order of TWizardPerson's members must be followed here.
  TWizardPerson fPerson{kCaptions, L"Kitchen 2", L"wizard-person-pictures", {}};
};

TEST_F(WizardPerson, FillsWhatIsEmptyTicksEverythingAndFinishesWithTheProject) {
  TStandInWizard wizard(true);
  TWindowDriver driver;
  driver.RunWithPerson([&] { wizard.RunModal(); }, [&](TWindowDriver& aDriver) { fPerson.Work(aDriver); });
  EXPECT_TRUE(wizard.Finished);
  EXPECT_EQ(wizard.ProjectName, L"Kitchen 2");
  // Auto-assign gave row 2 its material; the first entries filled the rest; "-" stays.
  const std::vector<std::wstring> cells = {Cell(wizard.Materials, 0, 2), Cell(wizard.Materials, 0, 3),
                                           Cell(wizard.Materials, 1, 2), Cell(wizard.Materials, 1, 3),
                                           Cell(wizard.Materials, 2, 2), Cell(wizard.Materials, 2, 3)};
  EXPECT_EQ(cells, (std::vector<std::wstring>{L"White (18 mm)", L"White (22 mm)", L"Birch (16 mm)", L"-",
                                              L"Oak (19 mm)", L"White (22 mm)"}));
  // One picture per page. The assertion stops the test before Pictures[2] is read from a shorter
  // list.
  ASSERT_EQ(fPerson.Pictures.size(), 3u);
  EXPECT_EQ(fPerson.Pictures[2], L"wizard-person-pictures/page-3-project.png");
  for (const auto& picture : fPerson.Pictures) EXPECT_TRUE(Exists(picture));
}

TEST_F(WizardPerson, WithoutProjectsFinishesOnTheSecondPage) {
  TStandInWizard wizard(false);
  TWindowDriver driver;
  driver.RunWithPerson([&] { wizard.RunModal(); }, [&](TWindowDriver& aDriver) { fPerson.Work(aDriver); });
  EXPECT_TRUE(wizard.Finished);
  // Finishing from the materials page does not move on, so the page is still 2.
  EXPECT_EQ(wizard.Page, 2);
  EXPECT_EQ(wizard.ProjectName, L"");
  ASSERT_EQ(fPerson.Pictures.size(), 2u);
  EXPECT_EQ(fPerson.Pictures[1], L"wizard-person-pictures/page-2-materials.png");
}

TEST_F(WizardPerson, AMessageOfTheWizardStopsThePersonAndClosesTheWizard) {
  // The second argument makes the materials page refuse even when every cell is filled, so the
  // person is sure to meet a message box.
  TStandInWizard wizard(true, true);
  TWindowDriver driver;
  try {
    driver.RunWithPerson([&] { wizard.RunModal(); }, [&](TWindowDriver& aDriver) { fPerson.Work(aDriver); });
    ADD_FAILURE() << "the person went on";
  } catch (const EWindowDriver& e) {
    EXPECT_STREQ(e.what(), "the wizard says: No material has been chosen for a ticked material group.");
  }
  EXPECT_FALSE(wizard.Finished);
  // Ended without Finished comes only from WM_CLOSE, so this shows that the window was closed and
  // not left waiting.
  EXPECT_TRUE(wizard.Ended);
}

TEST(WizardCaptions, ComeFromTheLanguageFileInTheHostsLanguageElseTheDefault) {
  // The empty u"" literal joins with the path macro and makes the whole literal UTF-16.
  const String file = u"" RAVLO_MLD_PATH;
  const TWizardCaptions english = ReadWizardCaptions(file, 1033);
  EXPECT_EQ(english.Title, L"Import panels from Ravlo");
  EXPECT_EQ(english.Next, L"Next >");
  EXPECT_EQ(english.Finish, L"Finish");
  EXPECT_EQ(english.AutoAssign, L"Assign automatically");
  // 1045 is Polish itself, while the file has no language 9999. Both give the Polish captions
  // because Polish is the file's default.
  for (int32_t language : {1045, 9999}) {
    const TWizardCaptions polish = ReadWizardCaptions(file, language);
    EXPECT_EQ(polish.Title, L"Import formatek z programu Ravlo");
    EXPECT_EQ(polish.Finish, L"Zako\u0144cz");
  }
  EXPECT_THROW(ReadWizardCaptions(u"no-such-file.mld", 1033), EWindowDriver);
}

}  // namespace
