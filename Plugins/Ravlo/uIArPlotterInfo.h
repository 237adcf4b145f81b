#pragma once
#include "uICommon.h"

// The plotter description that the plug-in implements; its slots come with the plotter description itself.
struct IArPlotterInfo : public IUnknown {};
