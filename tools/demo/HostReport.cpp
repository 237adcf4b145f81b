/*
 * Turns what a test host recorded during an import into JSON lines: projects first, then the items
 * asked for, then the panels, each group in the order of its container. Each record is built as a
 * JSON object with UTF-8 texts, and Line wraps it under a single key that names its kind. Nothing
 * in the host is changed. The plug-in's answer goes through the same wrapper.
 */
#include "HostReport.h"

#include "rtl/Json.h"

namespace {

std::string Utf8Of(const std::wstring& aText) { return StringToUtf8(FromWide(aText.c_str(), aText.size())); }

// The name field belongs to the test class, not the interface, so the object is cast back first.
// An unset reference, or an object of another class, gives JSON null rather than an empty text.
template <typename TObject, typename TInterface>
TJSONValue NameOf(const TInterfacePtr<TInterface>& aObject, std::wstring TObject::*aName) {
  const auto* object = dynamic_cast<const TObject*>(aObject.Get());
  if (object == nullptr) return nullptr;
  return Utf8Of(object->*aName);
}

// Without indentation the dump has no line breaks, and breaks inside texts are escaped, so one
// record stays one line.
std::string Line(const char* aKind, TJSONValue aValue) {
  TJSONValue line = TJSONValue::object();
  line[aKind] = std::move(aValue);
  // Texts from a workbook may hold anything: what UTF-8 cannot carry is replaced, not refused.
  return line.dump(-1, ' ', false, TJSONValue::error_handler_t::replace);
}

}  // namespace

std::vector<std::string> HostReport(const TTestArdeno& aArdeno, const TTestFormats& aFormats) {
  std::vector<std::string> lines;
  for (const auto& added : aArdeno.Projects->Items) {
    const auto* project = dynamic_cast<const TTestProject*>(added.Get());
    if (project == nullptr) continue;
    TJSONValue value = TJSONValue::object();
    value["name"] = Utf8Of(project->ProjectName);
    value["due"] = project->DueDate ? TJSONValue(*project->DueDate) : TJSONValue(nullptr);
    lines.push_back(Line("project", std::move(value)));
  }
  for (const auto& request : aArdeno.NewItemRequests) {
    const bool material = request.Kind == TNewItemRequest::nrMaterial;
    TJSONValue value = TJSONValue::object();
    value["name"] = Utf8Of(request.Name);
    // One Size serves both kinds; the key tells whether it is a thickness or a width.
    value[material ? "thickness" : "width"] = request.Size;
    lines.push_back(Line(material ? "new_material" : "new_band", std::move(value)));
  }
  for (const auto& format : aFormats.Items) {
    TJSONValue value = TJSONValue::object();
    value["name"] = Utf8Of(format->FormatName);
    value["length"] = format->Length;
    value["width"] = format->Width;
    value["quantity"] = format->Quantity;
    value["material"] = NameOf(format->Material, &TTestMaterial::MaterialName);
    const TTestBanding& banding = *format->Banding.Get();
    value["top"] = NameOf(banding.Top, &TTestBand::BandName);
    value["bottom"] = NameOf(banding.Bottom, &TTestBand::BandName);
    value["left"] = NameOf(banding.Left, &TTestBand::BandName);
    value["right"] = NameOf(banding.Right, &TTestBand::BandName);
    value["project"] = NameOf(format->Project, &TTestProject::ProjectName);
    lines.push_back(Line("panel", std::move(value)));
  }
  return lines;
}

const char* ResultName(TArpResult aResult) {
  static const char* const names[] = {"aprFailed",   "aprOK",       "aprNotImplemented", "aprException", "aprNothing",
                                      "aprNotInitialized", "aprMoreData", "aprCancel", "aprMaybe", "aprNo"};
  // The answer's number is the index, so the names must stand in the enumeration's order: 1 gives
  // "aprOK", 10 or more gives "unknown".
  return aResult < sizeof names / sizeof *names ? names[aResult] : "unknown";
}

std::string ResultLine(TArpResult aResult) { return Line("result", ResultName(aResult)); }
