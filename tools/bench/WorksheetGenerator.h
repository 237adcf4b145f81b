/*
 * Builds the XML text of one worksheet from a row and a column count. Cell kinds and values come
 * from a generator with a fixed seed, so equal arguments give the same text on each run and
 * timings can be compared. ColumnName supplies the letters for the cell references.
 */
#pragma once
// A worksheet part as spreadsheet programs write it: rows of cells holding numbers,
// shared-string indexes and inline strings with non-ASCII text and references.
#include <cstdint>
#include <string>

inline std::string ColumnName(int aColumn) {
  std::string name;
  // Takes a zero-based column. There is no zero digit, hence the 1 subtracted in each round: 27
  // becomes 28, gives 'B', then 1 gives 'A' in front, so "AB".
  for (++aColumn; aColumn > 0; aColumn = (aColumn - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (aColumn - 1) % 26));
  return name;
}

inline std::string GenerateWorksheet(int aRows, int aColumns) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<dimension ref=\"A1:" + ColumnName(aColumns - 1) + std::to_string(aRows) + "\"/>"
      "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>";
  uint32_t seed = 12345;
  auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
  for (int r = 1; r <= aRows; ++r) {
    std::string row = std::to_string(r);
    xml += "<row r=\"" + row + "\" spans=\"1:" + std::to_string(aColumns) + "\">";
    for (int c = 0; c < aColumns; ++c) {
      std::string ref = ColumnName(c) + row;
      switch (next() % 4) {
        case 0: xml += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(next() % 5000) + "</v></c>"; break;
        case 1: xml += "<c r=\"" + ref + "\" s=\"2\"><v>" + std::to_string(next() % 100000) + ".25</v></c>"; break;
        case 2: xml += "<c r=\"" + ref + "\"><v>" + std::to_string(next() % 1000) + "</v></c>"; break;
        // The literal is split after \x9F because the 'e' that follows would be read as another
        // hex digit.
        default: xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>Seitenteil \xC3\xA4u\xC3\x9F" "en &amp; Boden</t></is></c>"; break;
      }
    }
    xml += "</row>";
  }
  xml += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
  return xml;
}
