#include "WindowDriver.h"

#include <commctrl.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The key that marks the end of the input sent so far: nobody presses F24, and the
// hook takes it out before any window sees it.
constexpr WORD kMarkerKey = VK_F24;
constexpr UINT kBarrierMessage = WM_APP + 0x2F;
constexpr DWORD kPatienceMs = 30000;
constexpr UINT kAnswerTimeoutMs = 10000;

TWindowDriver* gDriver = nullptr;

// A message to a window of another thread, answered within kAnswerTimeoutMs.
LRESULT Ask(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(aWindow, aMessage, aWParam, aLParam, SMTO_NORMAL, kAnswerTimeoutMs, &result))
    throw EWindowDriver("a window did not answer message " + std::to_string(aMessage));
  return static_cast<LRESULT>(result);
}

std::string HexOf(HRESULT aResult) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(aResult));
  return text;
}

std::string Utf8Of(const std::wstring& aText) {
  return StringToUtf8(FromWide(aText.c_str(), aText.size()));
}

BOOL CALLBACK PaintNow(HWND aTop, LPARAM) {
  RedrawWindow(aTop, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return TRUE;
}

BOOL CALLBACK AddIfVisible(HWND aTop, LPARAM aList) {
  if (IsWindowVisible(aTop)) reinterpret_cast<std::vector<HWND>*>(aList)->push_back(aTop);
  return TRUE;
}

struct TSearch {
  const std::wstring& Class;
  bool VisibleOnly;
  std::vector<HWND> Found;
};

BOOL CALLBACK AddIfFound(HWND aWindow, LPARAM aSearch) {
  auto& search = *reinterpret_cast<TSearch*>(aSearch);
  DWORD process = 0;
  GetWindowThreadProcessId(aWindow, &process);
  if (process == GetCurrentProcessId() && (!search.VisibleOnly || IsWindowVisible(aWindow)) &&
      (search.Class.empty() || IsOfClass(aWindow, search.Class)))
    search.Found.push_back(aWindow);
  return TRUE;
}

}  // namespace

// ---- the driver

TWindowDriver::TWindowDriver()
    : fHostThreadId(GetCurrentThreadId()), fSettled(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  if (gDriver != nullptr) throw EWindowDriver("only one window driver at a time");
  static const ATOM barrierClass = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BarrierProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RavloWindowDriverBarrier";
    return RegisterClassW(&windowClass);
  }();
  fBarrierWindow = CreateWindowExW(0, MAKEINTATOM(barrierClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  fHook = SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, nullptr, fHostThreadId);
  if (fBarrierWindow == nullptr || fHook == nullptr || fSettled == nullptr) {
    if (fHook) UnhookWindowsHookEx(fHook);
    if (fBarrierWindow) DestroyWindow(fBarrierWindow);
    if (fSettled) CloseHandle(fSettled);
    throw EWindowDriver("cannot watch the host's thread");
  }
  gDriver = this;
}

TWindowDriver::~TWindowDriver() {
  gDriver = nullptr;
  UnhookWindowsHookEx(fHook);
  DestroyWindow(fBarrierWindow);
  CloseHandle(fSettled);
}

LRESULT CALLBACK TWindowDriver::GetMessageHook(int aCode, WPARAM aWParam, LPARAM aLParam) {
  if (aCode == HC_ACTION && aWParam == PM_REMOVE && gDriver != nullptr) {
    MSG& message = *reinterpret_cast<MSG*>(aLParam);
    if ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) && message.wParam == kMarkerKey) {
      // Every input before the marker has been handled: the thread only takes the next
      // message once the last one's handling returned.
      if (message.message == WM_KEYUP) PostMessageW(gDriver->fBarrierWindow, kBarrierMessage, 0, 0);
      message.message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, aCode, aWParam, aLParam);
}

LRESULT CALLBACK TWindowDriver::BarrierProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam) {
  if (aMessage != kBarrierMessage || gDriver == nullptr) return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
  EnumThreadWindows(GetCurrentThreadId(), PaintNow, 0);
  SetEvent(gDriver->fSettled);
  return 0;
}

std::vector<HWND> TWindowDriver::HostWindows() const {
  std::vector<HWND> windows;
  EnumThreadWindows(fHostThreadId, AddIfVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::optional<TMessageBoxView> TWindowDriver::ShownMessageBox() const {
  for (HWND window : HostWindows()) {
    if (!IsOfClass(window, L"#32770")) continue;
    // The text is the dialog's longest label; the others are empty or hold the icon.
    TMessageBoxView view{window, WindowText(window), {}};
    for (HWND label : FindWindows(window, L"Static")) {
      std::wstring text = WindowText(label);
      if (text.size() > view.Text.size()) view.Text = std::move(text);
    }
    return view;
  }
  return std::nullopt;
}

void TWindowDriver::Settle() {
  ResetEvent(fSettled);
  // Input can only be on its way to a window that shows; without one, a posted
  // message passes everything before it just as well.
  if (HostWindows().empty()) {
    PostMessageW(fBarrierWindow, kBarrierMessage, 0, 0);
  } else {
    INPUT marker[2] = {};
    for (auto& input : marker) {
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = kMarkerKey;
    }
    marker[1].ki.dwFlags = KEYEVENTF_KEYUP;
    Send({marker[0], marker[1]});
  }
  for (DWORD waited = 0; WaitForSingleObject(fSettled, 100) != WAIT_OBJECT_0; waited += 100) {
    if (fModalReturned) throw EWindowDriver("the host's call returned while its windows were being driven");
    if (waited >= kPatienceMs) throw EWindowDriver("the host's thread did not handle the input");
  }
}

void TWindowDriver::WaitFor(const std::string& aWhat, const std::function<bool()>& aDone) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    Settle();
    if (aDone()) return;
    if (GetTickCount64() - start > kPatienceMs) throw EWindowDriver(aWhat + " did not happen");
    Sleep(50);
  }
}

void TWindowDriver::WaitUntilReturned(const std::string& aWhat, const std::function<void()>& aCheck) {
  for (DWORD waited = 0; !fModalReturned; waited += 100) {
    aCheck();
    if (waited >= kPatienceMs) throw EWindowDriver(aWhat + " did not happen");
    Sleep(100);
  }
}

void TWindowDriver::RunWithPerson(const std::function<void()>& aModalCall,
                                  const std::function<void(TWindowDriver&)>& aPerson) {
  fModalReturned = false;
  std::exception_ptr failure;
  std::thread person([&] {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    try {
      aPerson(*this);
    } catch (...) {
      failure = std::current_exception();
    }
    // A person who gives up closes what is open, the last window first, until the
    // host's call returns.
    for (DWORD waited = 0; failure && !fModalReturned; waited += 200) {
      if (waited >= kPatienceMs) {
        std::fprintf(stderr, "the host's call does not return although its windows were closed\n");
        ExitProcess(3);
      }
      for (HWND window : HostWindows())
        if (IsWindowEnabled(window)) {
          PostMessageW(window, WM_CLOSE, 0, 0);
          break;
        }
      Sleep(200);
    }
    if (SUCCEEDED(com)) CoUninitialize();
  });
  try {
    aModalCall();
  } catch (...) {
    fModalReturned = true;
    person.join();
    throw;
  }
  fModalReturned = true;
  person.join();
  if (failure) std::rethrow_exception(failure);
}

void TWindowDriver::Send(std::vector<INPUT> aInputs) {
  if (SendInput(static_cast<UINT>(aInputs.size()), aInputs.data(), sizeof(INPUT)) != aInputs.size())
    throw EWindowDriver("the system took no input");
}

void TWindowDriver::Click(HWND aWindow) {
  RECT client{};
  GetClientRect(aWindow, &client);
  ClickAt(aWindow, {(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

void TWindowDriver::ClickAt(HWND aWindow, POINT aClientPoint) {
  POINT point = aClientPoint;
  if (!ClientToScreen(aWindow, &point)) throw EWindowDriver("no window to click");
  // Two clicks at one place in quick succession would be a double click.
  const DWORD since = GetTickCount() - fLastClickTime;
  if (std::abs(point.x - fLastClick.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(point.y - fLastClick.y) <= GetSystemMetrics(SM_CYDOUBLECLK) && since <= GetDoubleClickTime())
    Sleep(GetDoubleClickTime() - since + 50);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  const DWORD actions[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    inputs[i].type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65536 over the screen.
    inputs[i].mi.dx = static_cast<LONG>((point.x * 65536LL + width - 1) / width);
    inputs[i].mi.dy = static_cast<LONG>((point.y * 65536LL + height - 1) / height);
    inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | actions[i];
  }
  Send({inputs[0], inputs[1], inputs[2]});
  fLastClick = point;
  fLastClickTime = GetTickCount();
}

void TWindowDriver::PressKey(WORD aVirtualKey, bool aCtrl, bool aShift, bool aAlt) {
  std::vector<WORD> held;
  if (aCtrl) held.push_back(VK_CONTROL);
  if (aShift) held.push_back(VK_SHIFT);
  if (aAlt) held.push_back(VK_MENU);
  auto key = [](WORD aKey, bool aUp) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = aKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(aKey, MAPVK_VK_TO_VSC));
    const bool extended = aKey == VK_LEFT || aKey == VK_RIGHT || aKey == VK_UP || aKey == VK_DOWN ||
                          aKey == VK_HOME || aKey == VK_END || aKey == VK_PRIOR || aKey == VK_NEXT ||
                          aKey == VK_INSERT || aKey == VK_DELETE;
    input.ki.dwFlags = (aUp ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
  };
  std::vector<INPUT> inputs;
  for (WORD modifier : held) inputs.push_back(key(modifier, false));
  inputs.push_back(key(aVirtualKey, false));
  inputs.push_back(key(aVirtualKey, true));
  for (auto it = held.rbegin(); it != held.rend(); ++it) inputs.push_back(key(*it, true));
  Send(std::move(inputs));
}

void TWindowDriver::Type(const std::wstring& aText) {
  std::vector<INPUT> inputs;
  for (wchar_t c : aText)
    for (DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c;
      input.ki.dwFlags = KEYEVENTF_UNICODE | up;
      inputs.push_back(input);
    }
  if (!inputs.empty()) Send(std::move(inputs));
}

// ---- finding windows

std::vector<HWND> FindWindows(HWND aParent, const std::wstring& aClass, bool aVisibleOnly) {
  TSearch search{aClass, aVisibleOnly, {}};
  if (aParent == nullptr)
    EnumWindows(AddIfFound, reinterpret_cast<LPARAM>(&search));
  else
    EnumChildWindows(aParent, AddIfFound, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

HWND FindWindowByText(HWND aParent, const std::wstring& aClass, const std::wstring& aText) {
  for (HWND window : FindWindows(aParent, aClass))
    if (WindowText(window) == aText) return window;
  return nullptr;
}

std::wstring WindowClass(HWND aWindow) {
  wchar_t name[256] = {};
  GetClassNameW(aWindow, name, 256);
  return name;
}

bool IsOfClass(HWND aWindow, const std::wstring& aClass) {
  std::wstring name = WindowClass(aWindow), wanted = aClass;
  CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
  CharLowerBuffW(wanted.data(), static_cast<DWORD>(wanted.size()));
  return name == wanted || name.find(L"." + wanted + L".") != std::wstring::npos;
}

std::wstring WindowText(HWND aWindow) {
  const auto length = static_cast<size_t>(Ask(aWindow, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = static_cast<size_t>(Ask(aWindow, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(std::min(copied, length));
  return text;
}

bool AcceptsText(HWND aWindow) {
  const LRESULT code = Ask(aWindow, WM_GETDLGCODE, 0, 0);
  return (code & DLGC_HASSETSEL) && (code & DLGC_WANTCHARS);
}

RECT RectIn(HWND aWindow, HWND aParent) {
  RECT rect{};
  GetWindowRect(aWindow, &rect);
  MapWindowPoints(nullptr, aParent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// ---- list views

int ListRowCount(HWND aListView) { return static_cast<int>(Ask(aListView, LVM_GETITEMCOUNT, 0, 0)); }

std::wstring ListText(HWND aListView, int aRow, int aColumn) {
  for (size_t size = 256;; size *= 4) {
    std::wstring text(size, L'\0');
    LVITEMW item{};
    item.iSubItem = aColumn;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(size);
    const auto length = static_cast<size_t>(Ask(aListView, LVM_GETITEMTEXTW, aRow, reinterpret_cast<LPARAM>(&item)));
    if (length + 1 < size || size > 65536) {
      text.resize(std::min(length, size));
      return text;
    }
  }
}

bool ListRowTicked(HWND aListView, int aRow) {
  return (Ask(aListView, LVM_GETITEMSTATE, aRow, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) ==
         INDEXTOSTATEIMAGEMASK(2);
}

void TickListRow(HWND aListView, int aRow, bool aTicked) {
  LVITEMW item{};
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(aTicked ? 2 : 1);
  Ask(aListView, LVM_SETITEMSTATE, aRow, reinterpret_cast<LPARAM>(&item));
}

void SelectListRow(HWND aListView, int aRow) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  Ask(aListView, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  Ask(aListView, LVM_SETITEMSTATE, aRow, reinterpret_cast<LPARAM>(&item));
}

RECT ListCellRect(HWND aListView, int aRow, int aColumn) {
  RECT rect{};
  rect.top = aColumn;
  rect.left = aColumn == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  if (aRow < 0 || aRow >= ListRowCount(aListView) ||
      !Ask(aListView, LVM_GETSUBITEMRECT, aRow, reinterpret_cast<LPARAM>(&rect)))
    throw EWindowDriver("the list view has no cell " + std::to_string(aRow) + ", " + std::to_string(aColumn));
  return rect;
}

// ---- pictures

namespace {

template <typename T>
struct TComPtr {
  T* Ptr = nullptr;
  ~TComPtr() {
    if (Ptr) Ptr->Release();
  }
  T* operator->() const { return Ptr; }
  T** Out() { return &Ptr; }
};

void Check(HRESULT aResult, const std::wstring& aFileName, const char* aStep) {
  if (FAILED(aResult))
    throw EWindowDriver("cannot write " + Utf8Of(aFileName) + " (" + aStep + ": " + HexOf(aResult) + ")");
}

void SavePng(HBITMAP aBitmap, int aWidth, int aHeight, const std::wstring& aFileName) {
  TComPtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(factory.Out())),
        aFileName, "imaging component");
  TComPtr<IWICBitmap> source;
  Check(factory->CreateBitmapFromHBITMAP(aBitmap, nullptr, WICBitmapIgnoreAlpha, source.Out()), aFileName, "bitmap");
  TComPtr<IWICStream> stream;
  Check(factory->CreateStream(stream.Out()), aFileName, "stream");
  Check(stream->InitializeFromFilename(aFileName.c_str(), GENERIC_WRITE), aFileName, "file");
  TComPtr<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()), aFileName, "encoder");
  Check(encoder->Initialize(stream.Ptr, WICBitmapEncoderNoCache), aFileName, "encoder");
  TComPtr<IWICBitmapFrameEncode> frame;
  TComPtr<IPropertyBag2> options;
  Check(encoder->CreateNewFrame(frame.Out(), options.Out()), aFileName, "frame");
  Check(frame->Initialize(options.Ptr), aFileName, "frame");
  Check(frame->SetSize(static_cast<UINT>(aWidth), static_cast<UINT>(aHeight)), aFileName, "size");
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&format), aFileName, "pixel format");
  Check(frame->WriteSource(source.Ptr, nullptr), aFileName, "pixels");
  Check(frame->Commit(), aFileName, "frame");
  Check(encoder->Commit(), aFileName, "file");
}

}  // namespace

void SaveWindowPicture(HWND aWindow, const std::wstring& aFileName) {
  RECT bounds{};
  if (!GetWindowRect(aWindow, &bounds)) throw EWindowDriver("no window to picture for " + Utf8Of(aFileName));
  const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  // Frame included: a frame that was never drawn since the window showed would be black.
  RedrawWindow(aWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  HDC window = GetWindowDC(aWindow);
  HDC memory = CreateCompatibleDC(window);
  HBITMAP bitmap = CreateCompatibleBitmap(window, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(aWindow, window);
  try {
    SavePng(bitmap, width, height, aFileName);
  } catch (...) {
    DeleteObject(bitmap);
    throw;
  }
  DeleteObject(bitmap);
}
