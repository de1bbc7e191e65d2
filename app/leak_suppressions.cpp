// In sanitizer builds: fontconfig keeps its font sets until the process ends,
// which the leak checker would report on every run that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
