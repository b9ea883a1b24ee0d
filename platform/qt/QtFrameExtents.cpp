// Asking an X11 window manager for a window's frame before it is mapped
// (the extended window manager hints' _NET_REQUEST_FRAME_EXTENTS).
#include "platform/qt/QtFrameExtents.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Asks over a private X connection for the frame a window will get, and gives up with no value at
// the first step that fails. AskFrameExtents finds the window's root, checks through Supported
// that the request is answered there, subscribes to property changes, and only then reads the
// property through Extents. If nothing usable is set yet, it sends the request and waits until
// IsExtentsSet recognises the answer or the deadline passes. Replies, errors and events from xcb
// are malloc'd and belong to the caller, so each is held in a TReply that frees it.
struct TFree {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree>;

struct TDisconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// With onlyIfExists, a name that no client has interned gives XCB_ATOM_NONE, as does a failed
// reply.
xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool onlyIfExists) {
  const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, onlyIfExists, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager on root says it answers the request.
bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED", true);
  if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE) return false;
  const TReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and each atom takes four, so 12 bytes are 3 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == request) return true;
  }
  return false;
}

// The property holds left, right, top, bottom.
std::optional<TFrameMargins> Extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
  const TReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  // A property that is not set replies with type None, so it ends here too; 16 bytes are four
  // 32-bit values.
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // Top moves ahead of right: a property of 4, 5, 30, 6 becomes {4, 30, 5, 6}.
  return TFrameMargins{static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
}

bool IsExtentsSet(const xcb_generic_event_t& event, xcb_window_t window, xcb_atom_t extents) {
  // The top bit only marks events sent by another client, so it is masked off before comparing.
  if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
  // Deleting the property also notifies, but leaves nothing to read.
  return notify.window == window && notify.atom == extents && notify.state == XCB_PROPERTY_NEW_VALUE;
}

}  // namespace

std::optional<TFrameMargins> AskFrameExtents(std::uint32_t window, std::chrono::milliseconds wait) {
  // Taken before connecting, so the round trips below use up part of wait.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // xcb_connect returns an object even on failure, and that too must be disconnected.
  const std::unique_ptr<xcb_connection_t, TDisconnect> connection(xcb_connect(nullptr, nullptr));
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return std::nullopt;

  // A window this display does not have is answered with an error.
  const TReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry) return std::nullopt;
  const xcb_window_t root = geometry->root;
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS", true);
  if (!Supported(c, root, request)) return std::nullopt;
  // Created if missing, since the events are matched against this atom.
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS", false);

  // Told of the property's changes from here on; set already, it is read.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Subscribing before the read leaves no gap in which a change could go unnoticed.
  if (TReply<xcb_generic_error_t> error(
          xcb_request_check(c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &mask)));
      error) {
    return std::nullopt;
  }
  if (auto known = Extents(c, window, extents)) return known;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // xcb buffers requests; unflushed, this one could sit unsent during the wait.
  xcb_flush(c);

  // Events already read come first; then the connection is waited on.
  for (;;) {
    while (TReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      if (IsExtentsSet(*event, window, extents)) return Extents(c, window, extents);
    }
    // A broken connection also yields no events, so it is told apart here.
    if (xcb_connection_has_error(c)) return std::nullopt;
    // Worked out anew each turn, so unrelated events do not extend the wait: 120 ms into a wait of
    // 500, 380 remain.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
    // A timeout or an interrupting signal goes round again, draining events once more before the
    // deadline is checked.
    if (poll(&readable, 1, static_cast<int>(left)) < 0 && errno != EINTR) return std::nullopt;
  }
}
