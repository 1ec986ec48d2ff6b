// Input through KWin's fake-input protocol (org_kde_kwin_fake_input), as a person's
// pointer and keyboard would give it: KWin's virtual seat has neither, and refuses
// other virtual devices. KWin offers the protocol only to a client that a desktop file
// names with X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input (run-in-kwin-session.sh
// writes one for this program). A test fixture.
//
//   tolvi-kwin-input click X Y        the pointer to X,Y of the screen, a left click
//   tolvi-kwin-input keys ctrl+alt+t  the keys pressed in order, released in reverse
//
// Commands may follow each other; it exits once KWin has taken them all.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t leftButton = 0x110; // BTN_LEFT

// Linux input event codes of the keys the tests press.
const std::map<std::string, uint32_t> keyCodes{
    {"escape", 1}, {"ctrl", 29}, {"alt", 56}, {"shift", 42}, {"space", 57},
    {"t", 20},     {"c", 46},    {"a", 30},   {"tab", 15},   {"return", 28},
};

struct Globals {
    org_kde_kwin_fake_input *input = nullptr;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        static_cast<Globals *>(data)->input = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void forget(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, forget};

bool pressKeys(org_kde_kwin_fake_input *input, const std::string &combination)
{
    std::vector<uint32_t> codes;
    std::stringstream names(combination);
    std::string name;
    while (std::getline(names, name, '+')) {
        const auto found = keyCodes.find(name);
        if (found == keyCodes.end()) {
            std::fprintf(stderr, "unknown key %s\n", name.c_str());
            return false;
        }
        codes.push_back(found->second);
    }
    for (const uint32_t code : codes)
        org_kde_kwin_fake_input_keyboard_key(input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        org_kde_kwin_fake_input_keyboard_key(input, *it, WL_KEYBOARD_KEY_STATE_RELEASED);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.input) {
        std::fprintf(stderr, "the compositor offers this program no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.input, "Tolvi tests", "input for the tests");
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        if (command == "click" && i + 2 < argc) {
            const double x = std::atof(argv[i + 1]);
            const double y = std::atof(argv[i + 2]);
            i += 2;
            org_kde_kwin_fake_input_pointer_motion_absolute(globals.input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
            org_kde_kwin_fake_input_button(globals.input, leftButton, WL_POINTER_BUTTON_STATE_PRESSED);
            org_kde_kwin_fake_input_button(globals.input, leftButton, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (command == "keys" && i + 1 < argc) {
            if (!pressKeys(globals.input, argv[++i]))
                return 2;
        } else {
            std::fprintf(stderr, "usage: %s [click X Y | keys KEY+KEY...]...\n", argv[0]);
            return 2;
        }
    }
    if (wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "the compositor refused the input\n");
        return 1;
    }
    org_kde_kwin_fake_input_destroy(globals.input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
