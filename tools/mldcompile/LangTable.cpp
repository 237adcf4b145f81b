/*
 * Parses the tab-separated table line by line into a TPKWTranslations. The first row that is
 * neither empty nor a remark fixes the languages and their order; each later row is a caption
 * whose texts are matched to those languages by position. The first fault ends the reading through
 * Fail, and aData then keeps what was added before it.
 */
#include "LangTable.h"

#include <memory>
#include <string>
#include <vector>

#include "rtl/StrToInt.h"
#include "uPKWLanguageInfos.h"

namespace {

// Empty fields are kept, since position carries meaning: "5", "Ok", "", "Ja" joined by tabs give
// four fields. The views point into the caller's text and live no longer than it.
std::vector<std::string_view> SplitFields(std::string_view aLine) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t tab = aLine.find('\t', start);
    fields.push_back(aLine.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

[[noreturn]] void Fail(size_t aLine, const std::string& aReason) {
  throw ELangTable(std::to_string(aLine) + ": " + aReason);
}

// The range leaves out the space as well as control characters. Bytes of multi-byte UTF-8
// characters fail whether char is signed (below 0x21) or not (above 0x7E).
bool PrintableAscii(std::string_view aText) {
  for (char c : aText)
    if (c < 0x21 || c > 0x7E) return false;
  return true;
}

void AddLanguages(const std::vector<std::string_view>& aHeader, size_t aLine, TPKWTranslations& aData) {
  if (aHeader.size() < 3 || aHeader[0] != "id" || aHeader[1] != "name")
    Fail(aLine, "the header must be \"id\", \"name\" and at least one locale tag");
  TPKWLanguageList& languages = aData.Languages();
  int defaults = 0;
  for (size_t i = 2; i < aHeader.size(); ++i) {
    std::string tag(aHeader[i]);
    bool isDefault = !tag.empty() && tag.back() == '*';
    if (isDefault) {
      tag.pop_back();
      ++defaults;
    }
    const TPKWLanguageInfo* info = nullptr;
    for (const TPKWLanguageInfo& row : PKWLanguageInfos())
      if (row.Tag == tag) {
        info = &row;
        break;
      }
    if (!info) Fail(aLine, "the built-in language table has no tag \"" + tag + "\"");
    if (languages.LanguageByTag(tag)) Fail(aLine, "the language \"" + tag + "\" is named twice");
    // Languages are added in header order, so the language at index l belongs to field 2 + l of
    // each caption row.
    languages.AddLanguage(std::make_unique<TPKWLanguage>(languages, info->Name, info->Symbol, info->Tag, info->LCID, isDefault));
  }
  // A table with no default mark is accepted.
  if (defaults > 1) Fail(aLine, "more than one language is marked as the default");
}

void AddCaption(const std::vector<std::string_view>& aFields, size_t aLine, TPKWTranslations& aData) {
  TPKWLanguageList& languages = aData.Languages();
  // With three languages a row needs exactly five fields; a language without a text still needs
  // its tab.
  if (aFields.size() != 2 + static_cast<size_t>(languages.Count()))
    Fail(aLine, "a caption needs " + std::to_string(2 + languages.Count()) + " fields, this one has " +
                    std::to_string(aFields.size()));
  int32_t id;
  try {
    id = StrToInt(Utf8ToString(aFields[0]));
  } catch (const EConvertError&) {
    Fail(aLine, "the identifier \"" + std::string(aFields[0]) + "\" is not an integer");
  }
  if (!PrintableAscii(aFields[1])) Fail(aLine, "a caption name may hold only printable ASCII letters");
  auto caption = std::make_unique<TPKWCaption>(aData.Captions(), std::string(aFields[1]), id);
  for (int32_t l = 0; l < languages.Count(); ++l) {
    std::string_view text = aFields[2 + l];
    if (!text.empty()) caption->AddWord(languages.Items(l), Utf8ToString(text));
  }
  // The caption joins the list only after both checks, so a duplicate is never added.
  if (aData.Captions().IndexById(id) >= 0) Fail(aLine, "the identifier " + std::to_string(id) + " is used twice");
  if (aData.Captions().IndexByName(caption->Name()) >= 0) Fail(aLine, "the name " + caption->Name() + " is used twice");
  aData.Captions().AddCaption(std::move(caption));
}

}  // namespace

void ReadLangTable(std::string_view aText, TPKWTranslations& aData) {
  bool header = true;
  size_t lineNumber = 0;
  for (size_t start = 0; start < aText.size();) {
    size_t end = aText.find('\n', start);
    if (end == std::string_view::npos) end = aText.size();
    std::string_view line = aText.substr(start, end - start);
    start = end + 1;
    // Counted before any line is skipped, so messages give the line as an editor shows it.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (header)
      AddLanguages(SplitFields(line), lineNumber, aData);
    else
      AddCaption(SplitFields(line), lineNumber, aData);
    header = false;
  }
  if (header) Fail(lineNumber, "the table has no header");
}
