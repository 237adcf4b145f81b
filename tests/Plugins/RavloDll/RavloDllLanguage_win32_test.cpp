// The plug-in's language as the host sees it through Ravlo.dll's slots: the title and the
// extension's description are caption 22 of the language file beside the library, in the
// host's language, else in the file's default language, and empty without a usable file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LoadedRavlo.h"

namespace {

class RavloDllLanguage : public TLoadedRavloTest {
 protected:
  void SetUp() override {}
  void TearDown() override {
    Unload();
    if (!fCopy.empty()) {
      DeleteFileW((fCopy + L"Ravlo.dll").c_str());
      DeleteFileW((fCopy + L"Ravlo.mld").c_str());
      RemoveDirectoryW(fCopy.c_str());
    }
  }

  // A copy of Ravlo.dll alone in a folder of its own (with aLanguageFile as its Ravlo.mld
  // when given): its path.
  std::wstring CopyOfTheLibrary(const std::string* aLanguageFile) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    fCopy = std::wstring(temp) + L"ravlo-language-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(fCopy.c_str(), nullptr);
    EXPECT_TRUE(CopyFileW(L"" RAVLO_DLL_PATH, (fCopy + L"Ravlo.dll").c_str(), FALSE));
    if (aLanguageFile) {
      std::ofstream file(std::filesystem::path(fCopy + L"Ravlo.mld"), std::ios::binary);
      file << *aLanguageFile;
    }
    return fCopy + L"Ravlo.dll";
  }

  std::string Title() {
    BSTR text = nullptr;
    EXPECT_EQ(fPlugin->GetTitle(&text), S_OK);
    std::string result = Utf8(text);
    SysFreeString(text);
    return result;
  }
  // What the host hears from EnumExtensions for imports.
  std::vector<std::string> Extensions() {
    TInterfacePtr<TTestEnumExtensionsCallback> callback(new TTestEnumExtensionsCallback(fRecord));
    fRecord.Clear();
    TArpResult result = aprFailed;
    EXPECT_EQ(fPlugin->EnumExtensions(etImport, callback.Get(), &result), S_OK);
    EXPECT_EQ(result, aprOK);
    return fRecord.Calls();
  }
  static std::vector<std::string> Extension(const std::string& aDescription) {
    return {"EnumCb.AddExtension(0,\".xlsx\",\"" + aDescription + "\")"};
  }

  std::wstring fCopy;
};

}  // namespace

TEST_F(RavloDllLanguage, TheTitleIsCaption22OfTheHostsLanguageElseOfTheDefaultOne) {
  const struct {
    int32_t LanguageId;
    const char* Title;
  } cases[] = {
      {0x0415, "Import z Ravlo"},
      {0x0409, "Import from Ravlo"},
      {0x0407, "Import aus Ravlo"},
      {0x0411, "Import z Ravlo"},  // Japanese: not in the file, its default (Polish)
      {0, "Import z Ravlo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.LanguageId);
    Load(L"" RAVLO_DLL_PATH, c.LanguageId);
    EXPECT_EQ(Title(), c.Title);
    EXPECT_EQ(Extensions(), Extension(c.Title));
    Unload();
  }
}

TEST_F(RavloDllLanguage, SetLanguageIdAndASecondInitializeSelectAgain) {
  Load(L"" RAVLO_DLL_PATH, 0x0409);
  EXPECT_EQ(fPlugin->SetLanguageId(0x0407), S_OK);
  EXPECT_EQ(Title(), "Import aus Ravlo");
  EXPECT_EQ(Extensions(), Extension("Import aus Ravlo"));
  EXPECT_EQ(fPlugin->SetLanguageId(0x0C0C), S_OK);  // French (Canada): the default
  EXPECT_EQ(Title(), "Import z Ravlo");
  int32_t language = 0;
  EXPECT_EQ(fPlugin->GetLanguageId(&language), S_OK);
  EXPECT_EQ(language, 0x0C0C);

  TArpResult result = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
  TWideString regRoot(u"Software\\RavloTest");
  EXPECT_EQ(fPlugin->Initialize(regRoot.Get(), 0x0409, fArdeno.Get(), &result), S_OK);
  EXPECT_EQ(result, aprOK);
  EXPECT_EQ(Title(), "Import from Ravlo");
}

TEST_F(RavloDllLanguage, WithoutALanguageFileItStartsWithEmptyTexts) {
  Load(CopyOfTheLibrary(nullptr), 0x0409);
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(Extensions(), Extension(""));
  EXPECT_EQ(fPlugin->SetLanguageId(0x0415), S_OK);
  EXPECT_EQ(Title(), "");
  TArpResult result = aprFailed;
  EXPECT_EQ(fPlugin->Finalize(&result), S_OK);
  EXPECT_EQ(result, aprOK);
}

TEST_F(RavloDllLanguage, AnUnreadableLanguageFileIsLikeNone) {
  for (const std::string& bytes : {std::string("PKMLF"), std::string("\x05\0\0\0PKMLG\0\3\0\0", 13),
                                   std::string(4096, '\xFF')}) {
    Load(CopyOfTheLibrary(&bytes), 0x0409);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Extensions(), Extension(""));
    Unload();
  }
}
