#pragma once
// The visual-styles library, loaded by name once for the whole module with its users
// counted, and the one question the in-house controls ask before they paint: whether
// themed drawing is to be used (Windows only).
#include <windows.h>
#include <uxtheme.h>

// The entry points, resolved by name in this order.
#define PK_UXTHEME_ENTRY_POINTS(X)                                                                                  \
  X(OpenThemeData) X(CloseThemeData) X(DrawThemeBackground) X(DrawThemeText) X(GetThemeBackgroundContentRect)       \
  X(GetThemeBackgroundExtent) X(GetThemePartSize) X(GetThemeTextExtent) X(GetThemeTextMetrics)                      \
  X(GetThemeBackgroundRegion) X(HitTestThemeBackground) X(DrawThemeEdge) X(DrawThemeIcon) X(IsThemePartDefined)     \
  X(IsThemeBackgroundPartiallyTransparent) X(GetThemeColor) X(GetThemeMetric) X(GetThemeString) X(GetThemeBool)     \
  X(GetThemeInt) X(GetThemeEnumValue) X(GetThemePosition) X(GetThemeFont) X(GetThemeRect) X(GetThemeMargins)        \
  X(GetThemeIntList) X(GetThemePropertyOrigin) X(SetWindowTheme) X(GetThemeFilename) X(GetThemeSysColor)            \
  X(GetThemeSysColorBrush) X(GetThemeSysBool) X(GetThemeSysSize) X(GetThemeSysFont) X(GetThemeSysString)            \
  X(GetThemeSysInt) X(IsThemeActive) X(IsAppThemed) X(GetWindowTheme) X(EnableThemeDialogTexture)                   \
  X(IsThemeDialogTextureEnabled) X(GetThemeAppProperties) X(SetThemeAppProperties) X(GetCurrentThemeName)           \
  X(GetThemeDocumentationProperty) X(DrawThemeParentBackground) X(EnableTheming)

// One address per entry point; nullptr where the library lacks it, and all nullptr
// while it is not loaded.
struct TPKUxThemeEntryPoints {
#define PK_UXTHEME_ENTRY_POINT(aName) decltype(&::aName) aName = nullptr;
  PK_UXTHEME_ENTRY_POINTS(PK_UXTHEME_ENTRY_POINT)
#undef PK_UXTHEME_ENTRY_POINT
};

const TPKUxThemeEntryPoints& UxTheme();

// One more user: loads the library when it is not loaded yet. False when it cannot be
// loaded (the user still counts).
bool InitThemeLibrary();
// One user less; the last one unloads the library and clears the entry points.
void FreeThemeLibrary();
// The library is loaded and the application is themed with a theme active.
bool IsThemeLibraryActive();
// The library could be loaded at start-up and is active now.
bool UseThemes();

// Module start-up: the lock, and the module's own use of the library. The shut-down
// runs where the loader lock may be held (when the host unloads the library), so it
// lets go of the module's use without unloading the system library.
void InitializePKUxTheme();
void FinalizePKUxTheme();
