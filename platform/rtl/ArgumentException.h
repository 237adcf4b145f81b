#pragma once
// An argument that a run-time library call cannot take, such as a path with invalid characters.
#include "Exception.h"

class EArgumentException : public Exception { using Exception::Exception; };
