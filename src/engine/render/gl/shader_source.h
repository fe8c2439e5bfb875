#pragma once

namespace corvane {

/// All drawing uses variants of one pair of shaders, chosen by the switches in gl_programs.cpp.
extern const char* const kSharedShaderSource;
extern const char* const kVertexShaderSource;
extern const char* const kFragmentShaderSource;

}  // namespace corvane
