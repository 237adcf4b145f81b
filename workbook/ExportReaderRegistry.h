#pragma once
// The module-wide registry of readers, one instance of each, looked up by file
// extension or by class. It exists between CreateExporterRegistry and
// FreeExporterRegistry; outside that time lookups find nothing and registering does
// nothing.
#include <memory>

#include "ExportReader.h"

// Creates the registry with the CSV and zipped-CSV readers.
void CreateExporterRegistry();
// Frees the registry and every reader in it.
void FreeExporterRegistry();
// Appends (aIndex below 0) or inserts the reader, which the registry then owns.
void RegisterExporter(std::unique_ptr<TCustomExporter> aExporter, int32_t aIndex);
// The reader of the file name's extension; the registry keeps it.
bool FindExporterByExtension(const String& aFileName, TCustomExporter*& aExporter);
// The same for an extension, with or without its dot, in any case.
bool FindExporterByExtensionName(const String& aExtension, TCustomExporter*& aExporter);
// The last registered reader of exactly that class.
bool FindExporterByClass(TExporterClass aClass, TCustomExporter*& aExporter);
int32_t ExporterCount();
TCustomExporter* ExporterAt(int32_t aIndex);
