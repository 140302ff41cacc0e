// Asks a window, found by its title, to close, the way a window manager's close button does: a WM_DELETE_WINDOW
// message. Exits 0 once sent, 1 when no such window is open or the display cannot be reached.
//   close-window "Beat Eleven"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

Window find(Display* d, Window w, const char* title) {
    if (titleOf(d, w) == title) return w;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = find(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close-window TITLE\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "close-window: cannot open the display\n");
        return 1;
    }
    Window w = find(d, DefaultRootWindow(d), argv[1]);
    if (!w) {
        std::fprintf(stderr, "close-window: no window titled \"%s\"\n", argv[1]);
        XCloseDisplay(d);
        return 1;
    }
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}
