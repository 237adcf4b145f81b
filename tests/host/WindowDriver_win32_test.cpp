// The window driver works real windows of the test's thread from a second thread: its
// clicks, keys and list-view messages arrive in order and are handled when Settle
// returns, a person who gives up closes the modal windows, and pictures show what the
// window shows.
#include <gtest/gtest.h>

#include "WindowDriver.h"

#include <commctrl.h>
#include <wincodec.h>

namespace {

// A window with a button that counts clicks, an edit, a list view with check boxes and
// a button that ends the modal loop; the background is pure red.
class TDrivenWindow {
 public:
  // Creates each window on the calling thread, which then owns them, so RunModal and the
  // destructor have to run on that same thread.
  TDrivenWindow() {
    // Registration runs once per process, however many hosts the tests make. Registering the same
    // name again would fail and give a zero atom, with which no window could be created.
    static const ATOM windowClass = [] {
      WNDCLASSW c{};
      c.lpfnWndProc = Proc;
      c.hInstance = GetModuleHandleW(nullptr);
      c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      c.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
      c.lpszClassName = L"WindowDriverTestWindow";
      return RegisterClassW(&c);
    }();
    // The last argument hands this object to Proc, which picks it up in WM_NCCREATE. The 420 by
    // 320 size counts the frame as well, and the picture test expects exactly that.
    Window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"Driven", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40,
                             420, 320, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    Counter = Child(L"BUTTON", L"Count", BS_PUSHBUTTON, 300, 20, 90, 28);
    Closer = Child(L"BUTTON", L"Close", BS_PUSHBUTTON, 300, 60, 90, 28);
    Edit = Child(L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER, 20, 20, 200, 24);
    List = Child(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER, 20, 60, 260, 150);
    // A zero mask makes the list view apply each style named in the last argument.
    SendMessageW(List, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    // Two columns of 110 pixels put the second one at 110 to 220, the edges the cell test expects.
    for (int column = 0; column < 2; ++column) {
      LVCOLUMNW c{};
      c.mask = LVCF_TEXT | LVCF_WIDTH;
      c.cx = 110;
      c.pszText = const_cast<wchar_t*>(column == 0 ? L"Symbol" : L"Name");
      SendMessageW(List, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&c));
    }
    const wchar_t* rows[][2] = {{L"A1", L"Base"}, {L"B1", L"Wall"}, {L"C1", L"Tall \u00fcber"}};
    for (int row = 0; row < 3; ++row) {
      // A fresh item per row resets iSubItem to 0. An insertion accepts only column 0, so the
      // second column's text follows as a separate message that names the row in its WPARAM.
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.pszText = const_cast<wchar_t*>(rows[row][0]);
      SendMessageW(List, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      item.iSubItem = 1;
      item.pszText = const_cast<wchar_t*>(rows[row][1]);
      SendMessageW(List, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    }
  }
  // Destroying the parent destroys its children too. The members are still alive in this body, so
  // Proc can use the stored pointer for messages sent during destruction.
  ~TDrivenWindow() { DestroyWindow(Window); }

  // The host's modal call: handles messages until Close is clicked.
  void RunModal() {
    MSG message;
    // Closed is tested before the next GetMessageW, so the loop ends right after the click on
    // Close is dispatched instead of blocking for another message. Comparing with 0 also ends it
    // on WM_QUIT (0) and on an error (-1).
    while (!Closed && GetMessageW(&message, nullptr, 0, 0) > 0) {
      // Turns key messages into the WM_CHAR that the edit acts on. Without it neither typed text
      // nor Backspace would change the edit.
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  HWND Window, Counter, Closer, Edit, List;
  // Proc changes this and the two fields below on the host's thread, while the person reads Clicks
  // from the second thread, after a Settle.
  int Clicks = 0;
  // Stays -1 until some row gains the selection.
  int SelectedRow = -1;
  bool Closed = false;

 private:
  // Needs Window to be set already. The children get no identifier, so Proc tells them apart by
  // their handles.
  HWND Child(const wchar_t* aClass, const wchar_t* aText, DWORD aStyle, int aX, int aY, int aWidth, int aHeight) {
    return CreateWindowExW(0, aClass, aText, WS_CHILD | WS_VISIBLE | aStyle, aX, aY, aWidth, aHeight, Window, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  static LRESULT CALLBACK Proc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
    // Stores the object and then falls through to DefWindowProcW, whose true answer lets the
    // creation continue. Messages that come before this one find a null pointer, which is harmless
    // as long as only the command and notify branches use it.
    if (aMessage == WM_NCCREATE)
      SetWindowLongPtrW(aWindow, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(aLParam)->lpCreateParams));
    auto* self = reinterpret_cast<TDrivenWindow*>(GetWindowLongPtrW(aWindow, GWLP_USERDATA));
    // A button sends this to its parent while the mouse message is being dispatched, so the count
    // has changed by the time DispatchMessageW returns. Notices from the edit carry other codes
    // and go to the default handling.
    if (aMessage == WM_COMMAND && HIWORD(aWParam) == BN_CLICKED) {
      if (reinterpret_cast<HWND>(aLParam) == self->Counter) ++self->Clicks;
      if (reinterpret_cast<HWND>(aLParam) == self->Closer) self->Closed = true;
      return 0;
    }
    if (aMessage == WM_NOTIFY && reinterpret_cast<NMHDR*>(aLParam)->code == LVN_ITEMCHANGED) {
      const auto& change = *reinterpret_cast<NMLISTVIEW*>(aLParam);
      // Ticks and text changes raise the same notice, so only a step from unselected to selected
      // counts. Ticking row 1 alters just its check-box bits and leaves SelectedRow as it was;
      // selecting row 2 then sets it to 2.
      if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED)) self->SelectedRow = change.iItem;
      return 0;
    }
    return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
  }
};

TEST(WindowDriver, InputAndListMessagesAreHandledInOrderBySettle) {
  TDrivenWindow host;
  TWindowDriver driver;
  // The person only fills these locals. They are compared after RunWithPerson has returned, and
  // the starting values differ from the expected ones, so a skipped step shows up.
  int clicksAfterOne = -1, clicksAfterTwo = -1, selectedRow = -1;
  std::wstring typed, afterBackspace, cell, found;
  bool ticked[3] = {};
  std::vector<bool> textFields;
  driver.RunWithPerson([&] { host.RunModal(); },
                       [&](TWindowDriver& aDriver) {
                         found = WindowText(FindWindowByText(host.Window, L"Button", L"Count"));
                         aDriver.Click(host.Counter);
                         aDriver.Settle();
                         clicksAfterOne = host.Clicks;
                         // The second click at the same place must not become a double click.
                         aDriver.Click(host.Counter);
                         aDriver.Settle();
                         clicksAfterTwo = host.Clicks;
                         // The click gives the edit the focus; Type sends its characters to
                         // whatever window has it.
                         aDriver.Click(host.Edit);
                         aDriver.Type(L"K\u00fcche 1");
                         aDriver.Settle();
                         typed = WindowText(host.Edit);
                         aDriver.PressKey(VK_BACK);
                         aDriver.Settle();
                         afterBackspace = WindowText(host.Edit);
                         TickListRow(host.List, 1, true);
                         // Read back without a Settle: the tick is expected to be in place once
                         // TickListRow returns, and on row 1 alone.
                         for (int row = 0; row < 3; ++row) ticked[row] = ListRowTicked(host.List, row);
                         SelectListRow(host.List, 2);
                         // Also read without a Settle, so the host must have handled the selection
                         // notice before SelectListRow returns.
                         selectedRow = host.SelectedRow;
                         cell = ListText(host.List, 2, 1);
                         textFields = {AcceptsText(host.Edit), AcceptsText(host.Counter), AcceptsText(host.List)};
                         aDriver.Click(host.Closer);
                         // Closing the host is the expected end here. WaitFor would raise once the
                         // modal call had returned, whereas this wait finishes normally.
                         aDriver.WaitUntilReturned("the end of the modal loop", [] {});
                       });
  EXPECT_EQ(found, L"Count");
  EXPECT_EQ(clicksAfterOne, 1);
  EXPECT_EQ(clicksAfterTwo, 2);
  EXPECT_EQ(typed, L"K\u00fcche 1");
  EXPECT_EQ(afterBackspace, L"K\u00fcche ");
  EXPECT_FALSE(ticked[0]);
  EXPECT_TRUE(ticked[1]);
  EXPECT_FALSE(ticked[2]);
  EXPECT_EQ(selectedRow, 2);
  EXPECT_EQ(cell, L"Tall \u00fcber");
  EXPECT_EQ(textFields, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(host.Closed);
}

// A list view under a class of its own, as the plug-in's window layer registers it.
HWND NewListViewOfClass(HWND aParent, const wchar_t* aName) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Copies the list view's own window procedure, styles and extra bytes. With just the name and
  // module replaced below, windows of the new class behave as real list views.
  GetClassInfoExW(nullptr, WC_LISTVIEWW, &windowClass);
  windowClass.lpszClassName = aName;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  RegisterClassExW(&windowClass);
  return CreateWindowExW(0, aName, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 220, 100, 50, aParent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(WindowDriver, ClassesAreFoundUnderTheWindowLayersNamesAndIgnoringCase) {
  TDrivenWindow host;
  HWND layered = NewListViewOfClass(host.Window, L"Ravlo10000000.SysListView32.8");
  HWND other = NewListViewOfClass(host.Window, L"MySysListView32Copy");
  // The layered name matches because the Windows class stands between dots. The other name merely
  // contains it, so it is left out. The list is in z-order, with the older child first.
  EXPECT_EQ(FindWindows(host.Window, L"SysListView32"), (std::vector<HWND>{host.List, layered}));
  EXPECT_TRUE(IsOfClass(other, L"MySysListView32Copy"));
  EXPECT_EQ(FindWindows(host.Window, L"edit"), (std::vector<HWND>{host.Edit}));
  EXPECT_EQ(FindWindowByText(host.Window, L"BUTTON", L"Close"), host.Closer);
  EXPECT_EQ(FindWindowByText(host.Window, L"", L"Count"), host.Counter);
  // Class and text must match on the same window: "Count" exists, but on a button.
  EXPECT_EQ(FindWindowByText(host.Window, L"Edit", L"Count"), nullptr);
}

TEST(WindowDriver, CellRectanglesFollowTheColumns) {
  TDrivenWindow host;
  const RECT first = ListCellRect(host.List, 1, 0), second = ListCellRect(host.List, 1, 1);
  EXPECT_EQ(second.left, 110);
  EXPECT_EQ(second.right, 220);
  EXPECT_EQ(first.top, second.top);
  EXPECT_GT(second.bottom, second.top);
  // The list has three rows, so row 7 has no cell and the call must raise.
  EXPECT_THROW(ListCellRect(host.List, 7, 1), EWindowDriver);
}

TEST(WindowDriver, APersonWhoGivesUpClosesTheModalWindowAndIsHeard) {
  TDrivenWindow host;
  TWindowDriver driver;
  int answer = 0;
  std::optional<TMessageBoxView> seen;
  try {
    // MessageBoxW runs its own message loop. The box has a Cancel button, so WM_CLOSE ends it with
    // IDCANCEL, which is stored before the person's failure is raised.
    driver.RunWithPerson([&] { answer = MessageBoxW(host.Window, L"Stuck?", L"Test", MB_OKCANCEL | MB_ICONERROR); },
                         [&](TWindowDriver& aDriver) {
                           // Waiting first makes sure that the box is up when the person fails;
                           // the condition also keeps what it saw for the checks below.
                           aDriver.WaitFor("the message box",
                                           [&] { return (seen = aDriver.ShownMessageBox()).has_value(); });
                           throw EWindowDriver("gave up");
                         });
    ADD_FAILURE() << "the person's failure was not raised";
  } catch (const EWindowDriver& e) {
    EXPECT_STREQ(e.what(), "gave up");
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Title, L"Test");
  EXPECT_EQ(seen->Text, L"Stuck?");
  EXPECT_EQ(answer, IDCANCEL);
  // "#32770" is the system's class for dialogs, so an empty result means that no message box of
  // this process is left showing.
  EXPECT_TRUE(FindWindows(nullptr, L"#32770").empty());
}

TEST(WindowDriver, AWaitEndsWhenTheModalCallReturns) {
  TDrivenWindow host;
  TWindowDriver driver;
  try {
    // The modal call returns at once and the condition never holds, so the wait can end only by
    // raising. The text checked below is that of a returned call, not of the 30-second limit.
    driver.RunWithPerson([] {}, [](TWindowDriver& aDriver) { aDriver.WaitFor("nothing", [] { return false; }); });
    ADD_FAILURE() << "the wait went on after the call returned";
  } catch (const EWindowDriver& e) {
    EXPECT_STREQ(e.what(), "the host's call returned while its windows were being driven");
  }
}

// The colour of one pixel of a PNG file, as 0xRRGGBB, and the picture's size.
struct TPicture {
  UINT Width = 0, Height = 0;
  uint32_t Pixel = 0;
};

// COM must be initialised on the calling thread. The steps stop at the first failure and leave the
// remaining fields at zero, which the caller's comparisons then report.
TPicture ReadPicture(const std::wstring& aFileName, UINT aX, UINT aY) {
  TPicture picture;
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(aFileName.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&picture.Width, &picture.Height)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom))) {
    const WICRect one{static_cast<INT>(aX), static_cast<INT>(aY), 1, 1};
    uint32_t bgr = 0;
    // The bytes lie as blue, green, red, unused. Pure red is 00 00 FF xx, read on a little-endian
    // machine as 0xxxFF0000, and the mask drops the unused byte to give 0xFF0000.
    if (SUCCEEDED(converter->CopyPixels(&one, 4, 4, reinterpret_cast<BYTE*>(&bgr)))) picture.Pixel = bgr & 0xFFFFFF;
  }
  // Pointers that were never reached are still null and are skipped; the others are released in
  // reverse order of creation.
  for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
    if (object) object->Release();
  return picture;
}

TEST(WindowDriver, PictureShowsTheWindowFrameIncluded) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TDrivenWindow host;
  // No message loop runs in this test, so the pending paint is sent straight to the window before
  // the picture is taken.
  UpdateWindow(host.Window);
  const std::wstring file = L"window-driver-test.png";
  SaveWindowPicture(host.Window, file);
  // A point of the client area that no control covers: the red background.
  POINT inside{10, 250};
  // The picture starts at the frame's corner, not the client area's, so the point goes through
  // screen coordinates. If the client area began 8 right of and 31 below that corner, (10, 250)
  // would become pixel (18, 281).
  ClientToScreen(host.Window, &inside);
  RECT frame{};
  GetWindowRect(host.Window, &frame);
  const TPicture picture = ReadPicture(file, inside.x - frame.left, inside.y - frame.top);
  EXPECT_EQ(picture.Width, 420u);
  EXPECT_EQ(picture.Height, 320u);
  EXPECT_EQ(picture.Pixel, 0xFF0000u);
  DeleteFileW(file.c_str());
  EXPECT_THROW(SaveWindowPicture(host.Window, L"no-such-folder\\picture.png"), EWindowDriver);
  CoUninitialize();
}

}  // namespace
