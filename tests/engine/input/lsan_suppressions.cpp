// fontconfig keeps its font sets until the process ends; labels reach it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
