#include <gmock/gmock.h>

#if __has_feature(address_sanitizer)
/// Libraries stay loaded, or whatever the graphics driver still holds when its context goes would look like a leak.
extern "C" int dlclose(void*) { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
