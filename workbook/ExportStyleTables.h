#pragma once
// The workbook's shared font and border tables, which cell styles refer to by index.
#include "ExportCellBorders.h"
#include "ExportFont.h"
#include "ExportUniqueTable.h"

class TExportFontList : public TExportUniqueTable<TExportFont> {
 public:
  int32_t CreateAddFontUnique(const TExportFont& aFont) { return CreateAddUnique(aFont); }
  static std::unique_ptr<TExportFont> CreateNewFont() { return std::make_unique<TExportFont>(); }
};

class TExportCellBordersList : public TExportUniqueTable<TExportCellBorders> {
 public:
  // Holds one set of six unset borders at index 0.
  TExportCellBordersList() { CreateAddUnique(TExportCellBorders()); }
  int32_t CreateAddBorderUnique(const TExportCellBorders& aBorders) { return CreateAddUnique(aBorders); }
  static std::unique_ptr<TExportCellBorders> CreateNewBorder() { return std::make_unique<TExportCellBorders>(); }
};

class TExportStyleTables {
 public:
  TExportStyleTables() = default;
  TExportStyleTables(const TExportStyleTables&) = delete;
  TExportStyleTables& operator=(const TExportStyleTables&) = delete;

  TExportFontList& Fonts() { return fFonts; }
  TExportCellBordersList& Borders() { return fBorders; }
  // The first font of the table; Arial 10, black, without styles is added to an empty
  // table first.
  const TExportFont& StandardFont();
  String GetStandardFontName() { return StandardFont().Name(); }
  // The border set that an index outside the border table stands for: no borders set.
  const TExportCellBorders& NoBorders() const { return fNoBorders; }

 private:
  TExportFontList fFonts;
  TExportCellBordersList fBorders;
  const TExportCellBorders fNoBorders{};
};
