/*
 * Lets EnumExtensions hand the host one extension and its description per call.
 */
#pragma once
#include "uIArPluginCommon.h"
#include "uICommon.h"

struct IArEnumExtensionsCallback : public IUnknown {
  virtual HRESULT __stdcall AddExtension(TArpExtensionType aType, BSTR aExtension, BSTR aDescription) = 0;  // 3
};
