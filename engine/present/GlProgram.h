#pragma once
// Builds a GL program from the sources of its vertex and fragment stages. Needs a
// current GL context.
#include <string>

namespace eng {

// The program, or 0 with `error` (the compiler's log) when a stage does not build or link.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace eng
