/*
 * Builds the form in its constructor: first the panel, which gets the language manager and the
 * event handlers, then the controls, which Place names, positions and ties to the panel. The
 * identifiers join the two halves of the data, as kBoundFormCaptions holds the words and the
 * controls hold the numbers. The handlers write what happens into Events, which a test can read or
 * clear.
 */
#pragma once
// A form built in code as the plug-in builds its forms: a window panel over the whole
// client area, linked to the language manager, and one language-bound control of each
// class on it, each with its design text and a caption identifier.
#include <string>
#include <vector>

#include "PKWButton.h"
#include "PKWEdit.h"
#include "PKWGroupBox.h"
#include "PKWLabel.h"
#include "PKWLinkLabel.h"
#include "PKWPKLabel.h"
#include "PKWPKButton.h"
#include "ui/Form.h"
#include "uPKWWindow.h"
#include "BoundFormFixture.h"

// Caption identifiers of the form's texts.
enum : int32_t {
  kButtonCaption = 1,
  kGroupCaption = 2,
  kLabelCaption = 3,
  kEditHint = 4,
  kEditTextHint = 5,
  kEditHotName = 6,
  kButtonHotName = 7,
  kBackCaption = 8,
  kHeadingCaption = 9,
  kLinkCaption = 10,
  kMissingCaption = 99,  // the language file lacks it
};

// The form's texts in English and German (one hot name has no German word).
inline const std::vector<TCaptionRow> kBoundFormCaptions{
    {kButtonCaption, u"Next", u"Weiter"},
    {kGroupCaption, u"Project", u"Projekt"},
    {kLabelCaption, u"Name", u"Name"},
    {kEditHint, u"The project's name", u"Der Name des Projekts"},
    {kEditTextHint, u"New project", u"Neues Projekt"},
    {kEditHotName, u"Project name", u"Projektname"},
    {kButtonHotName, u"Go on", u""},
    {kBackCaption, u"Back", u"Zur\u00FCck"},
    {kHeadingCaption, u"Materials", u"Materialien"},
    {kLinkCaption, u"Home page", u"Startseite"},
};

class TBoundForm : public TForm {
 public:
  TBoundForm(TComponent* aOwner, TPKWMain* aMain) : TForm(aOwner) {
    SetName(u"fBound");
    SetCaption(u"Bound controls");
    SetBorderStyle(bsDialog);
    // Group and Button both end at 410 (10 + 400 and 300 + 110), which leaves a margin of 10 on
    // the right.
    SetClientSize(420, 240);
    SetOnKeyDown(TKeyEvent::Of<&TBoundForm::FormKeyDown>(this));

    // The panel must exist before the first Place call, which uses it as the default parent and as
    // the window of every control.
    PKW = new TPKWWindow(this);
    PKW->SetName(u"PKW");
    PKW->SetParent(this);
    PKW->SetAlign(alClient);
    // Only the panel is given the manager; the controls reach it through the window that Place
    // sets.
    PKW->SetPKWMain(aMain);
    PKW->SetOnUpdateLanguage(TNotifyEvent::Of<&TBoundForm::UpdateLanguage>(this));
    PKW->SetOnKeyTextChange(TPKWKeyTextChangeEvent::Of<&TBoundForm::KeyTextChange>(this));

    Group = Place(new TPKWGroupBox(this), u"Group", 10, 10, 400, 130);
    Group->SetCaption(u"Design group");
    Group->SetCaptionId(kGroupCaption);

    // With Group as parent the position counts from the group's corner, so 20, 30 here is 30, 40
    // on the panel.
    Heading = Place(new TPKWPKLabel(this), u"Heading", 20, 30, 200, 17, Group);
    Heading->SetCaption(u"Design heading");
    Heading->SetCaptionId(kHeadingCaption);
    // The suffix is kept apart from the word, so it survives a language switch: "Materials:"
    // becomes "Materialien:".
    Heading->SetCaptionSuffix(u":");

    Link = Place(new TPKWLinkLabel(this), u"Link", 20, 60, 200, 20, Group);
    Link->SetCaption(u"Design link");
    Link->SetCaptionId(kLinkCaption);

    Label = Place(new TPKWLabel(this), u"Label", 10, 150, 120, 17);
    Label->SetCaption(u"Design label");
    Label->SetCaptionId(kLabelCaption);
    Label->SetCaptionSuffix(u":");

    Edit = Place(new TPKWEdit(this), u"Edit", 140, 148, 150, 21);
    // The edit has no caption; its hint, text hint and hot name each have an identifier of their
    // own.
    Edit->SetHintId(kEditHint);
    Edit->SetTextHintId(kEditTextHint);
    Edit->SetHotNameId(kEditHotName);
    // Set here and not with the label's other values, because the edit has to exist first.
    Label->SetFocusControl(Edit);

    Button = Place(new TPKWButton(this), u"Button", 300, 190, 110, 27);
    Button->SetCaption(u"Design button");
    Button->SetCaptionId(kButtonCaption);
    Button->SetCaptionSuffix(u"...");
    Button->SetHotNameId(kButtonHotName);

    Other = Place(new TPKWButton(this), u"Other", 180, 190, 110, 27);
    Other->SetCaption(u"Design other");
    // No word exists for this identifier, so the design text stays in both languages.
    Other->SetCaptionId(kMissingCaption);

    Back = Place(new TPKWPKButton(this), u"Back", 10, 190, 110, 27);
    Back->SetCaption(u"Design back");
    Back->SetCaptionId(kBackCaption);
    Back->SetCaptionSuffix(u" <");
  }

  // Returns the control in its own type, so that the caller can go on with setters TControl lacks.
  template <class T>
  T* Place(T* aControl, const char16_t* aName, int aLeft, int aTop, int aWidth, int aHeight,
           TWinControl* aParent = nullptr) {
    aControl->SetName(aName);
    aControl->SetParent(aParent != nullptr ? aParent : PKW);
    aControl->SetBounds(aLeft, aTop, aWidth, aHeight);
    // Being a child of the panel does not bind a control to the language; this link does, also for
    // controls inside Group.
    aControl->SetWindow(PKW);
    return aControl;
  }

  // The form owns the controls, being passed to each as owner, so these pointers are never deleted
  // here.
  TPKWWindow* PKW = nullptr;
  TPKWGroupBox* Group = nullptr;
  TPKWPKLabel* Heading = nullptr;
  TPKWLinkLabel* Link = nullptr;
  TPKWLabel* Label = nullptr;
  TPKWEdit* Edit = nullptr;
  TPKWButton* Button = nullptr;
  TPKWButton* Other = nullptr;
  TPKWPKButton* Back = nullptr;

  // What happened, in order: "language", "form key <code>", "key text <text>".
  std::vector<std::u16string> Events;

 private:
  void UpdateLanguage(TObject*) { Events.push_back(u"language"); }
  // The key is passed by reference and left unchanged; Enter, code 13, is recorded as "form key
  // 13".
  void FormKeyDown(TObject*, uint16_t& aKey, TShiftState) { Events.push_back(u"form key " + IntText(aKey)); }
  void KeyTextChange(TObject*, const String& aText) { Events.push_back(u"key text " + aText); }
  static std::u16string IntText(int aValue) {
    const std::string text = std::to_string(aValue);
    // Decimal digits and the minus sign are ASCII, so copying char by char gives correct UTF-16.
    return std::u16string(text.begin(), text.end());
  }
};
