/* A weston module for the end-to-end tests: weston's headless backend has no input
 * devices, so it offers no seat, and programs on SDL need one (a keyboard and a
 * pointer) to start. Loaded with weston --modules=PATH. */
#include <libweston/libweston.h>

/* Exported by libweston for its backends, not declared in its public headers. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
void weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    static struct weston_seat seat;
    (void)argc;
    (void)argv;
    weston_seat_init(&seat, compositor, "e2e");
    weston_seat_init_pointer(&seat);
    return weston_seat_init_keyboard(&seat, NULL) == 0 ? 0 : -1;
}
