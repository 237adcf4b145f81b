/*
 * Fills both forms of the message, converting the one not given.
 */
#include "Exception.h"

// fWhat reads fMessage because aMessage has already been moved from.
Exception::Exception(String aMessage) : fMessage(std::move(aMessage)), fWhat(StringToUtf8(fMessage)) {}

Exception::Exception(std::string_view aUtf8Message) : fMessage(Utf8ToString(aUtf8Message)), fWhat(aUtf8Message) {}
