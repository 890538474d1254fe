// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
// A keyboard and a pointer for a compositor that has none, such as sway's
// headless back end: makes one virtual keyboard and one virtual pointer and
// keeps them for as long as it runs, so that the seat has both all along and
// the clients keep theirs (a seat that gains a keyboard only when the keys
// come loses them, and one that loses its keyboard between keys leaves its
// clients without a keymap). It reads one command a line from standard input
// and answers each with "ok" on standard output once the compositor has
// taken it:
//   move X Y     puts the pointer at X, Y in the compositor's layout
//   click X Y    moves there and clicks the left button
//   type TEXT    types the printable ASCII text (the rest of the line)
//   key NAME     presses and releases Return, Tab, Escape, BackSpace, Up or
//                Down
// X and Y run from 0 to the WIDTH and HEIGHT given on the command line: the
// size of the layout, which is the extent of the absolute motion.
// Usage: qelhs-wayland-input WIDTH HEIGHT
#define _GNU_SOURCE

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

struct globals
{
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *pointers;
    struct zwp_virtual_keyboard_manager_v1 *keyboards;
};

// The keys that are not text, on their own codes, so that they mean the same
// to a client that reads the code rather than the symbol.
static const struct
{
    const char *name;
    unsigned code;
} namedKeys[] = {
    {"Return", KEY_ENTER},        {"Tab", KEY_TAB}, {"Escape", KEY_ESC},
    {"BackSpace", KEY_BACKSPACE}, {"Up", KEY_UP},   {"Down", KEY_DOWN},
};

// Each printable ASCII character has a key of its own, from this code on,
// with the character as its only symbol: no modifier is ever needed. The
// codes are clear of the named keys'.
enum { firstTextCode = 120, firstText = 0x20, lastText = 0x7e };

// The compositor's key codes are the keymap's less 8.
enum { keymapCodeOffset = 8 };

static void onGlobal(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                     uint32_t version)
{
    (void)version;
    struct globals *globals = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboards =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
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

struct text
{
    char data[16384];
    size_t used;
    int ok;
};

static void appendf(struct text *text, const char *format, ...)
{
    if (!text->ok)
        return;
    va_list arguments;
    va_start(arguments, format);
    const size_t room = sizeof text->data - text->used;
    const int written = vsnprintf(text->data + text->used, room, format, arguments);
    va_end(arguments);
    if (written < 0 || (size_t)written >= room)
        text->ok = 0;
    else
        text->used += (size_t)written;
}

// The keymap in XKB's text form, in a file for the compositor to map; -1
// when it cannot be made. Sets *size to its length with the closing zero.
static int keymapFile(uint32_t *size)
{
    static struct text text = {{0}, 0, 1};
    const size_t namedCount = sizeof namedKeys / sizeof namedKeys[0];
    appendf(&text, "xkb_keymap {\nxkb_keycodes \"qelhs\" {\n minimum = 8;\n maximum = 255;\n");
    for (size_t i = 0; i < namedCount; ++i)
        appendf(&text, " <%s> = %u;\n", namedKeys[i].name, namedKeys[i].code + keymapCodeOffset);
    for (unsigned c = firstText; c <= lastText; ++c)
        appendf(&text, " <T%02X> = %u;\n", c, firstTextCode + c - firstText + keymapCodeOffset);
    appendf(&text, "};\nxkb_types \"qelhs\" { include \"complete\" };\n"
                   "xkb_compat \"qelhs\" { include \"complete\" };\n"
                   "xkb_symbols \"qelhs\" {\n");
    for (size_t i = 0; i < namedCount; ++i)
        appendf(&text, " key <%s> { [ %s ] };\n", namedKeys[i].name, namedKeys[i].name);
    for (unsigned c = firstText; c <= lastText; ++c) {
        // Letters and digits are symbols by their own names, the space by
        // its name, the rest by their code points.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            appendf(&text, " key <T%02X> { [ %c ] };\n", c, (char)c);
        else if (c == ' ')
            appendf(&text, " key <T%02X> { [ space ] };\n", c);
        else
            appendf(&text, " key <T%02X> { [ U%04X ] };\n", c, c);
    }
    appendf(&text, "};\n};\n");
    if (!text.ok)
        return -1;
    const int fd = memfd_create("qelhs-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    const size_t length = text.used + 1;
    if (write(fd, text.data, length) != (ssize_t)length) {
        close(fd);
        return -1;
    }
    *size = (uint32_t)length;
    return fd;
}

static void pressAndRelease(struct zwp_virtual_keyboard_v1 *keyboard, unsigned code)
{
    zwp_virtual_keyboard_v1_key(keyboard, now(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(keyboard, now(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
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

// Carries out one command; false when it is not one.
static int run(const char *line, struct zwlr_virtual_pointer_v1 *pointer,
               struct zwp_virtual_keyboard_v1 *keyboard, uint32_t width, uint32_t height)
{
    if (strncmp(line, "type ", 5) == 0) {
        for (const char *c = line + 5; *c; ++c) {
            if (*c < firstText || *c > lastText)
                return 0;
        }
        for (const char *c = line + 5; *c; ++c)
            pressAndRelease(keyboard, firstTextCode + (unsigned)(*c - firstText));
        return 1;
    }
    if (strncmp(line, "key ", 4) == 0) {
        for (size_t i = 0; i < sizeof namedKeys / sizeof namedKeys[0]; ++i) {
            if (strcmp(line + 4, namedKeys[i].name) == 0) {
                pressAndRelease(keyboard, namedKeys[i].code);
                return 1;
            }
        }
        return 0;
    }
    char command[16];
    char xText[16];
    char yText[16];
    char rest[2];
    uint32_t x = 0;
    uint32_t y = 0;
    const int fields = sscanf(line, "%15s %15s %15s %1s", command, xText, yText, rest);
    const int isMove = fields == 3 && strcmp(command, "move") == 0;
    const int isClick = fields == 3 && strcmp(command, "click") == 0;
    if ((!isMove && !isClick) || !parsePlace(xText, width, &x) || !parsePlace(yText, height, &y))
        return 0;
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (isClick) {
        zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(pointer);
        zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
    }
    return 1;
}

int main(int argc, char **argv)
{
    uint32_t width = 0;
    uint32_t height = 0;
    if (argc != 3 || !parsePlace(argv[1], 1UL << 20, &width) ||
        !parsePlace(argv[2], 1UL << 20, &height) || width == 0 || height == 0) {
        fprintf(stderr, "usage: qelhs-wayland-input WIDTH HEIGHT\n");
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "qelhs-wayland-input: no Wayland compositor to connect to\n");
        return 1;
    }
    struct globals globals = {NULL, NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        fprintf(stderr, "qelhs-wayland-input: the compositor offers no seat, %s or %s\n",
                zwlr_virtual_pointer_manager_v1_interface.name,
                zwp_virtual_keyboard_manager_v1_interface.name);
        return 1;
    }
    uint32_t keymapSize = 0;
    const int keymap = keymapFile(&keymapSize);
    if (keymap < 0) {
        fprintf(stderr, "qelhs-wayland-input: the keymap could not be made\n");
        return 1;
    }
    struct zwp_virtual_keyboard_v1 *keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymap, keymapSize);
    close(keymap);
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "qelhs-wayland-input: the compositor refused the keyboard or pointer\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        if (!run(line, pointer, keyboard, width, height)) {
            fprintf(stderr, "qelhs-wayland-input: not a command: %s\n", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "qelhs-wayland-input: the compositor went away\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
