// Fontconfig, Qt and SDL (the pads, the sound) keep a few allocations until the process ends;
// LeakSanitizer reads these suppressions from the test program itself. Nothing of ours is listed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libSDL2\n";
}
