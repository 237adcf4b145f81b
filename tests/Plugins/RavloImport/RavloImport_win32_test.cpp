// LoadFile through the plug-in's slot with the recording host: the import wizard is
// worked only through its windows, by a person on a second thread, and the tests look at
// what the host received.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestHost.h"
#include "WindowDriver.h"
#include "rtl/WideString.h"
#include "uIArPlugin.h"

namespace {

// Drives LoadFile of the loaded plug-in while a second thread works the wizard's real windows,
// then compares what came back with what the host objects recorded. Import joins the two sides:
// its first callback makes the blocking call with the test's host objects, its second wraps the
// driver in a TPerson and runs the test's script. Scripts follow one rhythm: act, let the driver
// settle, then look up windows or read texts. What they see goes into locals of the test, to be
// checked once Import has returned. The host objects write into one shared record, so the order of
// calls can be checked as well as their content.
constexpr int kMaterial = 2, kBand = 3;
const std::wstring kTitle = L"Import panels from Ravlo";
const std::wstring kMessageTitle = L"Import from Ravlo";
const std::string kWorkbook = RAVLO_FIXTURES_DIR "/cutting-lists/import-cases.xlsx";
// The leading backslash belongs to the form that SaveConfig and LoadConfig receive. The registry
// functions take paths relative to HKEY_CURRENT_USER, so SetUp skips that character.
const wchar_t kConfigKey[] = L"\\Software\\RavloImportTests\\Config";

LRESULT CALLBACK HostWindowProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
  return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

// What the person saw of a message box of the wizard.
struct TMessage {
  std::wstring Text, Title;
};

// The person at the wizard: finds its windows and works them as a user does.
class TPerson {
 public:
  explicit TPerson(TWindowDriver& aDriver) : fDriver(aDriver) {}

  // Searches again by exact title on each call instead of keeping a handle. It waits until the
  // wizard shows, so it is of use only while LoadFile is still running; after the closing click
  // there is nothing left to find.
  HWND Wizard() {
    HWND wizard = nullptr;
    fDriver.WaitFor("the wizard", [&] {
      for (HWND window : fDriver.HostWindows())
        if (WindowText(window) == kTitle) wizard = window;
      return wizard != nullptr;
    });
    return wizard;
  }
  // The caption has to match in full, as in "Next >". A missing button throws here, so a script
  // stops with the button's name in the error instead of clicking a null window.
  HWND Button(const std::wstring& aText) {
    HWND button = FindWindowByText(Wizard(), L"", aText);
    if (button == nullptr) throw EWindowDriver("no button " + StringToUtf8(FromWide(aText.c_str(), aText.size())));
    return button;
  }
  void Press(const std::wstring& aText) {
    fDriver.Click(Button(aText));
    fDriver.Settle();
  }
  // The click that ends the wizard.
  void PressLast(const std::wstring& aText) {
    // This click makes LoadFile return, so the wait is for that return and not for the windows to
    // settle as in Press.
    fDriver.Click(Button(aText));
    fDriver.WaitUntilReturned("the wizard's end", [] {});
  }
  // The list view that the wizard's page shows now.
  HWND List() {
    HWND list = nullptr;
    fDriver.WaitFor("a list", [&] {
      auto lists = FindWindows(Wizard(), L"SysListView32");
      // Exactly one list counts as ready. None or two give null and another round of waiting, so a
      // handle from an earlier round is never returned.
      list = lists.size() == 1 ? lists[0] : nullptr;
      return list != nullptr;
    });
    return list;
  }
  // One text for each row, in the order shown. Cells without text stay in as empty strings, which
  // the tests use to see whether a row has a material.
  std::vector<std::wstring> Column(HWND aList, int aColumn) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < ListRowCount(aList); ++row) texts.push_back(ListText(aList, row, aColumn));
    return texts;
  }
  // Compares with case, so "White" and "white" find different rows; the first match wins. An empty
  // text is a valid search and finds the row without a colour.
  int RowOf(HWND aList, int aColumn, const std::wstring& aText) {
    for (int row = 0; row < ListRowCount(aList); ++row)
      if (ListText(aList, row, aColumn) == aText) return row;
    throw EWindowDriver("no row with that text");
  }
  void TickAll(HWND aList, bool aTicked) {
    for (int row = 0; row < ListRowCount(aList); ++row) TickListRow(aList, row, aTicked);
    fDriver.Settle();
  }
  // The message box that shows now, closed with Return.
  TMessage TakeMessage() {
    // Text must start empty, because the search below keeps the longest label it meets. A message
    // box can hold a static control for its icon too, and taking the first label could return that
    // one's text.
    TMessage message;
    fDriver.WaitFor("a message", [&] {
      for (HWND window : fDriver.HostWindows()) {
        // #32770 is the window class of standard dialogs, message boxes among them.
        if (WindowClass(window) != L"#32770") continue;
        message.Title = WindowText(window);
        for (HWND label : FindWindows(window, L"Static"))
          if (WindowText(label).size() > message.Text.size()) message.Text = WindowText(label);
        return true;
      }
      return false;
    });
    // Text and title are already copied here, as the box and its labels are gone after Return.
    fDriver.PressKey(VK_RETURN);
    fDriver.Settle();
    return message;
  }
  // The combo that stands over a cell of the selected row.
  HWND ComboOver(HWND aList, int aRow, int aColumn) {
    // The row matters only for measuring the column's edges; the combos stand at the selected row.
    // Callers therefore select the row and settle first, then ask for its combo.
    const RECT cell = ListCellRect(aList, aRow, aColumn);
    for (HWND child : FindWindows(aList, L"")) {
      // Only direct children qualify, which leaves out windows inside a combo. The header is a
      // direct child of the list view as well and is skipped by class.
      if (GetParent(child) != aList || WindowClass(child) == L"SysHeader32") continue;
      const RECT bounds = RectIn(child, aList);
      // Top and bottom are not compared: a combo reaches one pixel beyond its cell at both, so a
      // full comparison would never match. A combo found here may be hidden, which is why some
      // callers also ask IsWindowVisible.
      if (bounds.left == cell.left && bounds.right == cell.right) return child;
    }
    return nullptr;
  }
  // Clicks the combo, which opens its list, and takes the entry aDowns rows below the
  // current one with Return.
  void Choose(HWND aCombo, int aDowns) {
    fDriver.Click(aCombo);
    fDriver.Settle();
    // An open list is a top-level window of its own, so a count of zero means that the click did
    // nothing. Without this check the keys below would go to whatever has the focus. The test is
    // meaningful only if no other owned window was open before.
    if (OtherWindows() == 0) throw EWindowDriver("the click did not open the combo's list");
    // With nothing chosen yet the first Down lands on the first entry: 1 takes the first, 2 the
    // second.
    for (int i = 0; i < aDowns; ++i) fDriver.PressKey(VK_DOWN);
    fDriver.PressKey(VK_RETURN);
    fDriver.Settle();
  }
  // The top-level windows of the host's thread that show now, other than the wizard.
  size_t OtherWindows() {
    // Having an owner is what separates message boxes and opened combo lists from the host's main
    // window, which is created without one.
    size_t count = 0;
    HWND wizard = Wizard();
    for (HWND window : fDriver.HostWindows())
      if (window != wizard && GetWindow(window, GW_OWNER) != nullptr) ++count;
    return count;
  }
  TWindowDriver& Driver() { return fDriver; }

 private:
  // Borrowed: Import makes the person inside the driver's run, so the driver outlives it.
  TWindowDriver& fDriver;
};

// Gives each test a newly loaded library, an emptied registry branch, new host objects and a
// visible host window. Tests fill the host with materials and bands first and then call Import,
// once or several times on the same plug-in.
class RavloImport : public ::testing::Test {
 protected:
  using TArpInitializeV2 = void(__stdcall*)(IArPlugin**, const wchar_t*, int32_t, IArdeno*);

  void SetUp() override {
    // Clears what an aborted earlier run may have left; remembered choices would otherwise fill
    // cells that a test expects to be empty.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\RavloImportTests");
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kConfigKey + 1, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegCloseKey(key);
    // The empty wide literal in front turns the narrow path macro into a wide string when the two
    // are joined.
    fLibrary = LoadLibraryW(L"" RAVLO_DLL_PATH);
    ASSERT_NE(fLibrary, nullptr);
    fEntry = reinterpret_cast<TArpInitializeV2>(reinterpret_cast<void*>(GetProcAddress(fLibrary, "ArpInitializeV2")));
    ASSERT_NE(fEntry, nullptr);
    fArdeno = TInterfacePtr<TTestArdeno>(new TTestArdeno(fRecord));
    fFormats = TInterfacePtr<TTestFormats>(new TTestFormats(fRecord));
    fProjects = TInterfacePtr<TTestProjects>(new TTestProjects(fRecord));
    fDevices = TInterfacePtr<TTestDevices>(new TTestDevices(fRecord));
    fSheets = TInterfacePtr<TTestSheets>(new TTestSheets(fRecord));
    // Has to follow the creation of fArdeno, which is handed to the entry.
    Initialize();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RavloImportHost";
    // When several tests run in one process, the class exists from the first one on. Registering
    // it again then fails without harm, and the window below uses the existing class.
    RegisterClassW(&windowClass);
    fHostWindow = CreateWindowExW(0, L"RavloImportHost", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // Runs even if an assertion ended SetUp early, hence the check of fLibrary. The plug-in is
  // released before FreeLibrary because its Release is code of that library.
  void TearDown() override {
    fPlugin.Reset();
    DestroyWindow(fHostWindow);
    fArdeno.Reset();
    if (fLibrary != nullptr) FreeLibrary(fLibrary);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\RavloImportTests");
  }
  // Also used in mid-test to start a second plug-in on the same library and the same host. The
  // previous one must have been released by then, as fPlugin receives the new pointer.
  void Initialize() {
    fEntry(fPlugin.OutArg(), L"Software\\RavloImportTests", 1033, fArdeno.Get());
    ASSERT_TRUE(fPlugin);
  }
  // For slots that take one string. The HRESULT is checked here and the plug-in's own answer is
  // returned, so the caller can expect either outcome. The result starts as aprFailed, so a slot
  // that leaves it unset cannot pass for success.
  TArpResult Call(HRESULT (__stdcall IArPlugin::*aSlot)(BSTR, TArpResult*), const wchar_t* aArgument) {
    TWideString argument(FromWide(aArgument, wcslen(aArgument)));
    TArpResult result = aprFailed;
    EXPECT_EQ((fPlugin.Get()->*aSlot)(argument.Get(), &result), S_OK);
    return result;
  }

  // LoadFile of aWorkbook through the plug-in's slot, with aPerson at the wizard.
  TArpResult Import(const std::function<void(TPerson&)>& aPerson, const std::string& aWorkbook = kWorkbook) {
    TArpResult result = aprFailed;
    TWindowDriver driver;
    // Both callbacks capture by reference, which works because result and the caller's locals stay
    // alive until this call is over.
    driver.RunWithPerson(
        [&] {
          TWideString fileName(Utf8ToString(aWorkbook));
          // Window handles have only 32 significant bits, even in a 64-bit process, so narrowing
          // this one loses nothing.
          EXPECT_EQ(fPlugin->LoadFile(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fHostWindow)), fileName.Get(),
                                      fDevices.Get(), fArdeno->Materials.Get(), fArdeno->Bands.Get(), fProjects.Get(),
                                      fFormats.Get(), fSheets.Get(), &result),
                    S_OK);
        },
        [&](TWindowDriver& aDriver) {
          TPerson person(aDriver);
          aPerson(person);
        });
    return result;
  }
  // Materials and bands for every key of the workbook, named like their colours.
  void HostWithEverything() {
    // Thicknesses are in hundredths of a millimetre: 1800 is 18 mm, 300 is 3 mm. "White" and
    // "white" are both added, so each of the two keys has a material spelled exactly like it.
    fArdeno->AddMaterial(L"White", 1800);
    fArdeno->AddMaterial(L"white", 1800);
    fArdeno->AddMaterial(L"Oak", 300);
    fArdeno->AddMaterial(L"Grey", 1900);
    fArdeno->AddBand(L"White", 2200, 2500);
    fArdeno->AddBand(L"Grey", 2200, 2500);
  }
  // Ticks every group, Next, Auto-assign, every row ticked.
  static HWND ToAssignedMaterials(TPerson& aPerson) {
    // Nothing is ticked on the first page: its groups are ticked when it opens, so Next passes the
    // page's check at once.
    aPerson.Press(L"Next >");
    HWND materials = aPerson.List();
    aPerson.Press(L"Assign automatically");
    aPerson.TickAll(materials, true);
    return materials;
  }
  // The pointers are borrowed from fFormats->Items and stay valid while that list holds the
  // panels. Their order is the order in the list.
  std::vector<TTestFormat*> Panels() {
    std::vector<TTestFormat*> panels;
    for (auto& format : fFormats->Items) panels.push_back(format.Get());
    return panels;
  }

  HMODULE fLibrary = nullptr;
  TArpInitializeV2 fEntry = nullptr;
  HWND fHostWindow = nullptr;
  // Declared before the host objects, so it is destroyed after them; they are built on a reference
  // to it.
  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno;
  TInterfacePtr<TTestFormats> fFormats;
  TInterfacePtr<TTestProjects> fProjects;
  TInterfacePtr<TTestDevices> fDevices;
  TInterfacePtr<TTestSheets> fSheets;
  // TearDown resets it by hand. Left to the member's own destructor, the release would come after
  // the library is unloaded.
  TInterfacePtr<IArPlugin> fPlugin;
};

// HostWithEverything fills the host directly, so "Ardeno.New" entries in the record could only
// come from the plug-in asking for new items.
TEST_F(RavloImport, CancelAnswersCancelAndTheHostGetsNothing) {
  HostWithEverything();
  EXPECT_EQ(Import([](TPerson& aPerson) { aPerson.PressLast(L"Cancel"); }), aprCancel);
  EXPECT_TRUE(fRecord.Matching("Formats.").empty());
  EXPECT_TRUE(fRecord.Matching("Projects.").empty());
  EXPECT_TRUE(fRecord.Matching("Ardeno.New").empty());
}

// UseProjects is left alone here, so the material page is the last one and carries Finish.
TEST_F(RavloImport, WithoutProjectsPageTwoFinishesAndEveryTickedKeyBecomesPanels) {
  HostWithEverything();
  std::vector<std::wstring> thicknesses, colours;
  const TArpResult result = Import([&](TPerson& aPerson) {
    // Both columns are read before the Oak row is unticked, so they list all four keys, including
    // the one that yields no panel.
    HWND materials = ToAssignedMaterials(aPerson);
    thicknesses = aPerson.Column(materials, 0);
    colours = aPerson.Column(materials, 1);
    // The oak back stays out: its row is unticked.
    TickListRow(materials, aPerson.RowOf(materials, 1, L"Oak"), false);
    aPerson.Driver().Settle();
    aPerson.PressLast(L"Finish");
  });
  EXPECT_EQ(result, aprOK);
  // "White" and "white" are two keys.
  std::sort(colours.begin(), colours.end());
  // Sorting compares character codes, which puts capitals first and therefore "White" before
  // "white".
  EXPECT_EQ(colours, (std::vector<std::wstring>{L"Grey", L"Oak", L"White", L"white"}));
  EXPECT_NE(std::find(thicknesses.begin(), thicknesses.end(), L"18 mm"), thicknesses.end());

  std::vector<std::wstring> names;
  for (TTestFormat* panel : Panels()) names.push_back(panel->FormatName);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"K1 - Side", L"K1 - Tiny", L"K2 - Door"}));
  ASSERT_EQ(Panels().size(), 3u);
  EXPECT_EQ(Panels()[0]->Quantity, 6);  // 2 in a group of 3
  // In hundredths, 0.125 mm is 12.5 and becomes 12, while 0.375 mm is 37.5 and becomes 38: halves
  // go to the even neighbour. Rounding halves up would give 13 here.
  EXPECT_EQ(Panels()[1]->Length, 12);   // 0.125 mm
  EXPECT_EQ(Panels()[1]->Width, 38);    // 0.375 mm
  EXPECT_EQ(static_cast<TTestMaterial*>(Panels()[1]->Material.Get())->MaterialName, L"white");
  EXPECT_TRUE(Panels()[0]->Banding->Left);
  EXPECT_FALSE(Panels()[0]->Banding->Right);
  EXPECT_TRUE(fRecord.Matching("Projects.").empty());
  for (TTestFormat* panel : Panels()) EXPECT_FALSE(panel->Project);

  // The configuration remembers a material for every imported key and a band only for
  // keys with bands.
  TWideString backup;
  TArpResult backedUp = aprFailed;
  ASSERT_EQ(fPlugin->BackupConfig(backup.OutArg(), &backedUp), S_OK);
  const std::string json = StringToUtf8(backup.ToString());
  // Cuts the text at the band map's name, because the same key, such as "18:White", can stand in
  // both maps. This relies on the materials being written before the bands. If the name is
  // missing, substr throws and the test fails.
  const std::string bands = json.substr(json.find("\"BandIdMap\""));
  const std::string materials = json.substr(0, json.find("\"BandIdMap\""));
  for (const char* key : {"\"18:White\"", "\"18:white\"", "\"19:Grey\""})
    EXPECT_NE(materials.find(key), std::string::npos) << key << " in " << json;
  // A key joins the thickness in millimetres and the colour. The unticked oak back must not be
  // remembered, though auto-assignment had run on its row.
  EXPECT_EQ(materials.find("\"3:Oak\""), std::string::npos) << json;
  EXPECT_NE(bands.find("\"18:White\""), std::string::npos) << json;
  EXPECT_EQ(bands.find("\"18:white\""), std::string::npos) << json;
}

TEST_F(RavloImport, WithProjectsOneProjectFollowsEveryPanel) {
  HostWithEverything();
  // With projects in use the material page has Next instead of Finish, and the project's name is
  // asked for on a third page.
  fArdeno->UseProjects = true;
  const TArpResult result = Import([&](TPerson& aPerson) {
    ToAssignedMaterials(aPerson);
    aPerson.Press(L"Next >");
    aPerson.Press(L"Finish");  // no name yet
    const TMessage message = aPerson.TakeMessage();
    EXPECT_EQ(message.Text, L"Enter a name for the project.");
    EXPECT_EQ(message.Title, kMessageTitle);
    // Nothing is clicked before typing, so the name arrives only if its field has the focus once
    // the message is closed.
    aPerson.Driver().Type(L"Kitchen");
    aPerson.Driver().Settle();
    aPerson.PressLast(L"Finish");
  });
  EXPECT_EQ(result, aprOK);
  const auto& calls = fRecord.Calls();
  // Searching backwards finds the last AddFormat call. The base of that reverse iterator is the
  // position just after it, so finding the project's call from there on shows that it came after
  // every panel.
  const auto lastFormat = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& aCall) {
    return aCall.starts_with("Formats.AddFormat");
  });
  const auto projects = fRecord.Matching("Projects.AddProject");
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(std::find(lastFormat.base(), calls.end(), projects[0]) != calls.end(), true);
  EXPECT_EQ(fProjects->Items.size(), 1u);
  EXPECT_EQ(static_cast<TTestProject*>(fProjects->Items[0].Get())->ProjectName, L"Kitchen");
}

// The host has one material and no bands, which lets one run of the wizard meet four checks in
// turn. Each message is taken before the next step, so its index in messages is the order of the
// checks.
TEST_F(RavloImport, PageChecksTellWhatIsMissingAndKeepThePage) {
  fArdeno->AddMaterial(L"White", 1800);
  std::vector<TMessage> messages;
  bool comboOpened = false;
  const TArpResult result = Import([&](TPerson& aPerson) {
    aPerson.TickAll(aPerson.List(), false);
    aPerson.Press(L"Next >");
    messages.push_back(aPerson.TakeMessage());
    aPerson.TickAll(aPerson.List(), true);
    aPerson.Press(L"Next >");
    HWND materials = aPerson.List();
    aPerson.Press(L"Assign automatically");  // White 18 only
    aPerson.TickAll(materials, true);
    // Grey and Oak have no material and White has no band at this point, yet the message is about
    // the material.
    aPerson.Press(L"Finish");
    messages.push_back(aPerson.TakeMessage());
    // The failed row is selected and its material combo's list opens.
    comboOpened = aPerson.OtherWindows() > 0;
    // Closes the list that the failed check opened; otherwise the next clicks and keys would meet
    // an open list instead of the page.
    aPerson.Driver().PressKey(VK_ESCAPE);
    aPerson.TickAll(materials, false);
    TickListRow(materials, aPerson.RowOf(materials, 1, L"White"), true);
    aPerson.Driver().Settle();
    aPerson.Press(L"Finish");
    messages.push_back(aPerson.TakeMessage());  // White has bands and no band
    aPerson.Driver().PressKey(VK_ESCAPE);
    aPerson.TickAll(materials, false);
    aPerson.Press(L"Finish");
    messages.push_back(aPerson.TakeMessage());
    aPerson.PressLast(L"Cancel");
  });
  EXPECT_EQ(result, aprCancel);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].Text, L"Tick at least one panel group.");
  EXPECT_EQ(messages[1].Text, L"No material has been chosen for a ticked material group.");
  EXPECT_EQ(messages[2].Text, L"No edge band has been chosen for a ticked material group.");
  EXPECT_EQ(messages[3].Text, L"Tick at least one material group.");
  for (const auto& message : messages) EXPECT_EQ(message.Title, kMessageTitle);
  EXPECT_TRUE(comboOpened);
  EXPECT_TRUE(fRecord.Matching("Formats.").empty());
}

// The host's items are chosen to cover equal captions, another thickness and two candidates for
// one key. Cells and rectangles are copied while the wizard is open, since its windows no longer
// exist when they are compared.
TEST_F(RavloImport, CombosOfferTheHostsItemsOfTheRowsThicknessAndStandOverItsCells) {
  fArdeno->AddMaterial(L"Grey", 1900);
  fArdeno->AddMaterial(L"Grey", 1900);  // the same caption: offered once
  fArdeno->AddMaterial(L"Oak", 1800);   // another thickness: not offered for 19 mm
  fArdeno->AddMaterial(L"White", 1800);
  fArdeno->AddMaterial(L"White", 1800);  // two candidates: auto-assign takes none
  std::wstring greyText, afterNew, whiteAfterAuto;
  RECT cell{}, combo{};
  bool oakHasNoMaterial = false;
  Import([&](TPerson& aPerson) {
    aPerson.Press(L"Next >");
    HWND materials = aPerson.List();
    aPerson.Press(L"Assign automatically");
    whiteAfterAuto = ListText(materials, aPerson.RowOf(materials, 1, L"White"), kMaterial);
    const int grey = aPerson.RowOf(materials, 1, L"Grey");
    // Combos stand over the selected row only, so selecting and settling come before looking for
    // one.
    SelectListRow(materials, grey);
    aPerson.Driver().Settle();
    HWND comboWindow = aPerson.ComboOver(materials, grey, kMaterial);
    ASSERT_NE(comboWindow, nullptr);
    cell = ListCellRect(materials, grey, kMaterial);
    combo = RectIn(comboWindow, materials);
    // Entries: "Grey (19 mm)" once, then the new-material entry.
    aPerson.Choose(comboWindow, 1);
    greyText = ListText(materials, grey, kMaterial);
    // The new board gets the same name and thickness, so the cell reads the same before and after.
    // Only the recorded NewMaterial call shows that the entry was taken.
    aPerson.Choose(comboWindow, 2);  // the new-material entry: the host makes one
    afterNew = ListText(materials, grey, kMaterial);
    const int oak = aPerson.RowOf(materials, 1, L"Oak");
    SelectListRow(materials, oak);
    aPerson.Driver().Settle();
    aPerson.Choose(aPerson.ComboOver(materials, oak, kMaterial), 1);  // only the new-material entry
    // The host's Oak is 18 mm and this row needs 3 mm, recorded as 300. Had the wrong board been
    // offered, one Down would have chosen it and no such call would exist.
    oakHasNoMaterial = fRecord.Matching("Ardeno.NewMaterial(\"Oak\",2,0,300)").size() == 1;
    aPerson.PressLast(L"Cancel");
  });
  EXPECT_EQ(whiteAfterAuto, L"");
  EXPECT_EQ(greyText, L"Grey (19 mm)");
  EXPECT_EQ(fRecord.Matching("Ardeno.NewMaterial(\"Grey\",2,0,1900)").size(), 1u);
  EXPECT_EQ(afterNew, L"Grey (19 mm)");
  EXPECT_TRUE(oakHasNoMaterial);
  EXPECT_EQ(combo.left, cell.left);
  EXPECT_EQ(combo.right, cell.right);
  // The combo is one pixel taller than its cell at the top and at the bottom, while its sides fit
  // exactly.
  EXPECT_EQ(combo.top, cell.top - 1);
  EXPECT_EQ(combo.bottom, cell.bottom + 1);
}

// A person clicks one combo after the other, row after row, and takes the first entry from
// each list; every click must open the list, and a click on an open list closes it.
TEST_F(RavloImport, EveryClickOnAComboOpensItsListAndAClickOnAnOpenListClosesIt) {
  HostWithEverything();
  // Failures are collected by place and compared with empty lists at the end, so one run names
  // every combo that misbehaved instead of stopping at the first.
  std::vector<std::string> notOpened, notClosed, notTaken;
  Import([&](TPerson& aPerson) {
    aPerson.Press(L"Next >");
    HWND materials = aPerson.List();
    // The first round opens each list and takes an entry. The second finds the cells filled, opens
    // each list again and closes it with another click.
    for (int round = 0; round < 2; ++round) {
      for (int row = 0; row < ListRowCount(materials); ++row) {
        SelectListRow(materials, row);
        aPerson.Driver().Settle();
        for (int column : {kMaterial, kBand}) {
          HWND combo = aPerson.ComboOver(materials, row, column);
          if (combo == nullptr || !IsWindowVisible(combo)) continue;  // a row without bands
          const std::string where =
              "round " + std::to_string(round) + ", row " + std::to_string(row) + ", column " + std::to_string(column);
          aPerson.Driver().Click(combo);
          aPerson.Driver().Settle();
          if (aPerson.OtherWindows() == 0) {
            // The row's remaining steps are skipped, as keys meant for a list would reach another
            // window.
            notOpened.push_back(where);
            continue;
          }
          if (round == 1) {
            aPerson.Driver().Click(combo);
            aPerson.Driver().Settle();
            if (aPerson.OtherWindows() != 0) notClosed.push_back(where);
            continue;
          }
          // The second argument holds Ctrl down, as in the Ctrl+Tab test. Ctrl+Home goes to the
          // first entry whatever the current one is.
          aPerson.Driver().PressKey(VK_HOME, true);
          aPerson.Driver().PressKey(VK_RETURN);
          aPerson.Driver().Settle();
          if (aPerson.OtherWindows() != 0 || ListText(materials, row, column).empty()) notTaken.push_back(where);
        }
      }
    }
    aPerson.PressLast(L"Cancel");
  });
  EXPECT_EQ(notOpened, std::vector<std::string>{});
  EXPECT_EQ(notClosed, std::vector<std::string>{});
  EXPECT_EQ(notTaken, std::vector<std::string>{});
}

// Three imports of one workbook: the first finds nothing remembered, the second finds the choices
// in the running plug-in, the third finds them in a new plug-in that loaded the saved
// configuration.
TEST_F(RavloImport, ChoicesAreFoundAgainByTheNextImportAndAfterTheConfigurationWasSavedAndLoaded) {
  HostWithEverything();
  fArdeno->AddMaterial(L"Birch", 1600);
  fArdeno->AddMaterial(L"Oak", 1900);
  fArdeno->AddBand(L"Oak", 2200, 2500);
  const std::string workbook = RAVLO_FIXTURES_DIR "/cutting-lists/layout-a.xlsx";
  auto importAll = [&](std::vector<std::wstring>& aMaterials) {
    return Import([&](TPerson& aPerson) {
      aPerson.Press(L"Next >");
      HWND materials = aPerson.List();
      // Read before auto-assignment, so the column shows what the plug-in remembered and not what
      // it can match by name.
      aMaterials = aPerson.Column(materials, kMaterial);
      aPerson.Press(L"Assign automatically");
      aPerson.TickAll(materials, true);
      aPerson.PressLast(L"Finish");
    }, workbook);
  };
  std::vector<std::wstring> first, second, third;
  // The shelf has no colour: its material is chosen by hand below, the others by auto-assignment.
  ASSERT_EQ(Import([&](TPerson& aPerson) {
              aPerson.Press(L"Next >");
              HWND materials = aPerson.List();
              first = aPerson.Column(materials, kMaterial);
              aPerson.Press(L"Assign automatically");
              // Auto-assignment has no colour to go by for this row. That makes its material the
              // proof that a choice made by hand is remembered too.
              const int shelf = aPerson.RowOf(materials, 1, L"");
              SelectListRow(materials, shelf);
              aPerson.Driver().Settle();
              aPerson.Choose(aPerson.ComboOver(materials, shelf, kMaterial), 1);
              aPerson.TickAll(materials, true);
              aPerson.PressLast(L"Finish");
            }, workbook),
            aprOK);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](const std::wstring& aText) { return aText.empty(); }));
  ASSERT_EQ(importAll(second), aprOK);
  EXPECT_TRUE(std::none_of(second.begin(), second.end(), [](const std::wstring& aText) { return aText.empty(); }));

  EXPECT_EQ(Call(&IArPlugin::SaveConfig, kConfigKey), aprOK);
  TArpResult finalized = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&finalized), S_OK);
  // The old plug-in is finalized and released before a new one is made, so its memory cannot
  // supply the choices; only the saved key can. The host objects stay the same, so what was saved
  // still refers to existing items.
  fPlugin.Reset();
  Initialize();
  TWideString version(u"1");
  TWideString key(FromWide(kConfigKey, wcslen(kConfigKey)));
  TArpResult loaded = aprFailed;
  EXPECT_EQ(fPlugin->LoadConfig(key.Get(), version.Get(), &loaded), S_OK);
  EXPECT_EQ(loaded, aprOK);
  ASSERT_EQ(importAll(third), aprOK);
  // Only the set of materials is compared, so a different row order does not fail the test.
  std::sort(second.begin(), second.end());
  std::sort(third.begin(), third.end());
  EXPECT_EQ(third, second);
}

TEST_F(RavloImport, CombosHideWhenTheirRowScrollsOutOfView) {
  // Each flag starts as the opposite of what is expected, so a script that ends early fails the
  // test.
  bool shownAtFirst = false, shownAfterScrolling = true, shownBack = false;
  Import(
      [&](TPerson& aPerson) {
        aPerson.Press(L"Next >");
        HWND materials = aPerson.List();
        SelectListRow(materials, 0);
        aPerson.Driver().Settle();
        HWND combo = aPerson.ComboOver(materials, 0, kMaterial);
        shownAtFirst = combo != nullptr && IsWindowVisible(combo);
        // SendMessage returns only after the list has handled the scroll. Four pages carry the
        // first row out of view, and four pages back bring it in again; the workbook with many
        // keys supplies the rows for that.
        for (int i = 0; i < 4; ++i) SendMessageW(materials, WM_VSCROLL, SB_PAGEDOWN, 0);
        aPerson.Driver().Settle();
        // Asks the handle found earlier, since the same combo is expected to hide and return.
        shownAfterScrolling = combo != nullptr && IsWindowVisible(combo);
        for (int i = 0; i < 4; ++i) SendMessageW(materials, WM_VSCROLL, SB_PAGEUP, 0);
        aPerson.Driver().Settle();
        shownBack = combo != nullptr && IsWindowVisible(combo);
        aPerson.PressLast(L"Cancel");
      },
      RAVLO_FIXTURES_DIR "/cutting-lists/many-keys.xlsx");
  EXPECT_TRUE(shownAtFirst);
  EXPECT_FALSE(shownAfterScrolling);
  EXPECT_TRUE(shownBack);
}

TEST_F(RavloImport, CtrlTabDoesNotLeaveAPageWithoutItsChecks) {
  HostWithEverything();
  std::vector<std::wstring> shown;
  Import([&](TPerson& aPerson) {
    HWND groups = aPerson.List();
    aPerson.TickAll(groups, false);
    // Gives the list the focus, so that Ctrl+Tab is pressed inside the page.
    aPerson.Driver().Click(groups);
    aPerson.Driver().PressKey(VK_TAB, true);
    aPerson.Driver().Settle();
    shown.push_back(ListText(aPerson.List(), 0, 0));
    aPerson.PressLast(L"Cancel");
  });
  // "K1" is a group's name. The material page would show a thickness such as "18 mm" in its first
  // cell, so this text tells the two pages apart.
  EXPECT_EQ(shown, std::vector<std::wstring>{L"K1"});
  EXPECT_TRUE(fRecord.Matching("Formats.").empty());
}

TEST_F(RavloImport, AFailingHostCallIsShownAndTheWizardStaysOpen) {
  HostWithEverything();
  // Set before the import, so the request for a new material fails when the combo's last entry
  // asks for it.
  fRecord.FailOn("Ardeno.NewMaterial");
  TMessage message;
  bool wizardStill = false;
  EXPECT_EQ(Import([&](TPerson& aPerson) {
              aPerson.Press(L"Next >");
              HWND materials = aPerson.List();
              const int grey = aPerson.RowOf(materials, 1, L"Grey");
              SelectListRow(materials, grey);
              aPerson.Driver().Settle();
              HWND combo = aPerson.ComboOver(materials, grey, kMaterial);
              ASSERT_NE(combo, nullptr);
              aPerson.Choose(combo, 2);  // past the host's one grey board: the new-material entry
              message = aPerson.TakeMessage();
              // The same list handle means that the wizard is open and still on the same page, not
              // rebuilt. The Cancel that follows shows that it still reacts.
              wizardStill = aPerson.List() == materials;
              aPerson.PressLast(L"Cancel");
            }),
            aprCancel);
  EXPECT_EQ(message.Title, kMessageTitle);
  EXPECT_NE(message.Text.find(L"HRESULT"), std::wstring::npos);
  EXPECT_TRUE(wizardStill);
}

}  // namespace
