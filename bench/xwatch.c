// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
/*
 * Watches the X server from outside the programs under test and drives them
 * through the XTest extension, so that every time the bench reports comes
 * from one clock (CLOCK_MONOTONIC) and one vantage point.
 *
 * Prints "ready" once it watches, then a line per window mapped:
 *   map <ns> <frame> <client> <pid> <x> <y> <width> <height> <type> <title>
 *     A top-level window became viewable. <ns> is when the event reached
 *     this program, <client> the program's own window inside the window
 *     manager's frame, <x> <y> its position on the screen, <type> its
 *     _NET_WM_WINDOW_TYPE (normal, dialog, ... or none), <title> the rest of
 *     the line.
 * A thread of its own, on a connection of its own, waits for nothing but
 * those events and stamps each as it arrives, so that neither a command under
 * way nor the questions asked about the window before it is reported delay
 * the stamp. (A map event carries no server time, and the server's time
 * counts whole milliseconds only.)
 *
 * Reads one command per line on stdin and answers each with "ok <ns> ..."
 * once the X server has handled it:
 *   focus <window>          activates the window and gives it the focus
 *   click <x> <y>           moves the pointer there and clicks button 1
 *   key <keys>              presses and releases, e.g. Return, ctrl+a;
 *                           <ns> is when the server had the press
 *   type <text>             types printable ASCII text (rest of the line)
 *   geometry <window>       ok <ns> <x> <y> <width> <height>, on the screen
 *   blank <x> <y> <w> <h> <ms>
 *                           waits until that part of the screen is blank
 *                           (white but for at most a text cursor), as a person
 *                           would wait for a box to clear; error after <ms>
 *   inked <x> <y> <w> <h> <ms>
 *                           waits until there is more than a cursor there
 *   quit
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <ctype.h>
#include <errno.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static Display *dpy;
static Window root;
/* Maps as the watching thread saw them, for the main thread to report. */
static int mapPipe[2];

struct Mapped
{
    long long when;
    Window frame;
};
static Atom atomWmState, atomNetWmName, atomUtf8, atomNetWmPid, atomNetWmType,
    atomNetActiveWindow;

static long long now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

/* Windows vanish while they are looked at; such errors are expected. */
static int ignoreErrors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

static int hasProperty(Window w, Atom property)
{
    Atom type = None;
    int format;
    unsigned long items, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(dpy, w, property, 0, 0, False, AnyPropertyType, &type, &format,
                           &items, &after, &data) != Success)
        return 0;
    if (data)
        XFree(data);
    return type != None;
}

/* The program's own window: the frame's descendant that has WM_STATE. */
static Window clientOf(Window w, int depth)
{
    if (hasProperty(w, atomWmState))
        return w;
    if (depth > 3)
        return None;
    Window rootReturn, parent, *children = NULL;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(dpy, w, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == None; ++i)
            found = clientOf(children[i], depth + 1);
        if (children)
            XFree(children);
    }
    return found;
}

static long cardinalProperty(Window w, Atom property)
{
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = NULL;
    long value = 0;
    if (XGetWindowProperty(dpy, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data && items > 0)
        value = *(long *)data;
    if (data)
        XFree(data);
    return value;
}

static void windowTitle(Window w, char *out, size_t size)
{
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = NULL;
    out[0] = '\0';
    if (XGetWindowProperty(dpy, w, atomNetWmName, 0, 1024, False, atomUtf8, &type, &format,
                           &items, &after, &data) == Success &&
        data && items > 0) {
        snprintf(out, size, "%s", (char *)data);
    } else {
        char *name = NULL;
        if (XFetchName(dpy, w, &name) && name) {
            snprintf(out, size, "%s", name);
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    for (char *c = out; *c; ++c)
        if (*c == '\n' || *c == '\r')
            *c = ' ';
}

static void windowType(Window w, char *out, size_t size)
{
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = NULL;
    snprintf(out, size, "none");
    if (XGetWindowProperty(dpy, w, atomNetWmType, 0, 1, False, XA_ATOM, &type, &format, &items,
                           &after, &data) == Success &&
        data && items > 0) {
        char *name = XGetAtomName(dpy, *(Atom *)data);
        if (name) {
            const char *prefix = "_NET_WM_WINDOW_TYPE_";
            const char *shown = strncmp(name, prefix, strlen(prefix)) == 0 ? name + strlen(prefix)
                                                                             : name;
            snprintf(out, size, "%s", shown);
            for (char *c = out; *c; ++c)
                *c = (char)tolower((unsigned char)*c);
            XFree(name);
        }
    }
    if (data)
        XFree(data);
}

static int screenGeometry(Window w, int *x, int *y, unsigned *width, unsigned *height)
{
    Window rootReturn, child;
    int wx, wy;
    unsigned border, depth;
    if (!XGetGeometry(dpy, w, &rootReturn, &wx, &wy, width, height, &border, &depth))
        return 0;
    return XTranslateCoordinates(dpy, w, root, 0, 0, x, y, &child);
}

static void reportMap(long long when, Window frame)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, frame, &attributes))
        return;
    Window client = attributes.override_redirect ? frame : clientOf(frame, 0);
    if (client == None)
        client = frame;
    char title[1024], type[64];
    windowTitle(client, title, sizeof title);
    windowType(client, type, sizeof type);
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    screenGeometry(client, &x, &y, &width, &height);
    printf("map %lld 0x%lx 0x%lx %ld %d %d %u %u %s%s %s\n", when, frame, client,
           cardinalProperty(client, atomNetWmPid), x, y, width, height,
           attributes.override_redirect ? "override-" : "", type, title);
}

static KeySym keysymFor(const char *name)
{
    if (strlen(name) == 1)
        return (KeySym)(unsigned char)name[0]; /* Latin-1 keysyms are the characters */
    return XStringToKeysym(name);
}

/* Presses (down = True) or releases a keysym, with Shift where the keymap
 * needs it. */
static int fakeKey(KeySym sym, Bool down)
{
    KeyCode code = XKeysymToKeycode(dpy, sym);
    if (code == 0)
        return 0;
    const Bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym &&
                         XkbKeycodeToKeysym(dpy, code, 0, 1) == sym;
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    if (down) {
        if (shifted)
            XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    } else {
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
    }
    return 1;
}

/* "ctrl+shift+a", "Return": modifiers, then the key. Answers with the time
 * the server had the key's press. */
static void pressKeys(char *chord)
{
    KeySym syms[8];
    const char *names[8];
    int count = 0;
    for (char *name = strtok(chord, "+"); name && count < 8; name = strtok(NULL, "+")) {
        names[count] = name;
        if (strcmp(name, "ctrl") == 0)
            syms[count++] = XK_Control_L;
        else if (strcmp(name, "shift") == 0)
            syms[count++] = XK_Shift_L;
        else if (strcmp(name, "alt") == 0)
            syms[count++] = XK_Alt_L;
        else
            syms[count++] = keysymFor(name);
    }
    for (int i = 0; i < count; ++i) {
        if (!fakeKey(syms[i], True)) {
            printf("error no key %s\n", names[i]);
            return;
        }
    }
    XSync(dpy, False);
    const long long pressed = now();
    for (int i = count - 1; i >= 0; --i)
        fakeKey(syms[i], False);
    XSync(dpy, False);
    printf("ok %lld\n", pressed);
}

static void typeText(const char *text)
{
    for (const char *c = text; *c; ++c) {
        const KeySym sym = *c == ' ' ? XK_space : (KeySym)(unsigned char)*c;
        if (!fakeKey(sym, True)) {
            printf("error no key for %c\n", *c);
            return;
        }
        fakeKey(sym, False);
    }
    XSync(dpy, False);
    printf("ok %lld\n", now());
}

static void activate(Window w)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atomNetActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; /* as a pager would: the user asked for it */
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(dpy, w);
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XSync(dpy, False);
    printf("ok %lld\n", now());
}

/* Pixels that are not near white, in a rectangle of the screen. */
static int inkIn(int x, int y, unsigned width, unsigned height)
{
    XImage *image = XGetImage(dpy, root, x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int ink = 0;
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, (int)column, (int)row);
            const int r = (int)((pixel >> 16) & 0xff), g = (int)((pixel >> 8) & 0xff),
                      b = (int)(pixel & 0xff);
            if (r < 200 || g < 200 || b < 200)
                ++ink;
        }
    }
    XDestroyImage(image);
    return ink;
}

static void waitInk(const char *args, int wantBlank)
{
    int x = 0, y = 0, timeoutMs = 1000;
    unsigned width = 0, height = 0;
    sscanf(args, "%d %d %u %u %d", &x, &y, &width, &height, &timeoutMs);
    /* A text cursor is one pixel wide and not much taller than the box. */
    const int allowed = (int)height + 2;
    const long long deadline = now() + (long long)timeoutMs * 1000000LL;
    for (;;) {
        const int ink = inkIn(x, y, width, height);
        if (ink >= 0 && (wantBlank ? ink <= allowed : ink > 3 * allowed)) {
            printf("ok %lld\n", now());
            return;
        }
        if (now() > deadline) {
            printf("error %s (%d pixels)\n", wantBlank ? "still not blank" : "still blank", ink);
            return;
        }
        usleep(500);
    }
}

static void command(char *line)
{
    line[strcspn(line, "\n")] = '\0';
    char *rest = strchr(line, ' ');
    if (rest)
        *rest++ = '\0';
    else
        rest = line + strlen(line);

    if (strcmp(line, "focus") == 0) {
        activate((Window)strtoul(rest, NULL, 0));
    } else if (strcmp(line, "click") == 0) {
        int x = 0, y = 0;
        sscanf(rest, "%d %d", &x, &y);
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
        printf("ok %lld\n", now());
    } else if (strcmp(line, "key") == 0) {
        pressKeys(rest);
    } else if (strcmp(line, "type") == 0) {
        typeText(rest);
    } else if (strcmp(line, "geometry") == 0) {
        int x = 0, y = 0;
        unsigned width = 0, height = 0;
        if (screenGeometry((Window)strtoul(rest, NULL, 0), &x, &y, &width, &height))
            printf("ok %lld %d %d %u %u\n", now(), x, y, width, height);
        else
            printf("error no window %s\n", rest);
    } else if (strcmp(line, "blank") == 0) {
        waitInk(rest, 1);
    } else if (strcmp(line, "inked") == 0) {
        waitInk(rest, 0);
    } else if (strcmp(line, "quit") == 0) {
        exit(0);
    } else {
        printf("error unknown command %s\n", line);
    }
}

/* Runs on a connection of its own: each event is stamped as soon as it can
 * be read, and handed on. */
static void *watchMaps(void *arg)
{
    Display *watch = arg;
    const int fd = ConnectionNumber(watch);
    for (;;) {
        if (XEventsQueued(watch, QueuedAlready) == 0) {
            struct pollfd ready = {.fd = fd, .events = POLLIN};
            if (poll(&ready, 1, -1) < 0 && errno != EINTR)
                exit(1);
        }
        const long long when = now();
        XEventsQueued(watch, QueuedAfterReading); /* what has arrived, without waiting */
        while (XEventsQueued(watch, QueuedAlready) > 0) {
            XEvent e;
            XNextEvent(watch, &e);
            if (e.type != MapNotify || e.xmap.event != root)
                continue;
            const struct Mapped mapped = {when, e.xmap.window};
            if (write(mapPipe[1], &mapped, sizeof mapped) != sizeof mapped)
                exit(1);
        }
    }
    return NULL;
}

int main(void)
{
    XInitThreads();
    dpy = XOpenDisplay(NULL);
    Display *watch = XOpenDisplay(NULL);
    if (!dpy || !watch) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int event, error, major, minor;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        fprintf(stderr, "the X server has no XTest extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    root = DefaultRootWindow(dpy);
    atomWmState = XInternAtom(dpy, "WM_STATE", False);
    atomNetWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    atomUtf8 = XInternAtom(dpy, "UTF8_STRING", False);
    atomNetWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    atomNetWmType = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
    atomNetActiveWindow = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
    XSync(watch, False);
    pthread_t watcher;
    if (pipe(mapPipe) != 0 || pthread_create(&watcher, NULL, watchMaps, watch) != 0) {
        fprintf(stderr, "cannot start watching\n");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("ready\n");

    char line[4096];
    for (;;) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(mapPipe[0], &fds);
        FD_SET(STDIN_FILENO, &fds);
        const int highest = mapPipe[0] > STDIN_FILENO ? mapPipe[0] : STDIN_FILENO;
        if (select(highest + 1, &fds, NULL, NULL, NULL) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (FD_ISSET(mapPipe[0], &fds)) {
            struct Mapped mapped;
            if (read(mapPipe[0], &mapped, sizeof mapped) == sizeof mapped)
                reportMap(mapped.when, mapped.frame);
        }
        if (FD_ISSET(STDIN_FILENO, &fds)) {
            if (!fgets(line, sizeof line, stdin))
                return 0;
            command(line);
        }
    }
}
