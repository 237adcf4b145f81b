#pragma once
// Entity and character references ("&amp;", "&#60;", "&#x3C;"), read behind their "&"
// by the tokenizer and by the DTD loader.
#include "TextReadWrite.h"
#include "XmlReaderSettings.h"

// The reader as a source of characters, optionally copying each character read (and
// dropping it again when it is taken back) into a raw-text capture.
struct TXMLCharSource {
  TTextReader& Reader;
  String* Capture = nullptr;

  bool Next(char16_t& outChar) {
    if (!Reader.ReadNextChar(outChar)) return false;
    if (Capture) Capture->push_back(outChar);
    return true;
  }
  void Undo() {
    Reader.UndoRead();
    if (Capture && !Capture->empty()) Capture->pop_back();
  }
};

enum TXMLReferenceResult : uint8_t {
  rrExpanded,  // outName: the reference as written (amp, #60, #x3C); outValue: its expansion
  rrRaw,       // lenient, invalid: outName holds the raw text ("&" and what followed it)
  rrError,     // the error was raised through the reader
};

// Reads a reference behind "&". A stopping character that does not belong to it is taken
// back unless it is ";". Expansions of declared entities are charged to ioBudget.
TXMLReferenceResult ReadXMLReference(TXMLCharSource& aSource, TXMLReaderSettings& aSettings, TXMLExpansionBudget& ioBudget,
                                     String& outName, String& outValue);

// A code unit that may never stand in an XML text.
inline bool IsInvalidXMLCodeUnit(char16_t aChar) {
  return (aChar < 0x20 && aChar != 0x09 && aChar != 0x0A && aChar != 0x0D) || aChar >= 0xFFFE;
}

// "0x" and four upper-case hexadecimal digits, or the digits alone.
String XMLCodeUnitText(char16_t aChar, bool aWithPrefix);
