#pragma once
// The about box: the plug-in's name, version, author and rights holder, and a link to the
// maker's web page. It keeps its placement under the host's registry root and writes its
// texts anew whenever the language changes while it shows.
#include "PKWLinkLabel.h"
#include "PKWPKButton.h"
#include "PKWPKLabel.h"
#include "uKvAutoScalingForm.h"
#include "uPKWWindow.h"
#include "ui/Image.h"

class TfAbout : public TKvAutoScalingForm {
 public:
  explicit TfAbout(TComponent* aOwner);

  // The registry root under which the placement is kept.
  const String& RegRoot() const { return theRegRoot; }
  void SetRegRoot(const String& aValue) { theRegRoot = aValue; }

  TPKWWindow* PKW;
  TImage* iLogo;
  TPKWPKLabel* lName;
  TPKWPKLabel* PKLabel1;
  TPKWPKLabel* lVersion;
  TPKWPKLabel* lAuthorCaption;
  TPKWPKLabel* lAuthor;
  TPKWPKLabel* lRightsCaption;
  TPKWPKLabel* lRights;
  TPKWLinkLabel* lWebPage;
  TPKWPKButton* bOK;

 private:
  void FormShow(TObject* aSender);
  void FormCloseQuery(TObject* aSender, bool& aCanClose);
  void PKWUpdateLanguage(TObject* aSender);
  void bOKClick(TObject* aSender);
  // Caption 4, a blank and the module's four-part file version.
  void ShowVersion();
  // A translated name longer than the dialog is wide gets a smaller font, not clipped.
  void FitName();

  String theRegRoot;
};

// The dialog while it shows, else nil.
extern TfAbout* fAbout;
