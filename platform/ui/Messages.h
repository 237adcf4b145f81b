#pragma once
// Window messages as the layer dispatches them, and the layer's own notifications
// between controls (CM_*) and the notifications that a parent window reflects back to
// the child control that sent them (CN_* = CN_BASE + the Windows message).
#include <windows.h>

#include <cstdint>

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// Controls notify each other with these (WParam and LParam as noted; 0 when not noted).
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = CM_BASE + 0;          // to a form that became active
inline constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 2;    // after Enabled changed
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 3;    // WParam: the new Visible (1/0)
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 4;       // after Font changed
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 5;      // after Color changed
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 6;       // after Caption / Text changed
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 7;   // to each child when its parent's font changed
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 8;  // likewise for the colour
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 9;    // a windowed control's Showing changed
inline constexpr UINT CM_ENTER = CM_BASE + 10;            // the control (or one inside it) got the focus
inline constexpr UINT CM_EXIT = CM_BASE + 11;             // ... lost it
// Broadcast by the form to all its controls when the focus moved; LParam: the
// TWinControl* that has the focus now.
inline constexpr UINT CM_FOCUSCHANGED = CM_BASE + 12;
// The form's dialog-key broadcast: WParam the virtual key, LParam the key data of the
// key message; a control that acts on it answers 1 and the broadcast stops.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 13;
// The form's accelerator-character broadcast: WParam the character, LParam the key data.
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 14;
// To the focused control before a navigation key becomes a dialog key: WParam the
// virtual key; answer 1 to keep the key.
inline constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 15;
// To the control and up its parents before the dialog keys: WParam the virtual key,
// LParam the TWinControl* that has the focus; answer 1 to take the key.
inline constexpr UINT CM_CHILDKEY = CM_BASE + 16;
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 17;       // LParam: the control the pointer entered
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 18;       // LParam: the control the pointer left
// To the form's active control when a mouse button goes down somewhere on the form,
// so that drop-downs close; LParam: the TControl* that was pressed.
inline constexpr UINT CM_CANCELMODE = CM_BASE + 19;
inline constexpr UINT CM_CTL3DCHANGED = CM_BASE + 20;
inline constexpr UINT CM_PARENTCTL3DCHANGED = CM_BASE + 21;
inline constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 22;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 23;
inline constexpr UINT CM_SYSCOLORCHANGE = CM_BASE + 24;   // to every control when system colours changed
inline constexpr UINT CM_SYSFONTCHANGED = CM_BASE + 25;
inline constexpr UINT CM_RECREATEWND = CM_BASE + 26;      // destroys and makes the window again
inline constexpr UINT CM_INVALIDATE = CM_BASE + 27;
// "Is this a tool control?": a control answers 1 when it is one.
inline constexpr UINT CM_ISTOOLCONTROL = CM_BASE + 28;
inline constexpr UINT CM_CURSORCHANGED = CM_BASE + 29;
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 30;
inline constexpr UINT CM_BORDERCHANGED = CM_BASE + 31;
inline constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 32;  // WParam: TControl*, LParam: 1 inserted / 0 removed
inline constexpr UINT CM_THEMECHANGED = CM_BASE + 33;     // after WM_THEMECHANGED, to every control
inline constexpr UINT CM_RELEASE = CM_BASE + 34;          // posted by TCustomForm::Release: frees the form

// Reflected notifications: what a child window sent to its parent, delivered to the
// child's own control. Answer the result that the parent is to return.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_CHARTOITEM = CN_BASE + WM_CHARTOITEM;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;          // WParam HIWORD: the notification code
inline constexpr UINT CN_COMPAREITEM = CN_BASE + WM_COMPAREITEM;
inline constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
inline constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
inline constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
inline constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
inline constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
inline constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
inline constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
inline constexpr UINT CN_DELETEITEM = CN_BASE + WM_DELETEITEM;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
inline constexpr UINT CN_PARENTNOTIFY = CN_BASE + WM_PARENTNOTIFY;
inline constexpr UINT CN_VKEYTOITEM = CN_BASE + WM_VKEYTOITEM;
inline constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
inline constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;            // LParam: the NMHDR*
// Key messages, given to the focused control before the window itself sees them
// (WParam and LParam of the key message); a control that answers 1 has taken the key:
// the window never sees it and no character follows a taken key-down.
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
