#pragma once
// The crash reporter's assistants: the little wizards (sending, saving or printing a
// report) that it builds from its design whenever it needs one. An assistant has a
// title and forms; a form has a title and items. The reporter calls the hook, when
// one is installed, with every assistant it creates, before it shows it, so that its
// texts can be replaced.
#include <cstdint>
#include <vector>

#include "rtl/RtlString.h"

enum TCrashItemKind : uint8_t { ckButton, ckLabel, ckCheckBox, ckEdit, ckImage };

struct TCrashAssistantItem {
  TCrashItemKind Kind;
  String Caption;  // a button's, label's or check box's caption; an edit field's text
};

struct TCrashAssistantForm {
  String Title;
  std::vector<TCrashAssistantItem> Items;
};

struct TCrashAssistant {
  String Title;
  std::vector<TCrashAssistantForm> Forms;
};

using TCrashAssistantHook = void (*)(TCrashAssistant& aAssistant);

// Installs the hook of this module (nil removes it).
void SetCrashAssistantHook(TCrashAssistantHook aHook);
TCrashAssistantHook CrashAssistantHook();

// Creates an assistant from its design: hands it to the hook and answers what is then
// shown.
TCrashAssistant CreateCrashAssistant(TCrashAssistant aDesign);
