/*
 * Builds ZIP packages in memory for timing a workbook load. The two generator functions put
 * together the XML of the parts as strings and hand them to TBenchZipWriter, which deflates a part
 * as it is added and writes the directory at the end. They return the finished bytes along with
 * the names of the parts to read. The seed is fixed, so the same row count gives the same
 * workbook, and the parts refer to one another by index and relationship id, so they have to be
 * changed together.
 */
#pragma once
// A whole XLSX package in memory, as a spreadsheet program writes it: one sheet of
// rows x 10 columns (five numbers with a few styles, five shared strings), a styles
// part, a theme-less workbook part and the shared strings, every part deflated.
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "WorksheetGenerator.h"

// Appends to one growing buffer: Add for the parts in turn, then Finish once. Finish adds the
// directory to the same buffer, so nothing may be added after it. Sizes and offsets are 32-bit,
// which keeps a package below 4 GiB.
class TBenchZipWriter {
 public:
  void Add(const std::string& aName, const std::string& aData) {
    // The whole part is deflated by one call, so the buffer must hold the largest possible result;
    // compressBound gives that for zlib's default settings and 64 bytes are added as a margin.
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(aData.size())) + 64);
    z_stream z{};
    // Window bits of -15 give raw deflate, without the zlib header that a ZIP entry must not have.
    if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
    // zlib may declare next_in without const, but deflate does not write to its input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.data()));
    z.avail_in = static_cast<uInt>(aData.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    // A result other than Z_STREAM_END means the data did not fit or failed, since there is no
    // second call to go on with.
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
    packed.resize(z.total_out);
    deflateEnd(&z);
    const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(aData.data()), static_cast<uInt>(aData.size())));
    // The entry's offset is the buffer size at this moment, so it must be built before Header
    // appends to the buffer.
    Entry entry{aName, crc, static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(aData.size()),
                static_cast<uint32_t>(fData.size())};
    Header(0x04034B50, entry, false);
    fData.insert(fData.end(), packed.begin(), packed.end());
    fEntries.push_back(entry);
  }

  std::string Finish() {
    // The buffer size before and after the loop gives the directory's offset and length, so both
    // values must be taken around it.
    const uint32_t directory = static_cast<uint32_t>(fData.size());
    for (const Entry& entry : fEntries) Header(0x02014B50, entry, true);
    const uint32_t size = static_cast<uint32_t>(fData.size()) - directory;
    U32(0x06054B50);
    // Two disk numbers, both 0 for an archive in one piece.
    U16(0);
    U16(0);
    // Entries on this disk and in total. The field has 16 bits, enough for 65535 parts.
    U16(static_cast<uint16_t>(fEntries.size()));
    U16(static_cast<uint16_t>(fEntries.size()));
    U32(size);
    U32(directory);
    // No archive comment, so the end record is the last 22 bytes.
    U16(0);
    return std::string(fData.begin(), fData.end());
  }

 private:
  struct Entry {
    std::string Name;
    uint32_t Crc, Packed, Size, Offset;
  };
  // Low byte first, as ZIP requires; U32 relies on this and writes its lower half first.
  void U16(uint16_t aValue) {
    fData.push_back(static_cast<uint8_t>(aValue));
    fData.push_back(static_cast<uint8_t>(aValue >> 8));
  }
  void U32(uint32_t aValue) {
    U16(static_cast<uint16_t>(aValue));
    U16(static_cast<uint16_t>(aValue >> 16));
  }
  // Writes the local and the central header, which share the fields in the middle. The central one
  // has a further version field in front and the comment length, disk, attributes and offset
  // behind.
  void Header(uint32_t aSignature, const Entry& aEntry, bool aCentral) {
    U32(aSignature);
    if (aCentral) U16(20);
    U16(20);  // version needed
    U16(0);   // flags
    U16(8);   // deflate
    U16(0);   // time
    U16(0x5822);  // date
    U32(aEntry.Crc);
    U32(aEntry.Packed);
    U32(aEntry.Size);
    U16(static_cast<uint16_t>(aEntry.Name.size()));
    U16(0);  // extra field
    if (aCentral) {
      U16(0);  // comment
      U16(0);  // disk
      U16(0);  // internal attributes
      U32(0);  // external attributes
      U32(aEntry.Offset);
    }
    // The name closes the header; in the local case Add appends the packed data right after it.
    fData.insert(fData.end(), aEntry.Name.begin(), aEntry.Name.end());
  }

  // The archive as far as it is written; its size is the offset of whatever comes next.
  std::vector<uint8_t> fData;
  // Kept in the order of the local headers, because the directory can be written only once their
  // offsets are known.
  std::vector<Entry> fEntries;
};

struct TBenchPackage {
  std::string Bytes;
  // The parts of the package that a full read inflates.
  std::vector<std::string> Parts;
};

inline TBenchPackage GenerateXlsxPackage(int aRows) {
  constexpr int kColumns = 10;
  // Used for the size of the string table and for the modulus of the cell values, so an index runs
  // from 0 to 4999 and finds its string.
  constexpr int kStrings = 5000;
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  const std::string pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
  std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet xmlns=\"" + main + "\" xmlns:r=\"" +
      rel + "\"><dimension ref=\"A1:J" + std::to_string(aRows) +
      "\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>"
      "<cols><col min=\"1\" max=\"2\" width=\"14\" customWidth=\"1\"/></cols><sheetData>";
  uint32_t seed = 4711;
  // Dropping the low 8 bits leaves 24 for the caller; the low bits of such a generator repeat
  // after a few steps. The seed itself keeps its 32 bits.
  auto next = [&seed]() { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int r = 1; r <= aRows; ++r) {
    const std::string row = std::to_string(r);
    sheet += "<row r=\"" + row + "\" spans=\"1:10\">";
    for (int c = 0; c < kColumns; ++c) {
      const std::string ref = ColumnName(c) + row;
      if (c < 5) {
        // Indexes into cellXfs below, where 0 is the default. Column A gets 1 in rows 1, 21, 41
        // and so on, column C gets 3 and column E gets 4 in each row.
        const uint32_t style = c == 0 && r % 20 == 1 ? 1 : c == 2 ? 3 : c == 4 ? 4 : 0;
        // Style 0 is left out of the XML, as the attribute's default is 0.
        sheet += "<c r=\"" + ref + "\"" + (style ? " s=\"" + std::to_string(style) + "\"" : std::string()) + "><v>" +
                 std::to_string(next() % 100000) + (c == 2 ? ".5" : "") + "</v></c>";
      } else {
        // Column F takes style 2 in rows 7, 14, 21 and so on; the value is an index into the
        // shared strings, marked by t="s".
        sheet += "<c r=\"" + ref + "\" t=\"s\"" + (c == 5 && r % 7 == 0 ? " s=\"2\"" : "") + "><v>" +
                 std::to_string(next() % kStrings) + "</v></c>";
      }
    }
    sheet += "</row>";
  }
  sheet += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";

  std::string strings = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<sst xmlns=\"" + main +
                        "\" count=\"" + std::to_string(kStrings) + "\" uniqueCount=\"" + std::to_string(kStrings) + "\">";
  // Entries 0, 50, 100 and so on, 100 in all, are split into two runs of which the second is
  // formatted, so a reader has to join them. The others end in a character of three UTF-8 bytes.
  for (int i = 0; i < kStrings; ++i)
    strings += i % 50 == 0 ? "<si><r><t>Panel </t></r><r><rPr><b/><sz val=\"11\"/><rFont val=\"Calibri\"/></rPr><t>" +
                                 std::to_string(i) + "</t></r></si>"
                           : "<si><t>Panel " + std::to_string(i) + " \xE5\xAE\x8B</t></si>";
  strings += "</sst>";

  // cellXfs must keep at least five entries, because the sheet uses the indexes 0 to 4. Entry 1
  // selects the second font, 2 the solid fill, 3 the custom format 164 and 4 the built-in format
  // 14.
  const std::string styles =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<styleSheet xmlns=\"" + main +
      "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></numFmts>"
      "<fonts count=\"2\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/></font>"
      "<font><b/><sz val=\"28\"/><name val=\"\xE5\xAE\x8B\xE4\xBD\x93\"/></font></fonts>"
      "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
      "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFCC99\"/></patternFill></fill></fills>"
      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
      "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" applyFont=\"1\"/>"
      "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"0\" applyFill=\"1\"/>"
      "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" applyNumberFormat=\"1\"/>"
      "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";

  TBenchZipWriter zip;
  zip.Add("[Content_Types].xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
  zip.Add("_rels/.rels", "<?xml version=\"1.0\"?><Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"rId1\" Type=\"" +
                             rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
  zip.Add("xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                 "\"><workbookPr/><sheets><sheet name=\"Bench\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
  // The targets are relative to the folder xl, so "styles.xml" here is the part added as
  // xl/styles.xml. rId1 is the id that the workbook's sheet element names.
  zip.Add("xl/_rels/workbook.xml.rels",
          "<?xml version=\"1.0\"?><Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
              "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
              "/styles\" Target=\"styles.xml\"/><Relationship Id=\"rId3\" Type=\"" + rel +
              "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
  zip.Add("xl/styles.xml", styles);
  zip.Add("xl/sharedStrings.xml", strings);
  zip.Add("xl/worksheets/sheet1.xml", sheet);
  // The names must match those given to Add exactly. The content types and the package
  // relationships are in the archive but not in this list.
  return {zip.Finish(), {"xl/_rels/workbook.xml.rels", "xl/workbook.xml", "xl/styles.xml", "xl/sharedStrings.xml",
                         "xl/worksheets/sheet1.xml"}};
}

// A workbook of aSheets sheets whose parts are missing (each reads as an empty sheet), every
// tenth with a name of the workbook's and one of its own: what costs a load in proportion
// to its sheet count.
inline TBenchPackage GenerateSheetsPackage(int aSheets) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  const std::string pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
  std::string sheets, names, rels;
  for (int i = 0; i < aSheets; ++i) {
    // Names count from 0, ids and part names from 1: for i = 0 the sheet is S0 with rId1 and
    // sheet1.xml. The same id goes into the workbook and its relationships, which ties the two
    // together.
    const std::string n = std::to_string(i), id = "rId" + std::to_string(i + 1);
    sheets += "<sheet name=\"S" + n + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" + id + "\"/>";
    rels += "<Relationship Id=\"" + id + "\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet" +
            std::to_string(i + 1) + ".xml\"/>";
    // For 25 sheets this holds for i = 0, 10 and 20, which makes six names. localSheetId is the
    // sheet's zero-based position, so it takes n and not the sheetId.
    if (i % 10 == 0)
      names += "<definedName name=\"G" + n + "\">S" + n + "!$A$1</definedName><definedName name=\"L" + n +
               "\" localSheetId=\"" + n + "\">S" + n + "!$B$2</definedName>";
  }
  TBenchZipWriter zip;
  zip.Add("xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                 "\"><sheets>" + sheets + "</sheets><definedNames>" + names +
                                 "</definedNames></workbook>");
  zip.Add("xl/_rels/workbook.xml.rels", "<?xml version=\"1.0\"?><Relationships xmlns=\"" + pkg + "\">" + rels +
                                            "</Relationships>");
  return {zip.Finish(), {"xl/workbook.xml", "xl/_rels/workbook.xml.rels"}};
}
