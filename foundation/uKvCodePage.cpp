/*
 * Translates between language ids, language codes, charsets and code pages, and converts text
 * between Unicode and 8-bit code pages. The language lookups search one constant table; the other
 * queries go through KvCodePageSystem. An object remembers a charset and a code page, which the
 * Set methods pair up where the system can map them. WideStringToString and StringToWideString use
 * the remembered code page, while the other conversions take theirs as arguments. A failed
 * conversion comes back as empty text.
 */
#include "uKvCodePage.h"

#include "uKvApplicationInfo.h"
#include "uKvError.h"
#include "uKvLog.h"

// Row order matters, as both searches stop at the first match. The code en stands at 0x0409 and
// 0x2409 and yields 0x0409; the id 0x0409 stands under en and en_us and yields en, so en_us does
// not survive a round trip. An id holds the language in its low ten bits and the regional variant
// above them: 0x0807 is German, 0x07, with variant 2. A new row needs the array size raised too.
const TKvLangCodeInfo KvLanguageCodes[124] = {
    {"af", "Afrikaans", 0x0436},
    {"sq", "Albanian", 0x041C},
    {"ar_sa", "Arabic (Saudi Arabia)", 0x0401},
    {"ar_iq", "Arabic (Iraq)", 0x0801},
    {"ar_eg", "Arabic (Egypt)", 0x0C01},
    {"ar_ly", "Arabic (Libya)", 0x1001},
    {"ar_dz", "Arabic (Algeria)", 0x1401},
    {"ar_ma", "Arabic (Morocco)", 0x1801},
    {"ar_tn", "Arabic (Tunisia)", 0x1C01},
    {"ar_om", "Arabic (Oman)", 0x2001},
    {"ar_ye", "Arabic (Yemen)", 0x2401},
    {"ar_sy", "Arabic (Syria)", 0x2801},
    {"ar_jo", "Arabic (Jordan)", 0x2C01},
    {"ar_lb", "Arabic (Lebanon)", 0x3001},
    {"ar_kw", "Arabic (Kuwait)", 0x3401},
    {"ar_ae", "Arabic (U.A.E.)", 0x3801},
    {"ar_bh", "Arabic (Bahrain)", 0x3C01},
    {"ar_qa", "Arabic (Qatar)", 0x4001},
    {"eu", "Basque", 0x042D},
    {"bg", "Bulgarian", 0x0402},
    {"be", "Belarusian", 0x0423},
    {"ca", "Catalan", 0x0403},
    {"zh_tw", "Chinese (Taiwan)", 0x0404},
    {"zh_cn", "Chinese (PRC)", 0x0804},
    {"zh_hk", "Chinese (Hong Kong SAR)", 0x0C04},
    {"zh_sg", "Chinese (Singapore)", 0x1004},
    {"hr", "Croatian", 0x101A},
    {"cs", "Czech", 0x0405},
    {"da", "Danish", 0x0406},
    {"nl", "Dutch (Standard)", 0x0413},
    {"nl_be", "Dutch (Belgium)", 0x0813},
    {"en", "English", 0x0409},
    {"en_us", "English (United States)", 0x0409},
    {"en-gb", "English (United Kingdom)", 0x0809},
    {"en_au", "English (Australia)", 0x0C09},
    {"en_ca", "English (Canada)", 0x1009},
    {"en_nz", "English (New Zealand)", 0x1409},
    {"en_ie", "English (Ireland)", 0x1809},
    {"en_za", "English (South Africa)", 0x1C09},
    {"en_jm", "English (Jamaica)", 0x2009},
    {"en", "English (Caribbean)", 0x2409},
    {"en_bz", "English (Belize)", 0x2809},
    {"en_tt", "English (Trinidad)", 0x2C09},
    {"et", "Estonian", 0x0425},
    {"fo", "Faeroese", 0x0438},
    {"fa", "Farsi", 0x0429},
    {"fi", "Finnish", 0x040B},
    {"fr", "French (Standard)", 0x040C},
    {"fr_be", "French (Belgium)", 0x080C},
    {"fr_ca", "French (Canada)", 0x0C0C},
    {"fr_ch", "French (Switzerland)", 0x100C},
    {"fr_lu", "French (Luxembourg)", 0x140C},
    {"gd", "Gaelic (Scotland)", 0x043C},
    {"ga", "Gaelic (Ireland)", 0x083C},
    {"de", "German (Standard)", 0x0407},
    {"de_ch", "German (Switzerland)", 0x0807},
    {"de_at", "German (Austria)", 0x0C07},
    {"de_lu", "German (Luxembourg)", 0x1007},
    {"de_li", "German (Liechtenstein)", 0x1407},
    {"el", "Greek", 0x0408},
    {"he", "Hebrew", 0x040D},
    {"hi", "Hindi", 0x0439},
    {"hu", "Hungarian", 0x040E},
    {"is", "Icelandic", 0x040F},
    {"id", "Indonesian", 0x0421},
    {"it", "Italian (Standard)", 0x0410},
    {"it_ch", "Italian (Switzerland)", 0x0810},
    {"ja", "Japanese", 0x0411},
    {"ko", "Korean", 0x0412},
    {"ko", "Korean (Johab)", 0x0812},
    {"lv", "Latvian", 0x0426},
    {"lt", "Lithuanian", 0x0427},
    {"mk", "Macedonian (FYROM)", 0x042F},
    {"ms", "Malaysian", 0x043E},
    {"mt", "Maltese", 0x043A},
    {"no", "Norwegian (Bokmal)", 0x0414},
    {"no", "Norwegian (Nynorsk)", 0x0814},
    {"pl", "Polish", 0x0415},
    {"pt_br", "Portuguese (Brazil)", 0x0416},
    {"pt", "Portuguese (Portugal)", 0x0816},
    {"rm", "Rhaeto-Romanic", 0x0417},
    {"ro", "Romanian", 0x0418},
    {"ro_mo", "Romanian (Republic of Moldova)", 0x0818},
    {"ru", "Russian", 0x0419},
    {"ru_mo", "Russian (Republic of Moldova)", 0x0819},
    {"sz", "Sami (Lappish)", 0x043B},
    {"sr", "Serbian (Cyrillic)", 0x0C1A},
    {"sr", "Serbian (Latin)", 0x081A},
    {"sk", "Slovak", 0x041B},
    {"sl", "Slovenian", 0x0424},
    {"sb", "Sorbian", 0x042E},
    {"es", "Spanish (Spain)", 0x040A},
    {"es_mx", "Spanish (Mexico)", 0x080A},
    {"es_gt", "Spanish (Guatemala)", 0x100A},
    {"es_cr", "Spanish (Costa Rica)", 0x140A},
    {"es_pa", "Spanish (Panama)", 0x180A},
    {"es_do", "Spanish (Dominican Republic)", 0x1C0A},
    {"es_ve", "Spanish (Venezuela)", 0x200A},
    {"es_co", "Spanish (Colombia)", 0x240A},
    {"es_pe", "Spanish (Peru)", 0x280A},
    {"es_ar", "Spanish (Argentina)", 0x2C0A},
    {"es_ec", "Spanish (Ecuador)", 0x300A},
    {"es_cl", "Spanish (Chile)", 0x340A},
    {"es_uy", "Spanish (Uruguay)", 0x380A},
    {"es_py", "Spanish (Paraguay)", 0x3C0A},
    {"es_bo", "Spanish (Bolivia)", 0x400A},
    {"es_sv", "Spanish (El Salvador)", 0x440A},
    {"es_hn", "Spanish (Honduras)", 0x480A},
    {"es_ni", "Spanish (Nicaragua)", 0x4C0A},
    {"es_pr", "Spanish (Puerto Rico)", 0x500A},
    {"sx", "Sutu", 0x0430},
    {"sv", "Swedish", 0x041D},
    {"sv_fi", "Swedish (Finland)", 0x081D},
    {"th", "Thai", 0x041E},
    {"ts", "Tsonga", 0x0431},
    {"tn", "Tswana", 0x0432},
    {"tr", "Turkish", 0x041F},
    {"uk", "Ukrainian", 0x0422},
    {"ur", "Urdu", 0x0420},
    {"ve", "Venda", 0x0433},
    {"vi", "Vietnamese", 0x042A},
    {"xh", "Xhosa", 0x0434},
    {"ji", "Yiddish", 0x043D},
    {"zu", "Zulu", 0x0435},
};

namespace {
// Compares exactly, so case and separator count: pl is found, PL is not. The pointer leads into
// the constant table and stays valid; null means unknown.
const TKvLangCodeInfo* FindByCode(const String& aLangCode) {
  for (const auto& row : KvLanguageCodes) {
    if (AsciiToString(row.theSymbol) == aLangCode) return &row;
  }
  return nullptr;
}

const TKvLangCodeInfo* FindByLCID(uint32_t aLCID) {
  for (const auto& row : KvLanguageCodes) {
    if (row.theLCID == aLCID) return &row;
  }
  return nullptr;
}

// Drops whatever follows a terminator: the four characters a, b, zero, c become ab. Without a
// zero, find gives npos and substr keeps the whole text.
String UpToFirstZero(const String& aText) { return aText.substr(0, aText.find(u'\0')); }
std::string UpToFirstZero(const std::string& aText) { return aText.substr(0, aText.find('\0')); }
}  // namespace

// The charset is stored even when the system knows no code page for it; the earlier code page then
// stays in force for conversions.
void TKvCodePage::SetCharset(uint8_t aCharset) {
  theCharset = aCharset;
  uint32_t codePage = 0;
  if (KvCodePageSystem::CharsetToCodePage(aCharset, codePage)) theCodePage = codePage;
}

// The mirror of SetCharset: an unmapped code page is stored and the earlier charset stays.
void TKvCodePage::SetCodePage(uint32_t aCodePage) {
  theCodePage = aCodePage;
  uint8_t charset = 0;
  if (KvCodePageSystem::CodePageToCharset(aCodePage, charset)) theCharset = charset;
}

// Takes both values together from the locale when the system offers them, otherwise starts from
// the locale's ANSI code page and lets SetCodePage look up the charset. With neither, the object
// stays as it was.
void TKvCodePage::SetLocale(uint16_t aLangId) {
  uint8_t charset = 0;
  uint32_t codePage = 0;
  if (KvCodePageSystem::LocaleToCharsetInfo(aLangId, charset, codePage)) {
    theCharset = charset;
    theCodePage = codePage;
  } else if (KvCodePageSystem::LocaleAnsiCodePage(aLangId, codePage)) {
    SetCodePage(codePage);
  }
}

uint32_t TKvCodePage::CharsetToCodePage(uint8_t aCharset) {
  uint32_t codePage = 0;
  return KvCodePageSystem::CharsetToCodePage(aCharset, codePage) ? codePage : 0;
}

// Follows the same two routes as SetLocale but leaves the object alone; the second route needs
// both of its lookups to succeed before the default is avoided.
uint8_t TKvCodePage::LocaleToCharset(uint16_t aLangId) {
  uint8_t charset = 0;
  uint32_t codePage = 0;
  if (KvCodePageSystem::LocaleToCharsetInfo(aLangId, charset, codePage)) return charset;
  if (KvCodePageSystem::LocaleAnsiCodePage(aLangId, codePage) && KvCodePageSystem::CodePageToCharset(codePage, charset)) {
    return charset;
  }
  return kvDefaultCharset;
}

String TKvCodePage::LCIDToLangCode(uint32_t aLCID) {
  const auto* row = FindByLCID(aLCID);
  return row ? AsciiToString(row->theSymbol) : String();
}

// Returns 0 for an unknown code. For a repeated one the first row decides, so ko gives 0x0412, not
// 0x0812.
uint32_t TKvCodePage::LangCodeToLCID(const String& aLangCode) {
  const auto* row = FindByCode(aLangCode);
  return row ? row->theLCID : 0;
}

String TKvCodePage::GetLangNameByLangCode(const String& aLangCode) {
  const auto* row = FindByCode(aLangCode);
  return row ? AsciiToString(row->theName) : String();
}

// The id 0x0409 gives English, the first of its two rows. English (Caribbean) is reached by its id
// 0x2409 but not by its code, since en leads to the earlier row.
String TKvCodePage::GetLangNameByLCID(uint32_t aLCID) {
  const auto* row = FindByLCID(aLCID);
  return row ? AsciiToString(row->theName) : String();
}

std::string TKvCodePage::WideStringToString(const String& aWideString) const {
  return WideStringToCodePage(aWideString, theCodePage);
}

// An empty result stands for empty input and for a failed conversion alike, with nothing logged
// here. Whatever a failed call left in result is dropped.
std::string TKvCodePage::WideStringToCodePage(const String& aWideString, uint32_t aCodePage) {
  const String text = UpToFirstZero(aWideString);
  std::string result;
  if (text.empty() || !KvCodePageSystem::FromUnicode(aCodePage, text, result)) return std::string();
  return result;
}

// Unlike the opposite direction, a failure here is logged before the empty text is returned.
String TKvCodePage::CodePageToUnicode(uint32_t aCodePage, const std::string& aString) {
  const std::string bytes = UpToFirstZero(aString);
  String result;
  if (bytes.empty()) return result;
  if (!KvCodePageSystem::ToUnicode(aCodePage, bytes, result)) {
    // Read at once, before the logging calls can change the system's last error.
    const uint32_t error = KvLastSystemError();
    // Conversions may run while the application object does not exist; the failure then goes
    // unlogged.
    if (KvApplicationInfo != nullptr) {
      KvApplicationInfo->Log().Error(u"TKvCodePage.CodePageToUnicode - Failed to convert with error 0x%.8x", {error});
    }
    return String();
  }
  return result;
}

String TKvCodePage::StringToWideString(const std::string& aString) const { return CodePageToUnicode(theCodePage, aString); }

// Goes through Unicode as the common middle form. If the first step fails, its empty text makes
// the second return empty as well.
std::string TKvCodePage::ToAnsiString(const std::string& aString, uint32_t aSourceCP, uint32_t aTargetCP) {
  return WideStringToCodePage(CodePageToUnicode(aSourceCP, aString), aTargetCP);
}

std::string TKvCodePage::ToAnsiString(const String& aString, uint32_t aTargetCP) {
  return WideStringToCodePage(aString, aTargetCP);
}

String TKvCodePage::ToWideString(const std::string& aString, uint32_t aSourceCP) {
  return CodePageToUnicode(aSourceCP, aString);
}

// Passes the text through whole, including anything behind a zero, where the converting overload
// would cut it.
String TKvCodePage::ToWideString(const String& aString) { return aString; }

// Takes no account of theCodePage: the system helper gets the bytes alone.
std::string TKvCodePage::UpperCase(const std::string& aString) { return KvCodePageSystem::UpperCase(aString); }

String TKvCodePage::UpperCase(const String& aString) { return KvCodePageSystem::UpperCase(aString); }
