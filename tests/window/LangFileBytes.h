#pragma once
// Language files for tests, written byte by byte here rather than by the writer under
// test, and a text picture of loaded translations to compare whole states.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "uPKWLangData.h"

class TLangFileBytes {
 public:
  TLangFileBytes& Int(int32_t aValue) {
    auto v = static_cast<uint32_t>(aValue);
    for (int i = 0; i < 4; ++i) fBytes += static_cast<char>(v >> (8 * i));
    return *this;
  }
  TLangFileBytes& Bool(bool aValue) {
    fBytes += aValue ? '\x01' : '\x00';
    return *this;
  }
  TLangFileBytes& Byte(uint8_t aValue) {
    fBytes += static_cast<char>(aValue);
    return *this;
  }
  TLangFileBytes& Ansi(const std::string& aText) {
    Int(static_cast<int32_t>(aText.size()));
    fBytes += aText;
    return *this;
  }
  TLangFileBytes& Wide(const std::u16string& aText) {
    Int(static_cast<int32_t>(aText.size()));
    for (char16_t c : aText) {
      fBytes += static_cast<char>(c & 0xFF);
      fBytes += static_cast<char>(c >> 8);
    }
    return *this;
  }
  TLangFileBytes& Header(int32_t aVersion) { return Ansi("PKMLF").Int(aVersion); }
  const std::string& Bytes() const { return fBytes; }

 private:
  std::string fBytes;
};

// A folder of its own for this run and this name, empty.
inline std::filesystem::path LangTestFolder(const std::string& aName) {
  static const std::string run = std::to_string(std::random_device{}());
  auto folder = std::filesystem::temp_directory_path() / ("ravlo-window-" + run + "-" + aName);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline String WriteLangTestFile(const std::filesystem::path& aPath, const std::string& aBytes) {
  std::ofstream(aPath, std::ios::binary).write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
  return aPath.u16string();
}

// The language manager takes a name as Windows does: one that begins with a backslash
// is absolute, and the native file stream reads backslashes as slashes.
inline String ManagerPath(String aPath) {
  for (char16_t& c : aPath)
    if (c == u'/') c = u'\\';
  return aPath;
}

inline std::string ReadLangTestFile(const std::filesystem::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "[id symbol tag name *]" per language (* = default), then "id name: word|word|..."
// per caption with one slot per language in list order.
inline std::string DescribeTranslations(const TPKWTranslations& aData) {
  std::string text;
  const TPKWLanguageList& languages = aData.Languages();
  for (int32_t i = 0; i < languages.Count(); ++i) {
    const TPKWLanguage& l = *languages.Items(i);
    text += '[';
    text += std::to_string(l.Id());
    text += ' ';
    text += l.Symbol();
    text += ' ';
    text += l.Tag();
    text += ' ';
    text += StringToUtf8(l.Name());
    text += l.Default() ? " *]" : "]";
  }
  const TPKWCaptionList& captions = aData.Captions();
  for (int32_t i = 0; i < captions.Count(); ++i) {
    const TPKWCaption& c = *captions.Items(i);
    text += ' ';
    text += std::to_string(c.Id());
    text += ' ';
    text += c.Name();
    text += ':';
    for (int32_t l = 0; l < languages.Count(); ++l) {
      if (l) text += '|';
      text += StringToUtf8(c.ItemByLang(languages.Items(l)));
    }
  }
  return text;
}
