#pragma once
// The import wizard: page 1 lists the groups of a cutting list to tick; page 2 one row per
// material key of the ticked groups, where the user assigns a host material and, for rows
// with edge bands, a host band through two combos that float over the list; page 3 (only
// when the host works with projects) the project's name and due date. Finishing creates
// the project and the panels in the host.
#include <map>
#include <memory>
#include <vector>

#include "PKWButton.h"
#include "PKWEdit.h"
#include "PKWGroupBox.h"
#include "PKWLabel.h"
#include "rtl/InterfacePtr.h"
#include "ui/DatePicker.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/Panel.h"
#include "uArRvlConfig.h"
#include "uArRvlGroup.h"
#include "uArRvlImportPanels.h"
#include "uIArdeno.h"
#include "uIDevices.h"
#include "uIFormats.h"
#include "uISheets.h"
#include "uKvApplicationInfo.h"
#include "uKvAutoScalingForm.h"
#include "uPKCombo.h"
#include "uPKNotebook.h"
#include "PKWPKButton.h"
#include "PKWPKLabel.h"
#include "uPKWWindow.h"

class TfArRvlImport : public TKvAutoScalingForm {
 public:
  // Data of one row of page 2: one material key.
  class TMaterialItem : public TObject {
   public:
    TMaterialItem(const String& aKey, const TArRvlItem& aItem);
    void AddItem(const TArRvlItem& aItem);  // ors the row's band flags in
    const String& MaterialKey() const { return fMaterialKey; }
    double Thickness() const { return fThickness; }
    const String& Color() const { return fColor; }
    bool HasBands() const { return fHasBands; }

   private:
    String fMaterialKey;
    double fThickness;
    String fColor;
    bool fHasBands;
  };
  // What a combo entry stands for; the combo's list owns it.
  class TMaterialData : public TObject {
   public:
    explicit TMaterialData(IMaterial* aMaterial) : fMaterial(aMaterial) {}
    IMaterial* Material() const { return fMaterial.Get(); }

   private:
    TInterfacePtr<IMaterial> fMaterial;
  };
  class TBandData : public TObject {
   public:
    explicit TBandData(IBand* aBand) : fBand(aBand) {}
    IBand* Band() const { return fBand.Get(); }

   private:
    TInterfacePtr<IBand> fBand;
  };

  // aLanguage gives every text; the form has no owner (it is shown and freed by LoadFile).
  TfArRvlImport(TComponent* aOwner, TPKWMain* aLanguage, TArRvlConfig& aConfig);
  ~TfArRvlImport() override;

  IArdeno* Ardeno() const { return theArdeno.Get(); }
  void SetArdeno(IArdeno* aValue) { theArdeno = aValue; }
  IDevices* Devices() const { return theDevices.Get(); }
  void SetDevices(IDevices* aValue) { theDevices = aValue; }
  IMaterials* Materials() const { return theMaterials.Get(); }
  void SetMaterials(IMaterials* aValue) { theMaterials = aValue; }
  IBands* Bands() const { return theBands.Get(); }
  void SetBands(IBands* aValue) { theBands = aValue; }
  IProjects* Projects() const { return theProjects.Get(); }
  void SetProjects(IProjects* aValue) { theProjects = aValue; }
  IFormats* Formats() const { return theFormats.Get(); }
  void SetFormats(IFormats* aValue) { theFormats = aValue; }
  ISheets* Sheets() const { return theSheets.Get(); }
  void SetSheets(ISheets* aValue) { theSheets = aValue; }
  const String& RegRoot() const { return theRegRoot; }
  void SetRegRoot(const String& aValue) { theRegRoot = aValue; }
  // Not owned.
  TArRvlGroups* Groups() const { return theGroups; }
  void SetGroups(TArRvlGroups* aValue) { theGroups = aValue; }

  void Dispatch(TMessage& aMessage) override;

 private:
  void CreateControls();
  void FormCreate(TObject* aSender);
  void FormDestroy(TObject* aSender);
  void FormShow(TObject* aSender);
  void FormActivate(TObject* aSender);
  void FormCloseQuery(TObject* aSender, bool& aCanClose);
  void WindowUpdateLanguage(TObject* aSender);
  void nbMainPageChanged(TObject* aSender);
  void bNextClick(TObject* aSender);
  void bBackClick(TObject* aSender);
  void bAutoAssignClick(TObject* aSender);
  void lvMaterialsSelectItem(TObject* aSender, TListItem* aItem, bool aSelected);
  void lvMaterialsItemChecked(TObject* aSender, TListItem* aItem);
  void cbMaterialChange(TObject* aSender);
  void cbBandChange(TObject* aSender);

  void FillGroupsList();
  void FillMaterialsList();
  bool CheckGroupsChecked();
  bool CheckMaterialsAssigned();
  void FillMaterialCombo(TPKCombo& aCombo, int32_t aThickness, IMaterial* aCurrent);
  void FillBandCombo(TPKCombo& aCombo, int32_t aThickness, IBand* aCurrent);
  // The change of a floating combo: the chosen host entry (or none) becomes the selected
  // row's, shown in aColumn; the last entry asks aCreate for a new one and refills by aFill.
  template <typename TData, typename TInterface, typename TCreate, typename TCaption, typename TFill>
  void HostComboChange(TPKCombo& aCombo, std::map<String, TInterfacePtr<TInterface>>& aMap, int aColumn,
                       TCreate aCreate, TCaption aCaptionOf, TFill aFill);
  String GetMaterialCaption(IMaterial* aMaterial);
  String GetBandCaption(IBand* aBand);
  void UpdateButtons();
  void LvMaterialsWndProc(TMessage& aMessage);
  void DoImport();

  bool UseProjects();
  int LastPageIndex();
  void ShowPage(int aIndex);
  // Runs a handler; a failure is shown to the user and the wizard stays open.
  template <typename THandler>
  void Guarded(THandler aHandler);
  void ShowMessage(int32_t aTextId);
  TMaterialItem& ItemOf(TListItem& aRow) const;
  // The bounds of column aColumn of aRow, widened by a pixel up and down.
  TRect ComboBounds(TListItem& aRow, int aColumn) const;
  void PlaceCombos(TListItem& aRow);
  TKvWindowForm WindowForm();
  // The thickness column: the host's text of the thickness and " mm".
  String RowCaption(double aThickness);
  // Selects and focuses aRow, focuses aCombo and opens its list.
  void PointAtCombo(TListItem& aRow, TPKCombo& aCombo);

  int32_t theMinWidth = 0;
  int32_t theMinHeight = 0;
  TInterfacePtr<IArdeno> theArdeno;
  TInterfacePtr<IDevices> theDevices;
  TInterfacePtr<IMaterials> theMaterials;
  TInterfacePtr<IBands> theBands;
  TInterfacePtr<IProjects> theProjects;
  TInterfacePtr<IFormats> theFormats;
  TInterfacePtr<ISheets> theSheets;
  String theRegRoot;
  TArRvlGroups* theGroups = nullptr;
  std::unique_ptr<std::map<String, std::unique_ptr<TMaterialItem>>> theMaterialItemMap;
  std::unique_ptr<TArRvlExistMap> theMaterialExistMap;
  std::unique_ptr<TArRvlMaterialMap> theMaterialMap;
  std::unique_ptr<TArRvlIdMap> theMaterialIdMap;
  std::unique_ptr<TArRvlBandMap> theBandMap;
  std::unique_ptr<TArRvlIdMap> theBandIdMap;
  TWndMethod theOldLvMaterialsWndProc;

  TPKWMain* theLanguage;
  TArRvlConfig& theConfig;
  // The page that Back and Next showed last; any other page change is refused.
  int thePageIndex = 0;
  // Set once page 2 was filled from page 1 and page 3 shown through Next.
  bool theMaterialsFilled = false;
  bool theProjectShown = false;
  // Failures of handlers that wait to be shown.
  std::vector<String> theFailures;

  TPKWWindow* PKWWindow1;
  TPanel* pHeader;
  TImage* iLogo;
  TPKWPKLabel* PKWPKLabel1;
  TPKWPKLabel* PKWPKLabel2;
  TPKWPKButton* bBack;
  TPKWPKButton* bNext;
  TPKWPKButton* hbCancel;
  TPKNotebook* nbMain;
  TPKNotebookPage* npGroups;
  TPKNotebookPage* npMaterials;
  TPKNotebookPage* npProject;
  TPKWPKLabel* lGroups;
  TListView* lvGroups;
  TPKWPKLabel* lMaterials;
  TListView* lvMaterials;
  TPKCombo* cbMaterial;
  TPKCombo* cbBand;
  TPKWButton* bAutoAssign;
  TPKWGroupBox* gbProject;
  TPKWLabel* lProjectName;
  TPKWEdit* eProjectName;
  TPKWLabel* lDueDate;
  TDateTimePicker* dtpDueDate;
};

// The wizard while LoadFile shows it, else nil.
extern TfArRvlImport* fArRvlImport;
