#include <windows.h>

#include <vector>

#include "uKvApplicationInfo.h"

void TKvApplicationInfo::GetProductVersion(const String& aFileName, uint16_t& aMajor, uint16_t& aMinor,
                                           uint16_t& aRelease, uint16_t& aBuild) {
  aMajor = aMinor = aRelease = aBuild = 0;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(WidePtr(aFileName), &handle);
  if (size == 0) return;
  std::vector<uint8_t> block(size);
  if (!GetFileVersionInfoW(WidePtr(aFileName), 0, size, block.data())) return;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoLength = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &infoLength)) return;
  if (info == nullptr || infoLength < sizeof(VS_FIXEDFILEINFO)) return;
  aMajor = HIWORD(info->dwFileVersionMS);
  aMinor = LOWORD(info->dwFileVersionMS);
  aRelease = HIWORD(info->dwFileVersionLS);
  aBuild = LOWORD(info->dwFileVersionLS);
}

String KvModuleFileName() {
  HMODULE module = nullptr;
  // The address of this function lies inside whichever module the code was linked into.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&KvModuleFileName), &module)) {
    module = nullptr;
  }
  wchar_t buffer[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
  return FromWide(buffer, length);
}
