#pragma once
// The switches of the XML tokenizer and the entities it knows; reads entity declarations
// from a DTD (a document's internal subset or a DTD of its own). External entities are
// never loaded: nothing is read from a path or address that a document names.
#include <cstdint>
#include <string>
#include <vector>

#include "HashedStrings.h"
#include "TextReadWrite.h"

enum TXMLBreakReading : uint8_t { brNone = 0, brAfterDocumentElement = 1 };
enum TXMLLineBreak : uint8_t { lbLF = 0, lbCR = 1, lbCRLF = 2, lbDoNotProcess = 3 };

// The text that a line break becomes (empty for lbDoNotProcess).
const String& XMLLineBreakText(TXMLLineBreak aLineBreak);

class TXMLReaderEntityList {
 public:
  TXMLReaderEntityList() { Clear(); }
  void AddOrReplace(const String& aEntityName, const String& aEntityValue) { fList.Add(aEntityName, aEntityValue); }
  bool Find(const String& aEntityName, String& outEntityValue) { return fList.TryGetValue(aEntityName, outEntityValue); }
  int32_t IndexOf(const String& aEntityName) { return fList.IndexOf(aEntityName); }
  void Clear();  // back to the five predefined entities
  int32_t Count() const { return fList.Count(); }
  const String& Name(int32_t aIndex) const { return fList.GetKey(aIndex); }
  const String& Value(int32_t aIndex) const { return fList.GetValue(aIndex); }
  void SetValue(int32_t aIndex, const String& aValue) { fList.SetValue(aIndex, aValue); }
  THashedStringDictionary::TPair Items(int32_t aIndex) const { return fList.GetPair(aIndex); }
  void AssignTo(TXMLReaderEntityList& aDest) const { fList.AssignTo(aDest.fList); }

 private:
  THashedStringDictionary fList;
};

// Characters that entity expansion has produced in one document so far.
struct TXMLExpansionBudget {
  int64_t Used = 0;
};

class TXMLReaderSettings {
 public:
  TXMLBreakReading BreakReading() const { return fBreakReading; }
  void SetBreakReading(TXMLBreakReading aValue) { fBreakReading = aValue; }
  TXMLLineBreak LineBreak() const { return fLineBreak; }
  void SetLineBreak(TXMLLineBreak aValue) { fLineBreak = aValue; }
  bool StrictXML() const { return fStrictXML; }
  void SetStrictXML(bool aValue) { fStrictXML = aValue; }
  TXMLReaderEntityList& EntityList() { return fEntityList; }
  bool RecognizeXMLDeclaration() const { return fRecognizeXMLDeclaration; }
  void SetRecognizeXMLDeclaration(bool aValue) { fRecognizeXMLDeclaration = aValue; }
  bool ExpandEntities() const { return fExpandEntities; }
  void SetExpandEntities(bool aValue) { fExpandEntities = aValue; }
  TTextReaderErrorHandling ErrorHandling() const { return fErrorHandling; }
  void SetErrorHandling(TTextReaderErrorHandling aValue) { fErrorHandling = aValue; }

  // Copies every switch and the entities (never shares them).
  void AssignTo(TXMLReaderSettings& aDest) const;

  // True when no parse error was recorded; the entity list then holds the DTD's entities.
  bool LoadDTDFromStream(TStream& aStream, const TEncoding* aDefaultEncoding);
  bool LoadDTDFromFile(const String& aFileName, const TEncoding* aDefaultEncoding);
  bool LoadDTDFromString(const String& aString);
  bool LoadDTDFromString_UTF8(const std::string& aString);
  bool LoadFromBuffer(const std::vector<uint8_t>& aBuffer, const TEncoding* aDefaultEncoding);
  bool LoadFromBuffer(const void* aBuffer, int32_t aBufferLength, const TEncoding* aDefaultEncoding);

  // Reads entity declarations from aReader into the entity list (cleared first). An
  // internal subset ends at its first "]" outside quotes; every character read is then
  // appended to aRawText when it is given. Errors go through the reader.
  void LoadDTD(TTextReader& aReader, bool aInternalSubset, String* aRawText, TXMLExpansionBudget& ioBudget);

 private:
  bool LoadDTDFrom(TTextReader& aReader);

  TXMLBreakReading fBreakReading = brAfterDocumentElement;
  TXMLLineBreak fLineBreak = lbCRLF;
  bool fStrictXML = true;
  TXMLReaderEntityList fEntityList;
  bool fRecognizeXMLDeclaration = true;
  bool fExpandEntities = true;
  TTextReaderErrorHandling fErrorHandling = ehRaiseAndEat;
};
