/*
 * Formats the HRESULT as eight hexadecimal digits for the message, while Result keeps the number
 * for callers.
 */
#include "SafeCall.h"

#include <cstdio>

namespace {
String DescribeResult(HRESULT aResult) {
  char text[64];
  std::snprintf(text, sizeof text, "A host call failed (HRESULT $%08lX)", static_cast<unsigned long>(aResult));
  return AsciiToString(text);
}
}  // namespace

ESafecallException::ESafecallException(HRESULT aResult) : Exception(DescribeResult(aResult)), fResult(aResult) {}
