#pragma once
#include "uIProject.h"

struct IProjects : public IUnknown {
  virtual HRESULT __stdcall NewProject(IProject** aResult) = 0;  // 3: not yet in the collection
  virtual HRESULT __stdcall AddProject(IProject* aProject) = 0;  // 4
};
