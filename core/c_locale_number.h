#pragma once

// strtod that always reads '.' as the decimal point. DBC and NCF files are
// written that way whatever the locale of the process that reads them; the
// plain strtod follows LC_NUMERIC, which a host program may have set to a
// locale with a decimal comma, and would then read "0.5" as 0 without error.
// Same contract as strtod otherwise (end pointer, errno ERANGE).
double strtodC(const char* text, char** end);
