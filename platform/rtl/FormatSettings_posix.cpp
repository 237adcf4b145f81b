/*
 * Answers the same fixed formats on every call, consulting no locale.
 */
#include "FormatSettings.h"

TSystemDateTimeFormats SystemDateTimeFormats() { return {u"dd.mm.yyyy", u"hh:nn:ss", u"hh:nn"}; }

TSystemNumberFormats SystemNumberFormats() { return {u".", u",", u"$", 0, 0, 2}; }
