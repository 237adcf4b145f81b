#pragma once
// What a window shows on the screen, written as a BMP file into the folder that RAVLO_SHOTS
// names, for a person to look at.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The folder for screenshots, or nil when none are wanted.
inline const char* ScreenshotFolder() {
  const char* folder = std::getenv("RAVLO_SHOTS");
  return folder && *folder ? folder : nullptr;
}

inline void SaveWindowScreenshot(HWND aWindow, const char* aFolder, const char* aName) {
  RECT bounds;
  GetWindowRect(aWindow, &bounds);
  const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
  GdiFlush();
  // The screen leaves the fourth byte undefined; the file says every pixel is opaque.
  auto* pixels = static_cast<uint8_t*>(bits);
  for (int i = 0; i < width * height; ++i) pixels[4 * i + 3] = 255;
  const std::string path = std::string(aFolder) + "\\" + aName + ".bmp";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    const DWORD size = static_cast<DWORD>(width) * height * 4;
    BITMAPFILEHEADER header{0x4D42, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size, 0, 0,
                            sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
    std::fwrite(bits, size, 1, file);
    std::fclose(file);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}
