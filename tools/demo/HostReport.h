#pragma once
// What the host received from an import, one compact JSON text per line, in this order:
//   {"project":{"name":"…","due":D}}       each project added (D the date-time number as received)
//   {"new_material":{"name":"…","thickness":T}} or {"new_band":{"name":"…","width":W}}
//                                          each item the host was asked to create, as asked
//   {"panel":{"name":"…","length":L,"width":W,"quantity":Q,"material":"…",
//             "top":"…","bottom":"…","left":"…","right":"…","project":"…"}}
//                                          each panel added, in the order added
// Lengths in hundredths of a millimetre; a material, band or project that was not set
// (or a due date never given) is null.
#include <string>
#include <vector>

#include "TestHost.h"
#include "uIArPluginCommon.h"

std::vector<std::string> HostReport(const TTestArdeno& aArdeno, const TTestFormats& aFormats);

// {"result":"aprOK"} and so on: the plug-in's answer.
std::string ResultLine(TArpResult aResult);
const char* ResultName(TArpResult aResult);
