/*
 * Keeps the readers in one ordered list that owns them and searches it from either end. The
 * extension search takes the first match and the class search the last, so the place given at
 * registration decides which reader answers. Pointers handed out are borrowed and end with
 * FreeExporterRegistry.
 */
#include "ExportReaderRegistry.h"

#include <algorithm>
#include <vector>

#include "ExportOtherReaders.h"
#include "PartPaths.h"
#include "rtl/CharCase.h"

namespace {

using TRegistry = std::vector<std::unique_ptr<TCustomExporter>>;
std::unique_ptr<TRegistry> gRegistry;

}  // namespace

void CreateExporterRegistry() {
  // A second call keeps the existing registry and its readers.
  if (gRegistry) return;
  gRegistry = std::make_unique<TRegistry>();
  RegisterExporter(std::make_unique<TExporterCSV>(), -1);
  RegisterExporter(std::make_unique<TExporterZIPCSV>(), -1);
}

void FreeExporterRegistry() {
  // Emptying the global first means that code run while the readers are destroyed already sees no
  // registry.
  std::unique_ptr<TRegistry> registry = std::move(gRegistry);
  registry.reset();
}

void RegisterExporter(std::unique_ptr<TCustomExporter> aExporter, int32_t aIndex) {
  // A reader passed in while there is no registry is destroyed on return, since the parameter owns
  // it.
  if (!gRegistry || !aExporter) return;
  // An index at or past the end appends too.
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= gRegistry->size()) gRegistry->push_back(std::move(aExporter));
  else gRegistry->insert(gRegistry->begin() + aIndex, std::move(aExporter));
}

bool FindExporterByExtension(const String& aFileName, TCustomExporter*& aExporter) {
  String extension = ExtensionWithoutDot(aFileName);
  return FindExporterByExtensionName(extension, aExporter);
}

bool FindExporterByExtensionName(const String& aExtension, TCustomExporter*& aExporter) {
  aExporter = nullptr;
  // The readers list their extensions in lower case without a dot, so ".CSV" has to become "csv"
  // to match.
  String extension = LowerCase(aExtension);
  if (!extension.empty() && extension[0] == u'.') extension.erase(0, 1);
  if (extension.empty() || !gRegistry) return false;
  for (const auto& exporter : *gRegistry) {
    const auto& list = exporter->ExtList();
    if (std::find(list.begin(), list.end(), extension) != list.end()) {
      aExporter = exporter.get();
      return true;
    }
  }
  return false;
}

bool FindExporterByClass(TExporterClass aClass, TCustomExporter*& aExporter) {
  aExporter = nullptr;
  if (!gRegistry || !aClass) return false;
  for (auto it = gRegistry->rbegin(); it != gRegistry->rend(); ++it) {
    // Compares the class itself, so a reader of a derived class does not match.
    if (&(*it)->ClassType() == aClass.Info()) {
      aExporter = it->get();
      return true;
    }
  }
  return false;
}

int32_t ExporterCount() { return gRegistry ? static_cast<int32_t>(gRegistry->size()) : 0; }

TCustomExporter* ExporterAt(int32_t aIndex) {
  if (!gRegistry || aIndex < 0 || aIndex >= ExporterCount()) return nullptr;
  return (*gRegistry)[aIndex].get();
}
