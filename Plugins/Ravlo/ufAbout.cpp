/*
 * Builds the about dialog in code and keeps its texts in step with the language manager. The
 * constructor places the controls on PKW, gives the translatable ones a caption number and
 * connects the form's events. Showing the form fills in the version and restores the stored
 * placement; asking it to close stores the placement again. A language update rewrites the title
 * and version, which the code composes itself, then refits the name. The registry root has to be
 * set before the form shows.
 */
#include "ufAbout.h"

#include <string>

#include "uKvApplicationInfo.h"
#include "udmArRvlMain.h"
#include "ui/Application.h"
#include "ui/PngImage.h"

TfAbout* fAbout = nullptr;

namespace {
const String kAuthor = u"Kelvora Software";
const String kRightsHolder = u"Kelvora Software";
// The maker's web page: shown as the link's text and opened by it.
const String kWebPage = u"https://www.kelvora.example/ravlo";

// Numbers under which the manager holds the captions; they have to agree with the language file.
enum : int32_t {
  kProductCaption = 1,
  kAuthorCaption = 2,
  kRightsCaption = 3,
  kVersionCaption = 4,
  kOKCaption = 5,
  kAboutCaption = 6,
  kNameCaption = 33,
};

template <class T>
T* Place(T* aControl, TWinControl* aParent, const char16_t* aName, int aLeft, int aTop, int aWidth, int aHeight) {
  aControl->SetName(aName);
  aControl->SetParent(aParent);
  aControl->SetBounds(aLeft, aTop, aWidth, aHeight);
  return aControl;
}

constexpr int kNamePoints = 19;
constexpr int kSmallestNamePoints = 9;

// Measures the text in pixels on a screen device context. The old font is selected again before
// the release, so that the context does not go back still holding the caller's font.
int TextWidth(TFont& aFont, const String& aText) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, aFont.Handle());
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(aText.c_str()), static_cast<int>(aText.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

String VersionPart(uint16_t aPart) { return AsciiToString(std::to_string(aPart)); }
}  // namespace

TfAbout::TfAbout(TComponent* aOwner) : TKvAutoScalingForm(aOwner) {
  SetName(u"fAbout");
  SetCaption(u"O wtyczce...");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(473, 170);
  SetOnShow(TNotifyEvent::Of<&TfAbout::FormShow>(this));
  SetOnCloseQuery(TCloseQueryEvent::Of<&TfAbout::FormCloseQuery>(this));

  PKW = Place(new TPKWWindow(this), this, u"PKW", 0, 0, 473, 170);
  PKW->SetAlign(alClient);
  // Null when no data module exists; ShowVersion then leaves out the caption.
  PKW->SetPKWMain(dmArRvlMain != nullptr ? &dmArRvlMain->PKWM() : nullptr);
  PKW->SetOnUpdateLanguage(TNotifyEvent::Of<&TfAbout::PKWUpdateLanguage>(this));

  iLogo = Place(new TImage(this), PKW, u"iLogo", 12, 48, 80, 57);
  iLogo->SetCenter(true);
  TPngImage logo;
  logo.LoadFromResourceName(HInstance(), u"ABOUTLOGO");
  iLogo->Picture().SetGraphic(&logo);

  // A caption number of 0 marks a text that is not translated, such as the author's name.
  // Auto-size is off so that a label keeps its placed width, which FitName measures against.
  auto label = [this](const char16_t* aName, int aLeft, int aTop, int aWidth, int aHeight, const String& aText,
                      int32_t aCaptionId) {
    TPKWPKLabel* control = Place(new TPKWPKLabel(this), PKW, aName, aLeft, aTop, aWidth, aHeight);
    control->SetAutoSize(false);
    control->SetCaption(aText);
    if (aCaptionId != 0) control->SetCaptionId(aCaptionId);
    control->SetWindow(PKW);
    return control;
  };
  lName = label(u"lName", 12, 6, 449, 34, u"Import rozkroju z Ravlo", kNameCaption);
  lName->Font().SetSize(kNamePoints);
  lName->Font().SetStyle({fsBold});
  PKLabel1 = label(u"PKLabel1", 104, 48, 357, 16, u"Wtyczka dla programu Ardeno", kProductCaption);
  PKLabel1->Font().SetSize(9);
  lVersion = label(u"lVersion", 104, 64, 357, 16, u"", 0);
  lVersion->SetAlignment(taRightJustify);
  lAuthorCaption = label(u"lAuthorCaption", 104, 88, 120, 16, u"Autor:", kAuthorCaption);
  lAuthorCaption->SetCaptionSuffix(u":");
  lAuthor = label(u"lAuthor", 230, 88, 231, 16, kAuthor, 0);
  lRightsCaption = label(u"lRightsCaption", 104, 108, 120, 16, u"W\u0142a\u015Bciciel praw:", kRightsCaption);
  lRightsCaption->SetCaptionSuffix(u":");
  lRights = label(u"lRights", 230, 108, 231, 16, kRightsHolder, 0);

  lWebPage = Place(new TPKWLinkLabel(this), PKW, u"lWebPage", 104, 136, 260, 20);
  lWebPage->SetCaption(kWebPage);
  lWebPage->SetLink(kWebPage);
  lWebPage->SetLinkType(ltHTML);
  lWebPage->SetWindow(PKW);

  bOK = Place(new TPKWPKButton(this), PKW, u"bOK", 381, 131, 80, 27);
  bOK->SetCaption(u"OK");
  bOK->SetCaptionId(kOKCaption);
  bOK->SetDefault(true);
  // Enter and Esc both press this one button.
  bOK->SetCancel(true);
  bOK->SetModalResult(mrOk);
  bOK->SetOnClick(TNotifyEvent::Of<&TfAbout::bOKClick>(this));
  bOK->SetWindow(PKW);
}

void TfAbout::ShowVersion() {
  uint16_t major = 0, minor = 0, release = 0, build = 0;
  TKvApplicationInfo::GetProductVersion(KvApplicationInfo->ModuleName(), major, minor, release, build);
  const TPKWMain* manager = PKW->PKWMain();
  const String caption = manager != nullptr ? manager->GetCaption(kVersionCaption) : String();
  lVersion->SetCaption(caption + u" " + VersionPart(major) + u"." + VersionPart(minor) + u"." + VersionPart(release) +
                       u"." + VersionPart(build));
}

// Starts again from 19 points on every call, so a short name after a long one regains its full
// size. A name that first fits at 16 points takes three steps, to 18, 17 and 16; at 9 points the
// loop ends even if the text is still too wide.
void TfAbout::FitName() {
  // The label may take its new text only after this handler: measure the text it will show.
  const String translated = PKW->PKWMain()->GetCaption(kNameCaption);
  const String name = translated.empty() ? lName->Caption() : translated;
  TFont& font = lName->Font();
  font.SetSize(kNamePoints);
  while (font.Size() > kSmallestNamePoints && TextWidth(font, name) > lName->Width()) font.SetSize(font.Size() - 1);
}

void TfAbout::FormShow(TObject*) {
  ShowVersion();
  KvApplicationInfo->JustReadWindowRect({Handle(), Name(), PixelsPerInch()}, theRegRoot);
}

void TfAbout::FormCloseQuery(TObject*, bool& aCanClose) {
  KvApplicationInfo->SaveWindowRect({Handle(), Name(), PixelsPerInch()}, theRegRoot);
  aCanClose = true;
}

void TfAbout::PKWUpdateLanguage(TObject*) {
  SetCaption(PKW->PKWMain()->GetCaption(kAboutCaption) + u"...");
  // The version label has no caption number, so a new language reaches it only through this call.
  ShowVersion();
  FitName();
}

void TfAbout::bOKClick(TObject*) { Close(); }
