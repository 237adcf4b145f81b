#pragma once
// Opening a document, address or file with the shell's default action (no parent window,
// no verb, no parameters, shown normally). Tests put another function in its place.
#include "rtl/RtlString.h"

void ShellOpen(const String& aTarget);

using TShellOpenFunction = void (*)(const String& aTarget);
// Puts aFunction in place of the shell (nullptr: the shell again); answers the previous one.
TShellOpenFunction SetShellOpenFunction(TShellOpenFunction aFunction);
