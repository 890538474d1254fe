// SPDX-License-Identifier: MIT
// A pointer for a compositor that has none, such as sway's headless back end:
// makes one virtual pointer through the wlroots virtual pointer protocol and
// keeps it for as long as it runs, so that the seat has a pointer all along
// and the clients keep theirs. It reads one command a line from standard
// input and answers each with "ok" on standard output once the compositor
// has taken it:
//   move X Y     puts the pointer at X, Y in the compositor's layout
//   click X Y    moves there and clicks the left button
// X and Y run from 0 to the WIDTH and HEIGHT given on the command line: the
// size of the layout, which is the extent of the absolute motion.
// Usage: qelhs-wayland-pointer WIDTH HEIGHT

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

struct globals
{
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *manager;
};

static void onGlobal(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                     uint32_t version)
{
    (void)version;
    struct globals *globals = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void onGlobalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

// Milliseconds on a clock that only runs forward, for the events' time stamps.
static uint32_t now(void)
{
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (uint32_t)(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

static int parsePlace(const char *text, unsigned long limit, uint32_t *place)
{
    char *end = NULL;
    const unsigned long value = strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value > limit)
        return 0;
    *place = (uint32_t)value;
    return 1;
}

int main(int argc, char **argv)
{
    uint32_t width = 0;
    uint32_t height = 0;
    if (argc != 3 || !parsePlace(argv[1], 1UL << 20, &width) ||
        !parsePlace(argv[2], 1UL << 20, &height) || width == 0 || height == 0) {
        fprintf(stderr, "usage: qelhs-wayland-pointer WIDTH HEIGHT\n");
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "qelhs-wayland-pointer: no Wayland compositor to connect to\n");
        return 1;
    }
    struct globals globals = {NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        fprintf(stderr, "qelhs-wayland-pointer: the compositor offers no %s\n",
                zwlr_virtual_pointer_manager_v1_interface.name);
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "qelhs-wayland-pointer: the compositor refused the pointer\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        char command[16];
        char xText[16];
        char yText[16];
        char rest[2];
        uint32_t x = 0;
        uint32_t y = 0;
        const int fields = sscanf(line, "%15s %15s %15s %1s", command, xText, yText, rest);
        const int isMove = fields == 3 && strcmp(command, "move") == 0;
        const int isClick = fields == 3 && strcmp(command, "click") == 0;
        if ((!isMove && !isClick) || !parsePlace(xText, width, &x) ||
            !parsePlace(yText, height, &y)) {
            fprintf(stderr, "qelhs-wayland-pointer: not a command: %s", line);
            return 2;
        }
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer);
        if (isClick) {
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "qelhs-wayland-pointer: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
