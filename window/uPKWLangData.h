#pragma once
// The window library's language data: the languages of a program, its captions (one
// text per caption identifier and, optionally, per caption name, with one word per
// language), and the binary language file they are read from and written to.
//
// Lists own their items. A language and a caption know the lists of the translations
// they were made for; a caption holds at most one word per language.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "rtl/Exception.h"
#include "rtl/PointerList.h"
#include "rtl/RtlString.h"

// The language file's reader and ReadLangData raise it.
class EPKWLanguage : public Exception { using Exception::Exception; };

class TPKWTranslations;
class TPKWLanguageList;
class TPKWCaptionList;

class TPKWLanguage {
 public:
  // Belongs to aLanguages' translations; aDefault goes through SetDefault, so a
  // default language clears the flag of every language already in aLanguages.
  TPKWLanguage(TPKWLanguageList& aLanguages, const String& aName, const std::string& aSymbol,
               const std::string& aTag, int32_t aId, bool aDefault);
  TPKWLanguage(const TPKWLanguage&) = delete;
  TPKWLanguage& operator=(const TPKWLanguage&) = delete;
  // Removes its word from every caption.
  ~TPKWLanguage();

  TPKWLanguageList& Languages() const { return *theLanguages; }
  TPKWCaptionList& Captions() const { return *theCaptions; }
  const String& Name() const { return theName; }
  int32_t Id() const { return theId; }  // the Windows LCID
  const std::string& Symbol() const { return theSymbol; }
  const std::string& Tag() const { return theTag; }  // locale tag such as pl_PL
  bool Default() const { return theDefault; }
  // True clears the flag of every other language of the list.
  void SetDefault(bool aValue);

 private:
  TPKWLanguageList* theLanguages;
  TPKWCaptionList* theCaptions;
  String theName;
  int32_t theId;
  std::string theSymbol;
  std::string theTag;
  bool theDefault = false;
};

class TPKWLanguageList : protected TList {
 public:
  // Takes the caption list that aTranslations holds now.
  explicit TPKWLanguageList(TPKWTranslations& aTranslations);
  ~TPKWLanguageList() override;

  using TList::Count;
  TPKWLanguage* Items(int32_t aIndex) const { return static_cast<TPKWLanguage*>(Get(aIndex)); }
  TPKWTranslations& Translations() const { return *theTranslations; }
  TPKWCaptionList& Captions() const { return *theCaptions; }

  // Frees every language.
  void Clear() override;
  // Appends; the first language added becomes the default.
  void AddLanguage(std::unique_ptr<TPKWLanguage> aLanguage);
  void DeleteLanguage(int32_t aIndex);
  TPKWLanguage* LanguageById(int32_t aLangId) const;          // the first with that id, nil when none
  TPKWLanguage* LanguageByTag(const std::string& aTag) const;  // exact comparison
  int32_t IndexOf(const TPKWLanguage* aLanguage) const { return TList::IndexOf(aLanguage); }
  // The first language whose flag is set, nil when none.
  TPKWLanguage* GetDefaultLanguage() const;
  TPKWLanguage* Default() const { return GetDefaultLanguage(); }
  // Sets that language's flag; nil does nothing.
  void SetDefault(TPKWLanguage* aLanguage);

 private:
  TPKWTranslations* theTranslations;
  TPKWCaptionList* theCaptions;
};

class TPKWCaptionWord {
 public:
  TPKWCaptionWord(TPKWLanguage* aLang, String aWord) : theLang(aLang), theWord(std::move(aWord)) {}
  TPKWLanguage* Lang() const { return theLang; }
  const String& Word() const { return theWord; }
  void SetWord(String aWord) { theWord = std::move(aWord); }

 private:
  TPKWLanguage* theLang;
  String theWord;
};

class TPKWCaption : protected TList {
 public:
  // Belongs to aCaptions, which it joins through TPKWCaptionList::AddCaption.
  TPKWCaption(TPKWCaptionList& aCaptions, const std::string& aName, int32_t aId);
  ~TPKWCaption() override;

  using TList::Count;
  TPKWCaptionWord* Items(int32_t aIndex) const { return static_cast<TPKWCaptionWord*>(Get(aIndex)); }
  TPKWCaptionList& Captions() const { return *theCaptions; }
  TPKWLanguageList& Langugages() const { return *theLanguages; }

  // Frees every word.
  void Clear() override;
  // Replaces the text of the language's word, else appends a word.
  void AddWord(TPKWLanguage* aLang, const String& aWord);
  void DeleteWord(int32_t aIndex);
  TPKWCaptionWord* WordByLang(const TPKWLanguage* aLang) const;  // nil when none

  // The word's text; empty when the language has no word.
  String ItemByLang(const TPKWLanguage* aLang) const;
  void SetItemByLang(TPKWLanguage* aLang, const String& aWord) { AddWord(aLang, aWord); }
  String ItemByLangId(int32_t aLangId) const;
  // Replaces the first word of a language with that id, else adds a word for the list's
  // language with that id; nothing when there is no such language.
  void SetItemByLangId(int32_t aLangId, const String& aWord);

  int32_t Id() const { return theId; }
  // EPKWError when another caption of the list has that id; the caption is unchanged then.
  void SetId(int32_t aValue);
  const std::string& Name() const { return theName; }
  // EPKWError when the list has a caption of that name; the caption is unchanged then.
  void SetName(const std::string& aValue);

 private:
  friend class TPKWTranslations;
  // For the file reader: a word of a language that has none yet in this caption.
  void AppendWord(TPKWLanguage* aLang, const String& aWord);

  TPKWCaptionList* theCaptions;
  TPKWLanguageList* theLanguages;
  int32_t theId;
  std::string theName;
};

class TPKWCaptionList : protected TList {
 public:
  explicit TPKWCaptionList(TPKWTranslations& aTranslations) : theTranslations(&aTranslations) {}
  ~TPKWCaptionList() override;

  using TList::Count;
  TPKWCaption* Items(int32_t aIndex) const { return static_cast<TPKWCaption*>(Get(aIndex)); }
  TPKWCaption* GetItem(int32_t aIndex) const { return Items(aIndex); }
  TPKWTranslations& Translations() const { return *theTranslations; }

  // Empties both maps, then frees every caption.
  void Clear() override;
  // Appends and maps the id and the non-empty name; the new index. A caption whose id or
  // non-empty name the list holds already raises the run-time library's duplicate error
  // before anything changes, and is freed.
  int32_t AddCaption(std::unique_ptr<TPKWCaption> aCaption);
  void DeleteCaption(int32_t aIndex);
  void RebuildMaps();

  // The first caption whose word in the language with that id equals aWord (without case
  // sensitivity both are compared upper-cased); nil when none.
  TPKWCaption* FindByLangId(int32_t aLangId, const String& aWord, bool aCaseSensitive) const;
  void SortById(bool aAscending);
  void SortByName(bool aAscending);
  void SortByLang(const TPKWLanguage* aLanguage, bool aAscending);
  // 1 + the largest id, counting from 0.
  int32_t GenNextId() const;
  int32_t IndexById(int32_t aId) const;                 // -1 when absent
  int32_t IndexByName(const std::string& aName) const;  // -1 when absent
  // The caption's word in aLang; empty when the caption or the word is missing.
  String GetCaption(const TPKWLanguage* aLang, int32_t aId) const;
  String GetCaption(const TPKWLanguage* aLang, const std::string& aName) const;

 private:
  friend class TPKWCaption;
  using TCompare = int (*)(const TPKWCaption& a, const TPKWCaption& b, const void* aContext);
  void Sort(TCompare aCompare, const void* aContext, bool aAscending);

  TPKWTranslations* theTranslations;
  std::unordered_map<std::string, int32_t> theNameMap;  // case-sensitive; non-empty names only
  std::unordered_map<int32_t, int32_t> theIdMap;
};

class TPKWTranslations {
 public:
  TPKWTranslations();
  TPKWTranslations(const TPKWTranslations&) = delete;
  TPKWTranslations& operator=(const TPKWTranslations&) = delete;
  ~TPKWTranslations();

  // 256 after creation, then the version number last read from a file.
  int32_t Version() const { return theVersion; }
  TPKWLanguageList& Languages() const { return *theLanguages; }
  TPKWCaptionList& Captions() const { return *theCaptions; }

  // Empties both lists.
  void ClearData();
  // The id of the numeral form of a caption for aNumber: the caption named aCaptionName
  // followed by the number's digits, else by "X" and ever shorter trailing parts of the
  // digits, else the bare name; -1 when none.
  int32_t FindNumeral(const std::string& aCaptionName, int32_t aNumber) const;
  // A unit of constants, one per named caption. False on any failure.
  bool WriteConsts(const String& aFileName) const;
  // The language file, in the newest version. False on any failure (a partly written
  // file stays).
  bool WriteLangData(const String& aFileName) const;
  // Replaces all data by the file's, or, on any failure, keeps all of the old data and
  // answers False.
  bool ReadLangData(const String& aFileName);

 private:
  void ReadFile(const String& aFileName);

  int32_t theVersion = 256;
  std::unique_ptr<TPKWCaptionList> theCaptions;
  std::unique_ptr<TPKWLanguageList> theLanguages;
};
