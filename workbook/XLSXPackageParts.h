#pragma once
// Loading a part of the package into a document.
#include "XmlPDOM.h"
#include "rtl/RtlString.h"

class TZipArchive;

// Loads the part (its name with "/" or "\" as separator) into aDocument with the given
// white-space handling. A part that the archive does not hold, or that does not parse,
// leaves the document empty; answers whether the document holds the part.
bool LoadPartDocument(TZipArchive& aArchive, const String& aPartName, TXMLDocument& aDocument,
                      TXMLWhiteSpaceHandling aWhiteSpaceHandling);
