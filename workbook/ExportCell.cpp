#include "ExportCell.h"

#include <algorithm>

#include "CellReferences.h"
#include "ExportCellEmpty.h"
#include "ExportCellKinds.h"
#include "ExportCells.h"
#include "ExportExceptions.h"
#include "ExportLimits.h"
#include "ExportWorkbook.h"
#include "rtl/CharCase.h"

RAVLO_DEFINE_ABSTRACT_CLASS(TExportCell, TOwnedListObject);

namespace {

bool FontHasSettings(const TExportFont& aFont) {
  return aFont.Size() >= 0 || aFont.Color() != clNone || !aFont.Style().AllAuto() || !aFont.Name().empty();
}

bool BordersHaveSettings(const TExportCellBorders& aBorders) { return !aBorders.SameAs(TExportCellBorders()); }

}  // namespace

// --- owners ---

TExportCells* TExportCell::Cells() const { return OwnerListAs<TExportCells>(); }

TExportRow* TExportCell::Row() const {
  TExportCells* cells = Cells();
  return cells ? cells->ExportRow() : nullptr;
}

TExportWorkSheet* TExportCell::WorkSheet() const {
  TExportRow* row = Row();
  return row ? row->WorkSheet() : nullptr;
}

TExportWorkbook* TExportCell::Workbook() const {
  TExportWorkSheet* sheet = WorkSheet();
  return sheet ? sheet->ExportObject() : nullptr;
}

TExportCol* TExportCell::Col() const {
  TExportWorkSheet* sheet = WorkSheet();
  return sheet && ColIndex() >= 0 ? sheet->FindCreateCol(ColIndex()) : nullptr;
}

int32_t TExportCell::RowIndex() const {
  TExportRow* row = Row();
  return row ? row->RowIndex() : -1;
}

double TExportCell::Width() const {
  TExportCol* col = Col();
  return col ? col->Width() : -1.0;
}

double TExportCell::Height() const {
  TExportRow* row = Row();
  return row ? row->Height() : -1.0;
}

void TExportCell::SetHeight(double aValue) {
  if (TExportRow* row = Row()) row->SetHeight(aValue);
}

// --- creation ---

void TExportCell::DoCreate() {
  TExportRow* row = Row();
  TExportWorkSheet* sheet = row ? row->WorkSheet() : nullptr;
  TExportWorkbook* workbook = sheet ? sheet->ExportObject() : nullptr;
  fStyle.emplace(workbook);
  if (sheet) fStyle->Assign(sheet->Style());
  AssignDefaultStyle();
  TExportCol* col = nullptr;
  if (row && row->HasStyle()) fStyle->Assign(*row->StyleIfAny());
  else if (sheet && sheet->FindCol(ColIndex(), col) && col->HasStyle()) fStyle->Assign(*col->StyleIfAny());
  if (sheet) AssignNewCellDefaults(*sheet);
  fColSpan = 1;
  fRowSpan = 1;
}

void TExportCell::AssignNewCellDefaults(TExportWorkSheet& aWorkSheet) {
  // Only what the sheet sets is merged, so a cell without such settings keeps sharing
  // the sheet style's font and borders.
  if (FontHasSettings(aWorkSheet.NewCellFont())) fStyle->Font().AssignNoDefaults(aWorkSheet.NewCellFont());
  if (BordersHaveSettings(aWorkSheet.NewCellBorders())) fStyle->Borders().AssignNoDefaults(aWorkSheet.NewCellBorders());
  if (aWorkSheet.NewCellVAlignment() != cavAuto) fStyle->SetVAlignment(aWorkSheet.NewCellVAlignment());
  SetWrapText(aWorkSheet.NewCellWrapText());
  if (aWorkSheet.NewCellBGColor() != clNone) fStyle->SetBGColor(aWorkSheet.NewCellBGColor());
}

// --- formula and format ---

bool TExportCell::SetFormulaText(const String& aFormula, bool aClearParsed) {
  if (!aFormula.empty() && aFormula[0] != u'=') fFormula = u"=" + aFormula;
  else fFormula = aFormula;
  if (!fFormula.IsEmpty()) fValueAssigned = true;
  return !fFormula.IsEmpty();
}

void TExportCell::SetExcelNumberFormat(const String& aValue, bool aParse) {
  fExcelNumberFormat = aValue;
  if (aParse && !aValue.empty()) {
    TNumberFormatKind kind;
    TNumberFormatRec rec;
    AnalyzeNumberFormat(aValue, kind, rec);
    AssignNumberFormat(rec);
  }
}

TExportCell* TExportCell::SetExcelNumberFormatAndTransform(const String& aValue) {
  SetExcelNumberFormat(aValue, false);
  if (aValue.empty()) return this;
  TNumberFormatKind kind;
  TNumberFormatRec rec;
  AnalyzeNumberFormat(aValue, kind, rec);
  const String text = SqlText();
  TExportCell* cell = Transform(ExportCellClassOf(kind));
  cell = cell->SetSqlText(text);
  cell->AssignNumberFormat(rec);
  return cell;
}

// --- spans and style ---

void TExportCell::SetColSpan(int32_t aValue) {
  fColSpan = aValue < 1 ? 1 : aValue;
  if (fColSpan > 1) fCalculateColWidth = false;
  TExportCells* cells = Cells();
  if (!cells || ColIndex() < 0) return;
  // The covered cells, as far as a sheet reaches.
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(ColIndex()) + fColSpan, ExportMaxColCount);
  while (cells->Count() < last) TOwnedListObject::CreateAdd<TExportCellEmpty>(*cells)->StyleClear();
}

void TExportCell::SetCalculateColWidth(bool aValue) {
  if (aValue && (fStyle->WrapText() || fStyle->Rotation() != 0 || fStyle->Orientation() == efoTopToBottom ||
                 fColSpan > 1))
    return;
  fCalculateColWidth = aValue;
}

void TExportCell::SetWrapText(bool aValue) {
  fStyle->SetWrapText(aValue);
  if (aValue) fCalculateColWidth = false;
}

void TExportCell::SetOrientation(TExportFlowOrientation aValue) {
  fStyle->SetOrientation(aValue);
  if (aValue == efoTopToBottom) fCalculateColWidth = false;
}

void TExportCell::SetRotation(int32_t aValue) {
  fStyle->SetRotation(aValue);
  if (fStyle->Rotation() != 0) fCalculateColWidth = false;
}

void TExportCell::StyleAssignFromSheet() {
  if (TExportWorkSheet* sheet = WorkSheet()) fStyle->Assign(sheet->Style());
}

void TExportCell::StyleAssignFromRow() {
  TExportRow* row = Row();
  if (row && row->HasStyle()) fStyle->Assign(*row->StyleIfAny());
}

void TExportCell::StyleAssignFromCol() {
  TExportWorkSheet* sheet = WorkSheet();
  TExportCol* col = nullptr;
  if (sheet && sheet->FindCol(ColIndex(), col) && col->HasStyle()) fStyle->Assign(*col->StyleIfAny());
}

void TExportCell::ReadXLSXStyle(bool aHasValue, int32_t aStyleIndex, TExportCellStyleReader& aStyles) {
  aStyles.ReadStyle(aStyleIndex, *fStyle, this);
}

// --- references and names ---

String TExportCell::RangeNoSpan() const { return CellName(ColIndex(), RowIndex()); }

String TExportCell::RangeWithSpan() const { return CellName(ColIndex(), RowIndex(), fColSpan, fRowSpan); }

String TExportCell::Name() const {
  String name;
  if (TExportWorkSheet* sheet = WorkSheet()) {
    if (sheet->NamedCells().FindFromCell(*this, name)) return name;
    if (TExportWorkbook* workbook = sheet->ExportObject())
      if (workbook->NamedCells().FindFromCell(*this, name)) return name;
  }
  return String();
}

void TExportCell::SetName(const String& aName) {
  TExportWorkbook* workbook = Workbook();
  if (!workbook) return;
  String old;
  while (workbook->NamedCells().FindFromCell(*this, old)) workbook->NamedCells().Remove(old);
  if (!aName.empty()) workbook->NamedCells().AddCell(aName, *this);
}

// --- assignment and class changes ---

void TExportCell::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TExportCell*>(&aDest);
  if (!dest) return;
  dest->fStyle->Assign(*fStyle);
  dest->SetFormula(fFormula.Get());
  dest->SetExcelNumberFormat(fExcelNumberFormat.Get(), true);
  dest->fValueAssigned = fValueAssigned;
  dest->fColSpan = fColSpan;
  dest->fRowSpan = fRowSpan;
}

TExportCell* TExportCell::Transform(TExportCellClass aCellClass) {
  if (!aCellClass || aCellClass.Info() == &ClassType()) return this;
  if (!OwnerList()) throw EExportException(u"TExportCell.Transform: The cell is not a part of a row.");
  TExportWorkbook* workbook = Workbook();
  const bool autoAdjust = workbook && workbook->AutoAdjustFormulas();
  if (workbook) workbook->SetAutoAdjustFormulas(false);
  try {
    auto* cell = static_cast<TExportCell*>(TOwnedListObject::CreateInsert(aCellClass, *OwnerList(), IndexInList()));
    const String remembered = cell->fExcelNumberFormat.Get();
    if (SameText(fExcelNumberFormat.Get(), u"general")) fExcelNumberFormat.Clear();
    cell->Assign(*this);
    if (!remembered.empty() && cell->fExcelNumberFormat.IsEmpty()) cell->fExcelNumberFormat = remembered;
    Free();
    if (workbook) workbook->SetAutoAdjustFormulas(autoAdjust);
    return cell;
  } catch (...) {
    if (workbook) workbook->SetAutoAdjustFormulas(autoAdjust);
    throw;
  }
}
