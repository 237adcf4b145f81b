#pragma once
// The work of the exported entry, for any plug-in object.
#include "uArPluginBase.h"

// The code of the structured exception through which the entry reports a failed
// initialisation to a host that is not C++. Its first parameter points to the
// message (zero-terminated UTF-16), its second is the message's length.
inline constexpr DWORD ArpInitializeFailedException = 0xE0417270;

// Hands aPlugin's interface to the host in aPluginOut, then initialises it. When
// Initialize does not answer aprOK, raises the structured exception above with
// "Failed to initialize the plugin!"; aPluginOut stays set. No C++ exception leaves.
void ArpInitializePlugin(TArPluginBase* aPlugin, IArPlugin** aPluginOut, const wchar_t* aRegRoot,
                         int32_t aLanguageId, IArdeno* aArdeno) noexcept;
