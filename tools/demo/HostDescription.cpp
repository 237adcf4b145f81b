/*
 * Turns JSON text into materials and bands of the test host, in two phases. First the whole text
 * is checked and gathered into a plain list of items, where any breach of the rules throws with
 * the path of the offending member. Only then are the items added to the host, so a refused text
 * leaves it as it was. Reading from a file merely puts a size limit and a translation of stream
 * errors in front of the same path.
 */
#include "HostDescription.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "rtl/FileStream.h"
#include "rtl/Json.h"

// Goes through the same reader as a user's file, so it must keep the same rules. Names may repeat,
// as "White" does at 1800 and 1600 (18 and 16 mm); identifiers may not within one list.
const std::string_view BuiltInHostDescription = R"({
  "materials": [
    {"id": 101, "name": "White", "thickness": 1800},
    {"id": 102, "name": "Black", "thickness": 1800},
    {"id": 103, "name": "Oak", "thickness": 1900},
    {"id": 104, "name": "Grey", "thickness": 1900},
    {"id": 105, "name": "White", "thickness": 1600},
    {"id": 106, "name": "Birch plywood", "thickness": 1600},
    {"id": 107, "name": "Oak worktop", "kind": "mk1D", "width": 60000, "thickness": 3800}
  ],
  "bands": [
    {"id": 201, "name": "White", "width": 2200, "max_thickness": 2000},
    {"id": 202, "name": "Black", "width": 2200, "max_thickness": 2000},
    {"id": 203, "name": "Oak", "width": 2200, "max_thickness": 2000},
    {"id": 204, "name": "Grey", "width": 2200, "max_thickness": 2000},
    {"id": 205, "name": "White", "width": 4200, "max_thickness": 4000}
  ]
})";

namespace {

// One checked entry of either list, held until the whole text has been accepted. Id 0 means that
// none was given; Identifier refuses 0, so the two can't be confused.
struct TItem {
  bool IsBand;
  int64_t Id = 0;
  std::wstring Name;
  TMaterialKind Kind = mk2D;
  uint32_t Width = 0, Thickness = 0;  // a band's Thickness is its max thickness
};

// Never returns, which is why the checks below need no else and Kind can end without a return.
[[noreturn]] void Refuse(const std::string& aWhere, const std::string& aWhy) {
  throw EHostDescription("host description: " + aWhere + ": " + aWhy);
}

std::wstring WideOf(const std::string& aUtf8) {
  const String text = Utf8ToString(aUtf8);
  return std::wstring(WidePtr(text), text.size());
}

// Takes whole numbers only: 1800 (18 mm) passes, 1800.5 is refused. An unsigned number beyond the
// range of int64_t turns negative in the conversion and is caught by the first comparison.
uint32_t Length(const TJSONValue& aValue, const std::string& aWhere) {
  if (!aValue.is_number_integer() || aValue.get<int64_t>() < 0 ||
      aValue.get<int64_t>() > std::numeric_limits<uint32_t>::max())
    Refuse(aWhere, "must be a whole number from 0 to 4294967295 (hundredths of a millimetre)");
  return static_cast<uint32_t>(aValue.get<int64_t>());
}

int64_t Identifier(const TJSONValue& aValue, const std::string& aWhere) {
  if (!aValue.is_number_integer() || (aValue.is_number_unsigned() && aValue.get<uint64_t>() > INT64_MAX) ||
      aValue.get<int64_t>() < 1)
    Refuse(aWhere, "must be a whole number from 1 to 9223372036854775807");
  return aValue.get<int64_t>();
}

TMaterialKind Kind(const TJSONValue& aValue, const std::string& aWhere) {
  if (aValue == "mkUnknown") return mkUnknown;
  if (aValue == "mk1D") return mk1D;
  if (aValue == "mk2D") return mk2D;
  Refuse(aWhere, "must be \"mkUnknown\", \"mk1D\" or \"mk2D\"");
}

// Visits the members of the object aValue, refusing one that comes twice or whose name is
// neither in aRequired nor in aOptional, and an object that lacks one of aRequired.
template <typename TVisit>
void Members(const TJSONValue& aValue, const std::string& aWhere, const std::set<std::string>& aRequired,
             const std::set<std::string>& aOptional, TVisit aVisit) {
  if (!aValue.is_object()) Refuse(aWhere, "must be an object");
  std::set<std::string> seen;
  for (const auto& member : aValue.items()) {
    const std::string& name = member.key();
    if (!aRequired.count(name) && !aOptional.count(name)) Refuse(aWhere, "has no member \"" + name + "\"");
    if (!seen.insert(name).second) Refuse(aWhere, "has \"" + name + "\" twice");
    // The path grows with the nesting, so a message can name "materials[2].kind".
    aVisit(name, member.value(), aWhere + "." + name);
  }
  // Runs after the visits, so a bad value or an unknown name is reported before a missing one.
  for (const auto& name : aRequired)
    if (!seen.count(name)) Refuse(aWhere, "lacks \"" + name + "\"");
}

// Reads one entry of a list. Which members are required depends on the list: a band needs its
// width, while a material may omit it and keeps 0. An omitted kind stays mk2D.
TItem Item(const TJSONValue& aValue, const std::string& aWhere, bool aIsBand) {
  TItem item;
  item.IsBand = aIsBand;
  using TNames = std::set<std::string>;
  Members(aValue, aWhere, aIsBand ? TNames{"name", "width", "max_thickness"} : TNames{"name", "thickness"},
          aIsBand ? TNames{"id"} : TNames{"id", "kind", "width"},
          [&](const std::string& aName, const TJSONValue& aMember, const std::string& aMemberWhere) {
            if (aName == "id") item.Id = Identifier(aMember, aMemberWhere);
            else if (aName == "name") {
              if (!aMember.is_string()) Refuse(aMemberWhere, "must be a text");
              item.Name = WideOf(aMember.get<std::string>());
            } else if (aName == "kind") item.Kind = Kind(aMember, aMemberWhere);
            else if (aName == "width") item.Width = Length(aMember, aMemberWhere);
            else item.Thickness = Length(aMember, aMemberWhere);
          });
  return item;
}

// The identifiers that aArdeno's materials or bands hold already.
std::set<int64_t> TakenIds(const TTestArdeno& aArdeno, bool aIsBand) {
  std::set<int64_t> ids;
  if (aIsBand)
    for (const auto& band : aArdeno.Bands->Items) ids.insert(band->Id);
  else
    for (const auto& material : aArdeno.Materials->Items) ids.insert(material->Id);
  return ids;
}

void List(const TJSONValue& aValue, const std::string& aWhere, bool aIsBand, const TTestArdeno& aArdeno,
          std::vector<TItem>& aItems) {
  if (!aValue.is_array()) Refuse(aWhere, "must be an array");
  // Starts from the host's present identifiers, so a description can't reuse one from an earlier
  // load. Materials and bands are checked apart: a band may carry the same number as a material.
  std::set<int64_t> ids = TakenIds(aArdeno, aIsBand);
  for (size_t i = 0; i < aValue.size(); ++i) {
    const std::string where = aWhere + "[" + std::to_string(i) + "]";
    TItem item = Item(aValue[i], where, aIsBand);
    // Items without an identifier are skipped, otherwise the second of them would count as a
    // duplicate of 0.
    if (item.Id != 0 && !ids.insert(item.Id).second) Refuse(where + ".id", "is taken by another item");
    aItems.push_back(std::move(item));
  }
}

}  // namespace

void ReadHostDescription(std::string_view aText, TTestArdeno& aArdeno) {
  const auto json = ParseJSONValue(Utf8ToString(aText));
  if (!json) throw EHostDescription("host description: not JSON text (or nested too deeply)");
  // Filled completely before aArdeno is changed, since any check may throw.
  std::vector<TItem> items;
  Members(*json, "the text", {}, {"materials", "bands"},
          [&](const std::string& aName, const TJSONValue& aList, const std::string&) {
            List(aList, aName, aName == "bands", aArdeno, items);
          });
  // Items without an identifier take theirs after every given one.
  for (const auto& item : items) aArdeno.NextId = std::max(aArdeno.NextId, item.Id);
  // NextId is one counter for both kinds: with materials up to 107 and bands up to 205 it is now
  // at least 205. Adding items in the first loop would let one without an identifier take a number
  // given further down.
  for (const auto& item : items)
    if (item.IsBand) aArdeno.AddBand(item.Name, item.Width, item.Thickness, item.Id);
    else aArdeno.AddMaterial(item.Name, item.Thickness, item.Width, item.Kind, item.Id);
}

void LoadHostDescription(const String& aFileName, TTestArdeno& aArdeno) {
  std::string text;
  try {
    TFileStream file(aFileName, fmOpenRead | fmShareDenyWrite);
    // Seeking to the end yields the size, so a file that is too large is refused before memory is
    // set aside for it. Exactly 1048576 bytes still pass.
    const int64_t size = file.Seek(0, soEnd);
    if (size > MaxHostDescriptionBytes)
      throw EHostDescription("host description " + StringToUtf8(aFileName) + ": larger than 1 MiB");
    file.Seek(0, soBeginning);
    text.resize(static_cast<size_t>(size));
    // The limit above keeps the size within int32_t. An empty file skips the read and hands an
    // empty text to the parser.
    if (size > 0) file.ReadBuffer(text.data(), static_cast<int32_t>(size));
  } catch (const EStreamError& e) {
    throw EHostDescription("host description " + StringToUtf8(aFileName) + ": " + e.what());
  }
  // Outside the try block, which only has to translate errors of opening and reading the file.
  ReadHostDescription(text, aArdeno);
}
