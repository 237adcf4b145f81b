// Reading and writing the language data: the language file and the unit of constants.
#include <memory>

#include "rtl/Encoding.h"
#include "uPKWLangData.h"
#include "uPKWLangFile.h"
#include "uPKWLanguageInfos.h"

namespace {
const char kMagic[] = "PKMLF";
constexpr int32_t kNewestVersion = 768;

bool KnownVersion(int32_t aVersion) { return aVersion == 256 || aVersion == 512 || aVersion == kNewestVersion; }

// Frees a pair of lists: the captions first, so that the languages find no words left to remove.
void FreeLists(std::unique_ptr<TPKWCaptionList>& aCaptions, std::unique_ptr<TPKWLanguageList>& aLanguages) {
  if (aCaptions) aCaptions->Clear();
  aLanguages.reset();
  aCaptions.reset();
}
}  // namespace

bool TPKWTranslations::ReadLangData(const String& aFileName) {
  std::unique_ptr<TPKWCaptionList> oldCaptions = std::move(theCaptions);
  std::unique_ptr<TPKWLanguageList> oldLanguages = std::move(theLanguages);
  try {
    // The new lists are made in this order so that the language list takes the new captions.
    theCaptions = std::make_unique<TPKWCaptionList>(*this);
    theLanguages = std::make_unique<TPKWLanguageList>(*this);
    ReadFile(aFileName);
  } catch (...) {
    FreeLists(theCaptions, theLanguages);
    theCaptions = std::move(oldCaptions);
    theLanguages = std::move(oldLanguages);
    return false;
  }
  FreeLists(oldCaptions, oldLanguages);
  return true;
}

void TPKWTranslations::ReadFile(const String& aFileName) {
  TPKWLangFileReader reader(aFileName);
  if (reader.ReadAnsiString() != kMagic) throw EPKWLanguage(u"");
  theVersion = reader.ReadInteger();
  if (!KnownVersion(theVersion)) throw EPKWLanguage(u"");
  const bool wide = theVersion != 256;
  const bool tagged = theVersion == kNewestVersion;
  const TEncoding& ansi = TEncoding::ANSI();
  auto readText = [&] { return wide ? reader.ReadWideString() : ansi.GetString(reader.ReadAnsiString()); };

  // A language record holds at least its four counts or numbers and its flag.
  const int32_t languageCount = reader.ReadCount(tagged ? 17 : 13);
  int32_t lastDefault = -1;
  for (int32_t i = 0; i < languageCount; ++i) {
    String name = readText();
    std::string symbol = reader.ReadAnsiString();
    std::string tag = tagged ? reader.ReadAnsiString() : std::string();
    int32_t id = reader.ReadInteger();
    if (reader.ReadBoolean()) lastDefault = i;
    if (!tagged)
      if (const TPKWLanguageInfo* info = FindLanguageInfo(id)) tag = info->Tag;
    // Flags are applied once all are read: the last one set wins, as it would one by one.
    theLanguages->AddLanguage(std::make_unique<TPKWLanguage>(*theLanguages, name, symbol, tag, id, false));
  }
  if (lastDefault >= 0) theLanguages->Items(lastDefault)->SetDefault(true);

  // A caption record holds at least its id, its name's count and one count per language.
  const int32_t captionCount = reader.ReadCount(8 + 4 * static_cast<int64_t>(languageCount));
  for (int32_t i = 0; i < captionCount; ++i) {
    int32_t id = reader.ReadInteger();
    std::string name = reader.ReadAnsiString();
    auto caption = std::make_unique<TPKWCaption>(*theCaptions, name, id);
    for (int32_t l = 0; l < languageCount; ++l) {
      String word = readText();
      if (!word.empty()) caption->AppendWord(theLanguages->Items(l), word);
    }
    theCaptions->AddCaption(std::move(caption));  // a duplicate id or name rejects the file
  }
}

bool TPKWTranslations::WriteLangData(const String& aFileName) const {
  try {
    TPKWLangFileWriter writer(aFileName);
    writer.WriteAnsiString(kMagic);
    writer.WriteInteger(kNewestVersion);
    const TPKWLanguageList& languages = *theLanguages;
    writer.WriteInteger(languages.Count());
    for (int32_t i = 0; i < languages.Count(); ++i) {
      const TPKWLanguage& language = *languages.Items(i);
      writer.WriteWideString(language.Name());
      writer.WriteAnsiString(language.Symbol());
      writer.WriteAnsiString(language.Tag());
      writer.WriteInteger(language.Id());
      writer.WriteBoolean(language.Default());
    }
    const TPKWCaptionList& captions = *theCaptions;
    writer.WriteInteger(captions.Count());
    for (int32_t i = 0; i < captions.Count(); ++i) {
      const TPKWCaption& caption = *captions.Items(i);
      writer.WriteInteger(caption.Id());
      writer.WriteAnsiString(caption.Name());
      for (int32_t l = 0; l < languages.Count(); ++l) writer.WriteWideString(caption.ItemByLang(languages.Items(l)));
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TPKWTranslations::WriteConsts(const String& aFileName) const {
  try {
    // The unit is named after the file, without its folder and extension.
    String unitName = aFileName.substr(aFileName.find_last_of(u"\\/:") + 1);
    size_t dot = unitName.rfind(u'.');
    if (dot != String::npos) unitName.erase(dot);

    const TEncoding& ansi = TEncoding::ANSI();
    std::string text = "unit " + ansi.Encode(unitName) + ";\r\n";
    text += "// PKW CONST FILE\r\n";
    text += "// GENERATED AUTOMATICALLY! DO NOT MODIFY!\r\n";
    text += "interface\r\n";
    text += "const\r\n";
    for (int32_t i = 0; i < theCaptions->Count(); ++i) {
      const TPKWCaption& caption = *theCaptions->Items(i);
      if (!caption.Name().empty()) text += "  " + caption.Name() + " = " + std::to_string(caption.Id()) + ";\r\n";
    }
    text += "implementation\r\n";
    text += "end.\r\n";

    TFileStream file(aFileName, fmCreate);
    file.WriteBuffer(text.data(), static_cast<int32_t>(text.size()));
    return true;
  } catch (...) {
    return false;
  }
}
