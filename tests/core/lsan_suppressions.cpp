// fontconfig keeps its font sets until the process ends; the overlay's label reaches it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
