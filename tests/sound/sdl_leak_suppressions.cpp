// SDL keeps a few allocations of its audio and joystick subsystems until the process ends, after
// they are shut down; LeakSanitizer reads these suppressions from the test program itself.
// Nothing of ours is listed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}
