/*
 * Runs the import wizard: a page of groups, a page of materials and, when the host uses projects,
 * a project page. Next builds one material row per distinct key from the ticked groups, and
 * choices made in the floating combos or by auto-assignment land in theMaterialMap and theBandMap
 * under that key. DoImport checks the rows again, passes groups and maps to ImportPanels and then
 * writes the identifier maps back to theConfig. Rows hold raw pointers into theGroups and
 * theMaterialItemMap, so they must go before those objects do. A Tag of 1 on the list or a combo
 * marks changes made by code.
 */
#include "uArRvlImport.h"

#include <cmath>

#include "rtl/DateTime.h"
#include "rtl/SafeCall.h"
#include "rtl/WideString.h"
#include "ui/Application.h"
#include "ui/PngImage.h"
#include "uArRvlHostMaterials.h"
#include "uKvApplicationInfo.h"

namespace {

// These follow the order in which CreateControls makes the pages; Back relies on them being
// consecutive.
constexpr int kPageGroups = 0, kPageMaterials = 1, kPageProject = 2;
// Column 0 is the row's caption, so column n is sub-item n - 1: the material is sub-item 1 and the
// band sub-item 2.
constexpr int kMaterialColumn = 2, kBandColumn = 3;
// Shows the failures of the handlers (posted to the wizard).
constexpr UINT kShowFailure = WM_APP + 0x152;

// Rounds because decimal fractions are seldom exact in binary: 0.29 * 100 comes out just below 29
// and a plain cast would make it 28.
int32_t Hundredths(double aMillimetres) { return static_cast<int32_t>(std::nearbyint(aMillimetres * 100)); }

// The control belongs to aOwner, so nothing here deletes what this returns. The parent is set
// before the bounds, which are relative to it.
template <typename TControl>
TControl* Make(TComponent* aOwner, TWinControl* aParent, const String& aName, int aLeft, int aTop, int aWidth,
               int aHeight) {
  auto* control = new TControl(aOwner);
  control->SetName(aName);
  control->SetParent(aParent);
  control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return control;
}

void AddColumn(TListView& aList, const String& aCaption, int aWidth, int aMinWidth) {
  TListColumn* column = aList.Columns().Add();
  column->SetCaption(aCaption);
  column->SetMinWidth(aMinWidth);
  column->SetWidth(aWidth);
}

// The floating material and band combos: hidden until a row is selected, flat over the
// list's cells, and pick-lists that show only their entries, so that a click opens the
// list rather than placing a caret.
void MakePickList(TPKCombo& aCombo) {
  aCombo.SetVisible(false);
  aCombo.SetCtl3D(false);
  aCombo.SetEditing(false);
}

// Cuts blanks and control characters, that is everything up to u' ', at both ends. A text of
// nothing else becomes empty, which is how bNextClick finds a blank project name; a no-break space
// (U+00A0) lies above the limit and stays.
String Trimmed(const String& aText) {
  size_t first = 0, last = aText.size();
  while (first < last && aText[first] <= u' ') ++first;
  while (last > first && aText[last - 1] <= u' ') --last;
  return aText.substr(first, last - first);
}

}  // namespace

TfArRvlImport* fArRvlImport = nullptr;

// ---- row data

TfArRvlImport::TMaterialItem::TMaterialItem(const String& aKey, const TArRvlItem& aItem)
    : fMaterialKey(aKey), fThickness(aItem.Thickness()), fColor(aItem.Color()),
      fHasBands(aItem.BandLeft() || aItem.BandTop() || aItem.BandRight() || aItem.BandBottom()) {}

// All panels of a key share one row, so a single banded panel makes the whole key need a band. The
// flag is only ever raised: panels without, with and again without bands leave it True.
void TfArRvlImport::TMaterialItem::AddItem(const TArRvlItem& aItem) {
  fHasBands = fHasBands || aItem.BandLeft() || aItem.BandTop() || aItem.BandRight() || aItem.BandBottom();
}

// ---- creation

TfArRvlImport::TfArRvlImport(TComponent* aOwner, TPKWMain* aLanguage, TArRvlConfig& aConfig)
    : TKvAutoScalingForm(aOwner), theLanguage(aLanguage), theConfig(aConfig) {
  SetName(u"fArRvlImport");
  SetOnCreate([this](TObject* aSender) { FormCreate(aSender); });
  SetOnDestroy([this](TObject* aSender) { FormDestroy(aSender); });
  SetOnShow([this](TObject* aSender) { Guarded([&] { FormShow(aSender); }); });
  SetOnActivate([this](TObject* aSender) { Guarded([&] { FormActivate(aSender); }); });
  SetOnCloseQuery([this](TObject* aSender, bool& aCanClose) { FormCloseQuery(aSender, aCanClose); });
  CreateControls();
  // Kept because LvMaterialsWndProc passes each message on to it, and because the destructor has
  // to put it back.
  theOldLvMaterialsWndProc = lvMaterials->WindowProc();
  lvMaterials->SetWindowProc([this](TMessage& aMessage) { LvMaterialsWndProc(aMessage); });
}

TfArRvlImport::~TfArRvlImport() {
  // The list still exists when this body ends. Messages it receives during the rest of the
  // destruction must not reach the lambda, which would call into a form that is already partly
  // gone.
  lvMaterials->SetWindowProc(theOldLvMaterialsWndProc);
}

void TfArRvlImport::CreateControls() {
  BeginBuild();
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(553, 399);

  // Made first: it is the parent of the header, the notebook and the buttons, and the
  // language-aware controls below refer to it through SetWindow.
  PKWWindow1 = Make<TPKWWindow>(this, this, u"PKWWindow1", 0, 0, 553, 399);
  PKWWindow1->SetAlign(alClient);
  PKWWindow1->SetPKWMain(theLanguage);
  PKWWindow1->SetOnUpdateLanguage([this](TObject* aSender) { WindowUpdateLanguage(aSender); });

  pHeader = Make<TPanel>(this, PKWWindow1, u"pHeader", 0, 0, 553, 87);
  pHeader->SetAlign(alTop);
  pHeader->SetBevelOuter(bvNone);
  pHeader->SetColor(clWhite);
  iLogo = Make<TImage>(this, pHeader, u"iLogo", 400, 16, 141, 55);
  TPngImage logo;
  logo.LoadFromResourceName(HInstance(), u"IMPORTLOGO");
  iLogo->Picture().Assign(logo);
  PKWPKLabel1 = Make<TPKWPKLabel>(this, pHeader, u"PKWPKLabel1", 16, 14, 370, 26);
  PKWPKLabel1->SetWindow(PKWWindow1);
  PKWPKLabel1->Font().SetSize(16);
  PKWPKLabel1->SetCaption(u"Import formatek z programu Ravlo");
  PKWPKLabel1->SetCaptionId(26);
  PKWPKLabel2 = Make<TPKWPKLabel>(this, pHeader, u"PKWPKLabel2", 32, 46, 354, 32);
  PKWPKLabel2->SetWindow(PKWWindow1);
  PKWPKLabel2->SetAutoSize(false);
  PKWPKLabel2->SetWordWrap(true);
  PKWPKLabel2->SetCaption(u"Wybierz grupy formatek, kt\u00f3re chcesz zaimportowa\u0107.");
  PKWPKLabel2->SetCaptionId(27);

  nbMain = Make<TPKNotebook>(this, PKWWindow1, u"nbMain", 8, 95, 537, 258);
  npGroups = Make<TPKNotebookPage>(this, nbMain, u"npGroups", 0, 0, 537, 258);
  npGroups->SetNotebook(nbMain);
  npMaterials = Make<TPKNotebookPage>(this, nbMain, u"npMaterials", 0, 0, 537, 258);
  npMaterials->SetNotebook(nbMain);
  npProject = Make<TPKNotebookPage>(this, nbMain, u"npProject", 0, 0, 537, 258);
  npProject->SetNotebook(nbMain);
  // Attached once the pages exist, so that building them does not run the check against
  // thePageIndex.
  nbMain->SetOnPageChanged([this](TObject* aSender) { nbMainPageChanged(aSender); });

  lGroups = Make<TPKWPKLabel>(this, npGroups, u"lGroups", 0, 0, 300, 15);
  lGroups->SetWindow(PKWWindow1);
  lGroups->SetCaption(u"Grupy formatek:");
  lGroups->SetCaptionSuffix(u":");
  lGroups->SetCaptionId(25);
  lvGroups = Make<TListView>(this, npGroups, u"lvGroups", 0, 18, 537, 240);
  lvGroups->SetViewStyle(vsReport);
  lvGroups->SetCheckboxes(true);
  lvGroups->SetRowSelect(true);
  lvGroups->SetReadOnly(true);
  // The list orders itself by symbol, so a row's position says nothing about the group's place in
  // theGroups; the code goes by the row's Data instead.
  lvGroups->SetSortType(stText);
  AddColumn(*lvGroups, u"Symbol", 100, 80);
  AddColumn(*lvGroups, u"Nazwa", 192, 80);
  AddColumn(*lvGroups, u"Ilo\u015b\u0107", 60, 0);

  lMaterials = Make<TPKWPKLabel>(this, npMaterials, u"lMaterials", 0, 0, 300, 15);
  lMaterials->SetWindow(PKWWindow1);
  lMaterials->SetCaption(u"Grupy materia\u0142owe:");
  lMaterials->SetCaptionSuffix(u":");
  lMaterials->SetCaptionId(24);
  lvMaterials = Make<TListView>(this, npMaterials, u"lvMaterials", 0, 18, 537, 206);
  lvMaterials->SetViewStyle(vsReport);
  lvMaterials->SetCheckboxes(true);
  lvMaterials->SetRowSelect(true);
  lvMaterials->SetReadOnly(true);
  // Keeps the selected row marked while the focus is in one of the combos that lie over it.
  lvMaterials->SetHideSelection(false);
  lvMaterials->SetSortType(stData);
  AddColumn(*lvMaterials, u"Grubo\u015b\u0107", 80, 80);
  AddColumn(*lvMaterials, u"Kolor", 101, 80);
  AddColumn(*lvMaterials, u"Materia\u0142", 170, 0);
  AddColumn(*lvMaterials, u"Okleina", 170, 0);
  lvMaterials->SetOnSelectItem(
      [this](TObject* aSender, TListItem* aItem, bool aSelected) { Guarded([&] { lvMaterialsSelectItem(aSender, aItem, aSelected); }); });
  lvMaterials->SetOnItemChecked([this](TObject* aSender, TListItem* aItem) { lvMaterialsItemChecked(aSender, aItem); });
  cbMaterial = Make<TPKCombo>(this, npMaterials, u"cbMaterial", 0, 0, 170, 21);
  MakePickList(*cbMaterial);
  cbMaterial->SetOnChange([this](TObject* aSender) { Guarded([&] { cbMaterialChange(aSender); }); });
  cbBand = Make<TPKCombo>(this, npMaterials, u"cbBand", 0, 0, 170, 21);
  MakePickList(*cbBand);
  cbBand->SetOnChange([this](TObject* aSender) { Guarded([&] { cbBandChange(aSender); }); });
  bAutoAssign = Make<TPKWButton>(this, npMaterials, u"bAutoAssign", 0, 231, 170, 25);
  bAutoAssign->SetWindow(PKWWindow1);
  bAutoAssign->SetCaptionId(532);
  bAutoAssign->SetOnClick([this](TObject* aSender) { Guarded([&] { bAutoAssignClick(aSender); }); });

  gbProject = Make<TPKWGroupBox>(this, npProject, u"gbProject", 0, 0, 537, 130);
  gbProject->SetWindow(PKWWindow1);
  gbProject->SetCaptionSuffix(u":");
  gbProject->SetCaptionId(535);
  lProjectName = Make<TPKWLabel>(this, gbProject, u"lProjectName", 16, 26, 300, 15);
  lProjectName->SetWindow(PKWWindow1);
  lProjectName->SetCaptionId(533);
  eProjectName = Make<TPKWEdit>(this, gbProject, u"eProjectName", 16, 44, 505, 21);
  eProjectName->SetWindow(PKWWindow1);
  lProjectName->SetFocusControl(eProjectName);
  lDueDate = Make<TPKWLabel>(this, gbProject, u"lDueDate", 16, 76, 300, 15);
  lDueDate->SetWindow(PKWWindow1);
  lDueDate->SetCaptionSuffix(u":");
  lDueDate->SetCaptionId(534);
  dtpDueDate = Make<TDateTimePicker>(this, gbProject, u"dtpDueDate", 16, 94, 160, 21);
  lDueDate->SetFocusControl(dtpDueDate);

  bBack = Make<TPKWPKButton>(this, PKWWindow1, u"bBack", 300, 364, 75, 25);
  bBack->SetWindow(PKWWindow1);
  bBack->SetCaptionId(523);
  bBack->SetEnabled(false);
  bBack->SetOnClick([this](TObject* aSender) { Guarded([&] { bBackClick(aSender); }); });
  bNext = Make<TPKWPKButton>(this, PKWWindow1, u"bNext", 381, 364, 75, 25);
  bNext->SetWindow(PKWWindow1);
  bNext->SetCaptionId(524);
  // Enter reaches bNextClick this way, so a failure there can arise in the middle of a key's
  // handling, the case for which Guarded posts its message.
  bNext->SetDefault(true);
  bNext->SetOnClick([this](TObject* aSender) { Guarded([&] { bNextClick(aSender); }); });
  hbCancel = Make<TPKWPKButton>(this, PKWWindow1, u"hbCancel", 470, 364, 75, 25);
  hbCancel->SetWindow(PKWWindow1);
  hbCancel->SetCaption(u"Anuluj");
  hbCancel->SetCaptionId(23);
  hbCancel->SetCancel(true);
  // Ends the dialog without touching theConfig, whose maps are written in DoImport alone.
  hbCancel->SetModalResult(mrCancel);
}

// ---- handlers

template <typename THandler>
void TfArRvlImport::Guarded(THandler aHandler) {
  // Keeps a handler's failure from leaving through the window procedure: the text waits in
  // theFailures until Dispatch shows it. What the handler had changed before it threw stays
  // changed.
  try {
    aHandler();
  } catch (const std::exception& e) {
    TApplication::DebugOutputException(e);
    // Exception carries its message as a String; for other standard exceptions the bytes of what()
    // are read as UTF-8.
    const auto* exception = dynamic_cast<const Exception*>(&e);
    theFailures.push_back(exception ? exception->Message() : Utf8ToString(e.what()));
    // Shown once the input that led here is handled: a message box opened inside a key's
    // handling would take that key's release (or its character) and close at once.
    PostMessageW(Handle(), kShowFailure, 0, 0);
  }
}

// Both numbers name texts of the language; 22 is the title, as for the failures shown in Dispatch.
void TfArRvlImport::ShowMessage(int32_t aTextId) { theLanguage->MessageBox(aTextId, 22, MB_ICONERROR | MB_OK); }

void TfArRvlImport::FormCreate(TObject*) {
  // Zero means not measured yet. FormShow fills both in, and until then Dispatch reports a minimum
  // of 0, which limits nothing.
  theMinWidth = 0;
  theMinHeight = 0;
  // Made here so that the handlers can use the maps without testing the pointers; they last until
  // FormDestroy.
  theMaterialItemMap = std::make_unique<std::map<String, std::unique_ptr<TMaterialItem>>>();
  theMaterialExistMap = std::make_unique<TArRvlExistMap>();
  theMaterialMap = std::make_unique<TArRvlMaterialMap>();
  theMaterialIdMap = std::make_unique<TArRvlIdMap>();
  theBandMap = std::make_unique<TArRvlBandMap>();
  theBandIdMap = std::make_unique<TArRvlIdMap>();
}

void TfArRvlImport::FormDestroy(TObject*) {
  // Controls are emptied before the maps go: the rows point at objects that theMaterialItemMap
  // owns, and emptying a combo can still run its change handler, which writes to the choice maps.
  cbMaterial->Items().Clear();
  cbBand->Items().Clear();
  lvMaterials->Items().Clear();
  theMaterialItemMap.reset();
  theMaterialExistMap.reset();
  theMaterialMap.reset();
  theMaterialIdMap.reset();
  theBandMap.reset();
  theBandIdMap.reset();
}

void TfArRvlImport::FormShow(TObject*) {
  // Just the first show measures; a later one would take whatever size the window has been given
  // since as its minimum.
  if (theMinWidth == 0 && theMinHeight == 0) {
    theMinWidth = Width();
    theMinHeight = Height();
  }
  // Emptied before the choice maps are cleared, since a change handler that runs on the way could
  // otherwise put an entry back.
  cbMaterial->Items().Clear();
  cbBand->Items().Clear();
  lvGroups->Items().Clear();
  lvMaterials->Items().Clear();
  // Every show starts from the configuration: earlier choices are dropped and the identifier maps
  // are copied, so that what the import changes in them reaches theConfig only when DoImport
  // succeeds.
  theMaterialMap->clear();
  theBandMap->clear();
  *theMaterialIdMap = theConfig.MaterialIdMap();
  *theBandIdMap = theConfig.BandIdMap();
  // With both flags down DoImport refuses to run until the material page has been filled in this
  // show and, if projects are used, the project page has been reached.
  theMaterialsFilled = false;
  theProjectShown = false;
  FillGroupsList();
  eProjectName->SetText(String());
  dtpDueDate->SetDateTime(Now());
  cbMaterial->SetVisible(false);
  cbBand->SetVisible(false);
  // Sets thePageIndex, which UpdateButtons reads, hence the order here and in the click handlers.
  ShowPage(kPageGroups);
  UpdateButtons();
  KvApplicationInfo->JustReadWindowRect(WindowForm(), RegRoot());
}

void TfArRvlImport::FormActivate(TObject*) {
  TListItem* selected = lvMaterials->Selected();
  // A selected row without its combos gets them back by repeating the selection, which also
  // refills them from the host's present lists.
  if (!cbMaterial->Visible() && selected) lvMaterialsSelectItem(lvMaterials, selected, true);
}

void TfArRvlImport::FormCloseQuery(TObject*, bool& aCanClose) {
  KvApplicationInfo->SaveWindowRect(WindowForm(), RegRoot());
  aCanClose = true;
}

void TfArRvlImport::WindowUpdateLanguage(TObject*) {
  SetCaption(theLanguage->GetCaption(26));
  // The numbers stand in column order. A column added in CreateControls needs its number here and
  // a higher loop bound.
  const int32_t groupIds[] = {28, 29, 32};
  for (int i = 0; i < 3; ++i) lvGroups->Columns().Items(i)->SetCaption(theLanguage->GetCaption(groupIds[i]));
  const int32_t materialIds[] = {30, 31, 522, 525};
  for (int i = 0; i < 4; ++i) lvMaterials->Columns().Items(i)->SetCaption(theLanguage->GetCaption(materialIds[i]));
}

// A page that Back or Next did not choose (the notebook's Ctrl+Tab) would skip the checks
// and the filling of the lists: the wizard goes back to its page.
void TfArRvlImport::nbMainPageChanged(TObject*) {
  // Turning the page back may raise the event again; by then both indexes agree and nothing more
  // happens.
  if (nbMain->ActivePageIndex() != thePageIndex) nbMain->SetActivePageIndex(thePageIndex);
}

void TfArRvlImport::ShowPage(int aIndex) {
  // Noted before the notebook switches: nbMainPageChanged compares the two and would otherwise
  // undo the change.
  thePageIndex = aIndex;
  nbMain->SetActivePageIndex(aIndex);
}

// Asked of the host at every call, so the answer can differ between two steps of the wizard;
// DoImport allows for that.
bool TfArRvlImport::UseProjects() {
  Boolean use = 0;
  SafeCall(theArdeno->GetUseProjects(&use));
  return use != 0;
}

int TfArRvlImport::LastPageIndex() { return UseProjects() ? kPageProject : kPageMaterials; }

void TfArRvlImport::UpdateButtons() {
  bBack->SetEnabled(thePageIndex > 0);
  // 524 while a page follows, 531 on the last one: that is page 1 without projects and page 2 with
  // them.
  bNext->SetCaptionId(thePageIndex < LastPageIndex() ? 524 : 531);
}

void TfArRvlImport::bBackClick(TObject*) {
  // Going back loses no choice, since theMaterialMap and theBandMap keep them for the next fill.
  // The ticks of the material rows, however, are worked out anew.
  if (thePageIndex > 0) ShowPage(thePageIndex - 1);
  UpdateButtons();
}

void TfArRvlImport::bNextClick(TObject*) {
  switch (thePageIndex) {
    case kPageGroups:
      if (!CheckGroupsChecked()) return;
      // Done at each pass, because the ticked groups may have changed, and before the page turns:
      // if the fill throws, the wizard stays on the groups.
      FillMaterialsList();
      ShowPage(kPageMaterials);
      UpdateButtons();
      break;
    case kPageMaterials:
      if (!CheckMaterialsAssigned()) return;
      if (UseProjects()) {
        theProjectShown = true;
        ShowPage(kPageProject);
        UpdateButtons();
      } else {
        DoImport();
      }
      break;
    case kPageProject:
      if (Trimmed(eProjectName->Text()).empty()) {
        ShowMessage(536);
        eProjectName->SetFocus();
        return;
      }
      DoImport();
      break;
    default:
      throw Exception(u"Unknown page!");
  }
}

bool TfArRvlImport::CheckGroupsChecked() {
  for (int i = 0; i < lvGroups->Items().Count(); ++i)
    if (lvGroups->Items().Item(i)->Checked()) return true;
  ShowMessage(529);
  lvGroups->SetFocus();
  return false;
}

void TfArRvlImport::FillGroupsList() {
  // Without groups the list stays empty, and CheckGroupsChecked then holds the user on the first
  // page.
  if (!theGroups) return;
  for (const auto& group : *theGroups) {
    TListItem* row = lvGroups->Items().Add();
    // The row borrows the group. FillMaterialsList and DoImport cast this pointer back, so
    // theGroups must keep its groups as long as the rows exist.
    row->SetData(group.get());
    row->SetCaption(group->Symbol());
    row->AddSubItem(group->Title());
    row->AddSubItem(AsciiToString(std::to_string(group->Quantity())));
    row->SetChecked(true);
  }
}

// Only for rows of lvMaterials, since Data in lvGroups is a TArRvlGroup. The reference ends when
// FillMaterialsList empties theMaterialItemMap.
TfArRvlImport::TMaterialItem& TfArRvlImport::ItemOf(TListItem& aRow) const {
  return *static_cast<TMaterialItem*>(aRow.Data());
}

void TfArRvlImport::FillMaterialsList() {
  lvMaterials->Items().BeginUpdate();
  // Without the tag each SetChecked below would select its row through lvMaterialsItemChecked and
  // fill the combos again.
  lvMaterials->SetTag(1);
  try {
    // Rows first, then the items they point at.
    lvMaterials->Items().Clear();
    theMaterialExistMap->clear();
    theMaterialItemMap->clear();
    for (int i = 0; i < lvGroups->Items().Count(); ++i) {
      TListItem* groupRow = lvGroups->Items().Item(i);
      if (!groupRow->Checked()) continue;
      for (const auto& item : static_cast<TArRvlGroup*>(groupRow->Data())->Items()) {
        const String key = MaterialKey(*theArdeno.Get(), item->Thickness(), item->Color());
        // The first panel of a key makes the row and later ones only add their bands: three panels
        // of one key, the second banded, give a single row with HasBands True.
        if (auto found = theMaterialItemMap->find(key); found != theMaterialItemMap->end()) {
          found->second->AddItem(*item);
          continue;
        }
        auto materialItem = std::make_unique<TMaterialItem>(key, *item);
        TInterfacePtr<IMaterial> material;
        // A choice from this show comes before the remembered identifier. An entry that is present
        // but nil counts as a choice as well, so once a key has had its row, the identifier is not
        // looked up again in this show.
        if (auto chosen = theMaterialMap->find(key); chosen != theMaterialMap->end())
          material = chosen->second;
        else if (auto id = theMaterialIdMap->find(key); id != theMaterialIdMap->end())
          material = FindMaterialById(*theArdeno.Get(), id->second);
        TInterfacePtr<IBand> band;
        // Looked up even when this panel has no bands, because a later panel of the same key may
        // bring them.
        if (auto chosen = theBandMap->find(key); chosen != theBandMap->end())
          band = chosen->second;
        else if (auto id = theBandIdMap->find(key); id != theBandIdMap->end())
          band = FindBandById(*theArdeno.Get(), id->second);
        TListItem* row = lvMaterials->Items().Add();
        // Stays valid when materialItem moves into the map below, as the move hands over the
        // object without relocating it.
        row->SetData(materialItem.get());
        row->SetCaption(RowCaption(item->Thickness()));
        row->AddSubItem(item->Color());
        row->AddSubItem(GetMaterialCaption(material.Get()));
        row->AddSubItem(GetBandCaption(band.Get()));
        (*theMaterialExistMap)[key] = static_cast<bool>(material);
        (*theMaterialMap)[key] = material;
        (*theBandMap)[key] = band;
        (*theMaterialItemMap)[key] = std::move(materialItem);
      }
    }
    // A second pass, since HasBands is final only after the last panel. The item comes from the
    // row itself because the list may have ordered its rows differently from the loop above.
    for (int i = 0; i < lvMaterials->Items().Count(); ++i) {
      TListItem* row = lvMaterials->Items().Item(i);
      const TMaterialItem& item = ItemOf(*row);
      // Covers the caption of a remembered band that this cutting list does not need; the band
      // itself stays in theBandMap.
      if (!item.HasBands()) row->SetSubItem(2, u"-");
      // Ticked when complete: a row with a material but with banded edges and no band starts
      // unticked.
      row->SetChecked((*theMaterialMap)[item.MaterialKey()] && (!item.HasBands() || (*theBandMap)[item.MaterialKey()]));
    }
    // The combos belonged to a row that no longer exists; selecting a new row shows them again.
    cbMaterial->SetVisible(false);
    cbBand->SetVisible(false);
  } catch (...) {
    // Undone on failure too: a tag left at 1 would keep lvMaterialsItemChecked silent from then
    // on, and the list would stay locked in its update.
    lvMaterials->SetTag(0);
    lvMaterials->Items().EndUpdate();
    throw;
  }
  lvMaterials->SetTag(0);
  lvMaterials->Items().EndUpdate();
  theMaterialsFilled = true;
}

// Takes millimetres while the host counts in hundredths, so 18 goes out as 1800. FormatLength
// gives the bare number, hence the unit added here.
String TfArRvlImport::RowCaption(double aThickness) {
  TWideString text;
  SafeCall(theArdeno->FormatLength(aThickness * 100, 1, text.OutArg()));
  return text.ToString() + u" mm";
}

// The member hides the free function of the same name, so the latter has to be named with "::".
String TfArRvlImport::GetMaterialCaption(IMaterial* aMaterial) { return ::GetMaterialCaption(*theArdeno.Get(), aMaterial); }
String TfArRvlImport::GetBandCaption(IBand* aBand) { return ::GetBandCaption(*theArdeno.Get(), aBand); }

void TfArRvlImport::PointAtCombo(TListItem& aRow, TPKCombo& aCombo) {
  // Selecting comes first, because lvMaterialsSelectItem then fills, places and shows the combo;
  // while hidden it could not take the focus.
  lvMaterials->SetSelected(&aRow);
  aRow.SetFocused(true);
  lvMaterials->SetFocus();
  aCombo.SetFocus();
  // Opens the list as the combo's click key (Alt+Down) does.
  aCombo.Perform(WM_SYSKEYDOWN, VK_DOWN, LPARAM{1} << 29);
}

// Stops at the first ticked row that lacks something and leaves the focus on the combo to be
// filled. Unticked rows may be incomplete, but at least one row has to be ticked.
bool TfArRvlImport::CheckMaterialsAssigned() {
  bool anyTicked = false;
  for (int i = 0; i < lvMaterials->Items().Count(); ++i) {
    TListItem* row = lvMaterials->Items().Item(i);
    if (!row->Checked()) continue;
    anyTicked = true;
    const TMaterialItem& item = ItemOf(*row);
    if (!(*theMaterialMap)[item.MaterialKey()]) {
      ShowMessage(527);
      PointAtCombo(*row, *cbMaterial);
      return false;
    }
    if (item.HasBands() && !(*theBandMap)[item.MaterialKey()]) {
      ShowMessage(528);
      PointAtCombo(*row, *cbBand);
      return false;
    }
  }
  if (anyTicked) return true;
  ShowMessage(530);
  lvMaterials->SetFocus();
  return false;
}

TRect TfArRvlImport::ComboBounds(TListItem& aRow, int aColumn) const {
  TRect bounds = aRow.ColumnRect(aColumn);
  // Makes the combo one pixel taller than its cell at either end: a cell from 40 to 57 gives 39 to
  // 58. The view test in LvMaterialsWndProc allows for this.
  --bounds.Top;
  ++bounds.Bottom;
  return bounds;
}

void TfArRvlImport::PlaceCombos(TListItem& aRow) {
  cbMaterial->SetBoundsRect(ComboBounds(aRow, kMaterialColumn));
  cbBand->SetBoundsRect(ComboBounds(aRow, kBandColumn));
}

void TfArRvlImport::lvMaterialsSelectItem(TObject*, TListItem* aItem, bool aSelected) {
  if (!aSelected) {
    // Moving between rows also reports the row that loses the selection. The combos are hidden
    // only if no row is selected, otherwise they would vanish over the new one.
    if (!lvMaterials->Selected()) {
      cbMaterial->SetVisible(false);
      cbBand->SetVisible(false);
    }
    return;
  }
  if (!aItem) return;
  // Any scrolling has to happen before PlaceCombos measures the cells, or the combos would sit
  // where the row was.
  aItem->MakeVisible(false);
  const TMaterialItem& item = ItemOf(*aItem);
  const int32_t thickness = Hundredths(item.Thickness());
  FillMaterialCombo(*cbMaterial, thickness, (*theMaterialMap)[item.MaterialKey()].Get());
  FillBandCombo(*cbBand, thickness, (*theBandMap)[item.MaterialKey()].Get());
  // As children of the list the combos can take the cell rectangles unconverted and are clipped at
  // the list's edge. CreateControls puts them on npMaterials, so the first selection moves them.
  cbMaterial->SetParent(lvMaterials);
  cbBand->SetParent(lvMaterials);
  PlaceCombos(*aItem);
  cbMaterial->SetVisible(true);
  cbBand->SetVisible(item.HasBands());
}

void TfArRvlImport::lvMaterialsItemChecked(TObject*, TListItem* aItem) {
  // Ticking a row by hand selects it and so brings up its combos; unticking leaves the selection
  // alone.
  if (lvMaterials->Tag() != 1 && aItem && aItem->Checked()) lvMaterials->SetSelected(aItem);
}

void TfArRvlImport::LvMaterialsWndProc(TMessage& aMessage) {
  // The list scrolls first, so the rectangles read below are those after the movement.
  theOldLvMaterialsWndProc(aMessage);
  if (aMessage.Msg != WM_HSCROLL && aMessage.Msg != WM_VSCROLL && aMessage.Msg != WM_MOUSEWHEEL) return;
  TListItem* selected = lvMaterials->Selected();
  if (!selected) {
    cbMaterial->SetVisible(false);
    cbBand->SetVisible(false);
    return;
  }
  TListItem* top = lvMaterials->TopItem();
  // The upper edge of the top row is where the column headers end; a row scrolled beneath them
  // counts as out of view.
  const int firstTop = top ? top->DisplayRect(drBounds).Top : 0;
  const int clientHeight = lvMaterials->ClientHeight();
  auto place = [&](TPKCombo& aCombo, int aColumn, bool aWanted) {
    const TRect bounds = ComboBounds(*selected, aColumn);
    // The 1 at either end offsets the pixel added by ComboBounds: the combo of the top row begins
    // at firstTop - 1 and still counts as visible.
    const bool inView = bounds.Top >= firstTop - 1 && bounds.Bottom <= clientHeight + 1;
    if (inView) aCombo.SetBoundsRect(bounds);
    aCombo.SetVisible(aWanted && inView);
  };
  place(*cbMaterial, kMaterialColumn, true);
  place(*cbBand, kBandColumn, ItemOf(*selected).HasBands());
}

namespace {
// The host's entry that a combo entry's data holds.
IMaterial* HostItemOf(const TfArRvlImport::TMaterialData& aData) { return aData.Material(); }
// With its twin above, this lets the two templates below treat both kinds of data alike.
IBand* HostItemOf(const TfArRvlImport::TBandData& aData) { return aData.Band(); }

// Fills a floating combo with the host's entries that fit, sorted without regard to case and
// no caption twice (the owning list frees a refused entry's data), selects aCurrent's entry
// and appends aNewCaption, the entry that asks the host for a new one. The tag keeps the
// change handler out of it.
template <typename TData, typename TInterface>
void FillHostCombo(TPKCombo& aCombo, const std::vector<TArRvlHostEntry<TInterface>>& aEntries, TInterface* aCurrent,
                   const String& aNewCaption) {
  aCombo.SetTag(1);
  TStringList& items = aCombo.Items();
  items.Clear();
  // Duplicates are refused only in a sorted list, so case and duplicate rules are set first and
  // sorting stays on while the entries come in.
  items.SetCaseSensitive(false);
  items.SetDuplicates(dupIgnore);
  items.SetSorted(true);
  for (const auto& entry : aEntries) items.AddObject(entry.Caption, new TData(entry.Item.Get()));
  // Off again before aNewCaption is added, which must stay last: HostComboChange knows it by the
  // index Count - 1. With three host entries it gets index 3.
  items.SetSorted(false);
  int current = -1;
  // Runs before aNewCaption is added, as that entry has no data to look into. Without a match the
  // index stays -1 and the combo shows no choice.
  for (int i = 0; i < items.Count(); ++i)
    if (aCurrent && HostItemOf(*static_cast<TData*>(items.Objects(i))) == aCurrent) current = i;
  items.Add(aNewCaption);
  aCombo.SetItemIndex(current);
  aCombo.SetTag(0);
}
}  // namespace

void TfArRvlImport::FillMaterialCombo(TPKCombo& aCombo, int32_t aThickness, IMaterial* aCurrent) {
  FillHostCombo<TMaterialData>(aCombo, MaterialsForThickness(*theArdeno.Get(), aThickness), aCurrent,
                               theLanguage->GetCaption(34));
}

void TfArRvlImport::FillBandCombo(TPKCombo& aCombo, int32_t aThickness, IBand* aCurrent) {
  FillHostCombo<TBandData>(aCombo, BandsForThickness(*theArdeno.Get(), aThickness), aCurrent,
                           theLanguage->GetCaption(526));
}

// Common handler of both combos. The choice is stored in aMap under the selected row's key and the
// cell in aColumn follows it; aCreate asks the host for a new entry, aCaptionOf gives the cell's
// text and aFill rebuilds the combo.
template <typename TData, typename TInterface, typename TCreate, typename TCaption, typename TFill>
void TfArRvlImport::HostComboChange(TPKCombo& aCombo, std::map<String, TInterfacePtr<TInterface>>& aMap,
                                    int aColumn, TCreate aCreate, TCaption aCaptionOf, TFill aFill) {
  TListItem* row = lvMaterials->Selected();
  if (aCombo.Tag() == 1 || !row) return;
  const TMaterialItem& item = ItemOf(*row);
  // A reference into the map, so assigning to it is what records the choice.
  TInterfacePtr<TInterface>& chosen = aMap[item.MaterialKey()];
  const int index = aCombo.ItemIndex();
  const int subItem = aColumn - 1;
  // Emptying the combo (a new fill, the form's end) leaves no entry chosen: that is no
  // request for a new one.
  if (index < 0) {
    chosen.Reset();
    row->SetSubItem(subItem, String());
  } else if (index == aCombo.Items().Count() - 1) {
    TWideString color(item.Color());
    TInterfacePtr<TInterface> created;
    SafeCall(aCreate(color.Get(), Hundredths(item.Thickness()), created.OutArg()));
    // With nil from the host the earlier choice stays, both in the map and in the cell.
    if (created) {
      chosen = created;
      row->SetSubItem(subItem, aCaptionOf(created.Get()));
    }
    // Needed in either case: the combo now stands on the entry for a new one, and the refill puts
    // it on the created entry or back on the earlier choice.
    aFill(Hundredths(item.Thickness()), chosen.Get());
  } else {
    chosen = HostItemOf(*static_cast<TData*>(aCombo.Items().Objects(index)));
    row->SetSubItem(subItem, aCaptionOf(chosen.Get()));
  }
}

void TfArRvlImport::cbMaterialChange(TObject*) {
  HostComboChange<TMaterialData>(
      *cbMaterial, *theMaterialMap, kMaterialColumn,
      [this](BSTR aColor, int32_t aThickness, IMaterial** aCreated) {
        return theArdeno->NewMaterial(aColor, 2, 0, aThickness, aCreated);
      },
      [this](IMaterial* aMaterial) { return GetMaterialCaption(aMaterial); },
      [this](int32_t aThickness, IMaterial* aCurrent) { FillMaterialCombo(*cbMaterial, aThickness, aCurrent); });
}

void TfArRvlImport::cbBandChange(TObject*) {
  HostComboChange<TBandData>(
      *cbBand, *theBandMap, kBandColumn,
      [this](BSTR aColor, int32_t aThickness, IBand** aCreated) {
        return theArdeno->NewBand(aColor, 0, 0, aThickness, 0, aCreated);
      },
      [this](IBand* aBand) { return GetBandCaption(aBand); },
      [this](int32_t aThickness, IBand* aCurrent) { FillBandCombo(*cbBand, aThickness, aCurrent); });
}

void TfArRvlImport::bAutoAssignClick(TObject*) {
  lvMaterials->Items().BeginUpdate();
  lvMaterials->SetTag(1);
  // Clears the tag and the update lock in a destructor, so that a host call that throws half-way
  // does not leave them set.
  struct TRestore {
    TListView& List;
    ~TRestore() {
      List.SetTag(0);
      List.Items().EndUpdate();
    }
  } restore{*lvMaterials};
  for (int i = 0; i < lvMaterials->Items().Count(); ++i) {
    TListItem* row = lvMaterials->Items().Item(i);
    const TMaterialItem& item = ItemOf(*row);
    const int32_t thickness = Hundredths(item.Thickness());
    // The combos show the selected row only, so they are refilled for that row alone; otherwise
    // its cell and its combo would disagree.
    const bool shown = row->Selected() && cbMaterial->Visible();
    TInterfacePtr<IMaterial>& material = (*theMaterialMap)[item.MaterialKey()];
    // Only gaps are filled: a choice already made stays, whatever the host's list would match.
    if (!material) {
      if (auto found = AutoAssignMaterial(*theArdeno.Get(), item.Color(), thickness)) {
        material = found;
        row->SetSubItem(1, GetMaterialCaption(material.Get()));
        if (shown) FillMaterialCombo(*cbMaterial, thickness, material.Get());
      }
    }
    TInterfacePtr<IBand>& band = (*theBandMap)[item.MaterialKey()];
    if (item.HasBands() && !band) {
      if (auto found = AutoAssignBand(*theArdeno.Get(), item.Color(), thickness)) {
        band = found;
        row->SetSubItem(2, GetBandCaption(band.Get()));
        if (shown) FillBandCombo(*cbBand, thickness, band.Get());
      }
    }
  }
  // Ticks the rows that are complete now and leaves the tick of the others as it is. The tag is
  // still 1, so ticking does not move the selection.
  for (int i = 0; i < lvMaterials->Items().Count(); ++i) {
    TListItem* row = lvMaterials->Items().Item(i);
    const TMaterialItem& item = ItemOf(*row);
    if ((*theMaterialMap)[item.MaterialKey()] && (!item.HasBands() || (*theBandMap)[item.MaterialKey()]))
      row->SetChecked(true);
  }
}

// Finishing imports only what the checks of the pages passed: the rows are checked again
// here, whatever way the last page was reached.
void TfArRvlImport::DoImport() {
  if (!theMaterialsFilled || !CheckMaterialsAssigned()) return;
  const bool useProjects = UseProjects();
  // The host is asked anew above. If it began to use projects after bNextClick had asked, the
  // project page was never seen nor its name checked, and nothing is imported.
  if (useProjects && !theProjectShown) return;
  TArRvlProjectData project{eProjectName->Text(), dtpDueDate->DateTime()};
  // Until now the map said whether a material was known when the row was built;
  // CollectImportPanels is to go by the user's final ticks.
  for (int i = 0; i < lvMaterials->Items().Count(); ++i) {
    TListItem* row = lvMaterials->Items().Item(i);
    (*theMaterialExistMap)[ItemOf(*row).MaterialKey()] = row->Checked();
  }
  std::vector<const TArRvlGroup*> groups;
  for (int i = 0; i < lvGroups->Items().Count(); ++i)
    if (lvGroups->Items().Item(i)->Checked()) groups.push_back(static_cast<TArRvlGroup*>(lvGroups->Items().Item(i)->Data()));
  const auto panels = CollectImportPanels(*theArdeno.Get(), groups, *theMaterialExistMap);
  // Holds a reference of its own for the length of the import.
  TInterfacePtr<IProjects> projects = theProjects;
  ImportPanels(*theArdeno.Get(), projects.Get(), *theFormats.Get(), panels, *theMaterialMap, *theBandMap,
               useProjects ? &project : nullptr, *theMaterialIdMap, *theBandIdMap);
  // Reached only if ImportPanels did not throw. After a failure theConfig is unchanged and the
  // dialog stays open, with the message coming through Guarded.
  theConfig.MaterialIdMap() = *theMaterialIdMap;
  theConfig.BandIdMap() = *theBandIdMap;
  SetModalResult(mrOk);
}

void TfArRvlImport::Dispatch(TMessage& aMessage) {
  if (aMessage.Msg == kShowFailure) {
    std::vector<String> failures;
    // Taken out first, because a message box handles further messages while it is open: a failure
    // posted meanwhile finds an empty list to join, and none is shown twice. If two failures were
    // waiting, the first message shows both and the second finds nothing.
    failures.swap(theFailures);
    for (const String& failure : failures)
      Application->MessageBox(failure, theLanguage->GetCaption(22), MB_ICONERROR | MB_OK);
    return;
  }
  TKvAutoScalingForm::Dispatch(aMessage);
  // Comes after the inherited handling, so that the size measured at the first show has the last
  // word.
  if (aMessage.Msg == WM_GETMINMAXINFO) {
    auto* info = reinterpret_cast<MINMAXINFO*>(aMessage.LParam);
    info->ptMinTrackSize.x = theMinWidth;
    info->ptMinTrackSize.y = theMinHeight;
  }
}

TKvWindowForm TfArRvlImport::WindowForm() { return {Handle(), Name(), PixelsPerInch()}; }
