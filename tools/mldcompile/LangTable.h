#pragma once
// The readable source of a language file: UTF-8 text, one row per caption with its
// fields separated by one tab (identifier, name, then one text per language), after a
// header row "id", "name" and one locale tag per language, the default one marked with
// "*". Each tag's language takes its symbol, name and LCID from the built-in language
// table. Empty lines and lines that begin with "#" are skipped; an empty text is no
// text in that language.
#include <string_view>

#include "rtl/Exception.h"
#include "uPKWLangData.h"

// A malformed table; the message begins with the line's number.
class ELangTable : public Exception { using Exception::Exception; };

// Fills aData, which must be empty, from the table.
void ReadLangTable(std::string_view aText, TPKWTranslations& aData);
