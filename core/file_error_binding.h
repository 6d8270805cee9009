#pragma once

// Makes a FileOpenError that leaves this module reach Python as RuntimeError
// "Cannot open file " + the whole path. The path's bytes are decoded as
// Python decodes file names (UTF-8, undecodable bytes as lone surrogates), so
// a bytes path that is not UTF-8, or a path holding a NUL byte, is shown in
// full; pybind11's own translation reads what(), which stops at the NUL and
// must be strict UTF-8. Every other exception keeps pybind11's translation.
void registerFileOpenErrorTranslator();
