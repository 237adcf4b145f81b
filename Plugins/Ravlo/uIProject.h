/*
 * Sets the name and due date of a project that IProjects::NewProject makes and AddProject puts
 * into the collection.
 */
#pragma once
#include "uICommon.h"

struct IProject : public IUnknown {
  ARP_RESERVED_SLOT(3);
  ARP_RESERVED_SLOT(4);
  ARP_RESERVED_SLOT(5);
  virtual HRESULT __stdcall SetName(BSTR aName) = 0;  // 6
  ARP_RESERVED_SLOT(7);
  ARP_RESERVED_SLOT(8);
  ARP_RESERVED_SLOT(9);
  ARP_RESERVED_SLOT(10);
  ARP_RESERVED_SLOT(11);
  ARP_RESERVED_SLOT(12);
  ARP_RESERVED_SLOT(13);
  virtual HRESULT __stdcall SetDueDate(double aDate) = 0;  // 14
};
