/*
 * Gives host and plug-in the same byte-sized codes for call outcomes, file types, features and
 * configuration parts.
 */
#pragma once
// Result, extension and feature types of the plug-in interface; one byte each unless said otherwise.
#include <cstdint>

#include "rtl/SmallSet.h"

enum TArpResult : uint8_t {
  // Failure is zero, but success is not simply non-zero: aprNo (9) is non-zero too, so compare a
  // result with aprOK.
  aprFailed = 0,
  aprOK = 1,
  aprNotImplemented = 2,
  aprException = 3,
  aprNothing = 4,
  aprNotInitialized = 5,
  aprMoreData = 6,
  aprCancel = 7,
  aprMaybe = 8,
  aprNo = 9,
};

enum TArpExtensionType : uint8_t { etImport = 0, etExport = 1, etExportResults = 2 };

enum TArpFeature : uint8_t {
  feImport = 0,
  feExport = 1,
  feSaveResultToFile = 2,
  feBatchSaveResultToFile = 3,
  feBatchSaveResultToFolder = 4,
  fePlot = 5,
  feBatchPlot = 6,
  feSavePlotToFile = 7,
  feBatchSavePlotToFile = 8,
  feBatchSavePlotToFolder = 9,
  feConfigure = 10,
  feAbout = 11,
};
using TArpFeatures = TSmallSet<TArpFeature, uint16_t>;  // 16 bits
// Feature numbers run from 0 to 11, which takes twelve bits and so the 16-bit base.
static_assert(sizeof(TArpFeatures) == 2);

enum TConfigurationPart : uint8_t { cpData = 0, cpConfig = 1, cpPaths = 2, cpProfiles = 3, cpInternals = 4 };
using TConfigurationParts = TSmallSet<TConfigurationPart, uint8_t>;
static_assert(sizeof(TConfigurationParts) == 1);
