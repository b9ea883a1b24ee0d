// Where a window or a dialog lies in the page. It goes where it was put,
// kept within the page's visible area where it fits (never under a scroll
// bar), else at the area's top left, by the core's own rule (PlaceAlong,
// asked in whole device pixels); its title bar moves it, as on a desktop,
// which is the way to bring the rest of one larger than a small screen
// into view. It lies on whole device pixels, as do a window's frame and
// title bar (library_density.js), so that the drawing's pixels meet the
// screen's.
//
// A window lies in the page (position: absolute), its area the page's
// visible part. A dialog lies in the top layer (position: fixed), its area
// the visual viewport: what pinch zoom or an on-screen keyboard leaves of
// the layout viewport, which on a phone may be wider than the screen.
mergeInto(LibraryManager.library, {
  $WirecubePlacement__deps: ['wirecube_place_along'],
  $WirecubePlacement: {
    // How much of a moved window's title bar stays in the area, in CSS pixels.
    grip: 48,

    // The area a frame is kept in, in CSS pixels of its own coordinates.
    area: function(frame) {
      var view = document.documentElement, visual = window.visualViewport;
      if (frame.tagName !== 'DIALOG') return {left: 0, top: 0, width: view.clientWidth, height: view.clientHeight};
      if (visual) return {left: visual.offsetLeft, top: visual.offsetTop, width: visual.width, height: visual.height};
      return {left: 0, top: 0, width: window.innerWidth, height: window.innerHeight};
    },
    // The core's rule along one axis, from CSS pixels to whole device ones.
    // A frame takes every device pixel it touches: a window's size is whole
    // ones but for the engine's layout unit (a 64th of a CSS pixel), a
    // dialog's whatever its contents make it.
    along: function(designed, size, start, length, ratio) {
      var first = Math.round(start * ratio);
      return _wirecube_place_along(Math.round(designed * ratio), Math.ceil((size - 1 / 64) * ratio), first,
                                   Math.round((start + length) * ratio) - first);
    },
    clamp: function(value, low, high) { return Math.max(low, Math.min(value, high)); },
    place: function(frame) {
      var ratio = WirecubeDensity.ratio(), P = WirecubePlacement;
      // A scroll bar that comes or goes as the window moves changes the
      // visible area: a second look places it in the area that stays.
      for (var look = 0; look < 2; ++look) {
        var box = frame.getBoundingClientRect(), area = P.area(frame);
        var left, top;
        if (frame._wcMoved) {
          // The title bar's bottom, below a dialog's border.
          var grip = P.grip, bar = frame.firstChild.getBoundingClientRect().bottom - box.top;
          left = Math.round(ratio * P.clamp(frame._wcLeft, area.left + grip - box.width, area.left + area.width - grip));
          top = Math.round(ratio * P.clamp(frame._wcTop, area.top, area.top + Math.max(0, area.height - bar)));
        } else {
          left = P.along(frame._wcLeft, box.width, area.left, area.width, ratio);
          top = P.along(frame._wcTop, box.height, area.top, area.height, ratio);
        }
        frame.style.left = WirecubeDensity.css(left);
        frame.style.top = WirecubeDensity.css(top);
      }
    },
    // Every window and open dialog again, as the visible area changes.
    placeAll: function() {
      document.querySelectorAll('.wc-window, dialog.wc-modal[open]').forEach(WirecubePlacement.place);
    },
    follow: function() {
      window.addEventListener('resize', WirecubePlacement.placeAll);
      if (!window.visualViewport) return;
      visualViewport.addEventListener('resize', WirecubePlacement.placeAll);
      visualViewport.addEventListener('scroll', WirecubePlacement.placeAll);
    },

    // Dragging bar moves frame, by mouse, pen or touch.
    movable: function(frame, bar) {
      bar.addEventListener('pointerdown', function(event) {
        if (event.button !== 0 || event.target.closest('button')) return;
        event.preventDefault();
        var startX = event.clientX, startY = event.clientY;
        var left = parseFloat(frame.style.left) || 0, top = parseFloat(frame.style.top) || 0;
        var move = function(step) {
          frame._wcLeft = left + step.clientX - startX;
          frame._wcTop = top + step.clientY - startY;
          frame._wcMoved = true;
          WirecubePlacement.place(frame);
        };
        var end = function() {
          bar.removeEventListener('pointermove', move);
          bar.removeEventListener('pointerup', end);
          bar.removeEventListener('pointercancel', end);
        };
        bar.setPointerCapture(event.pointerId);
        bar.addEventListener('pointermove', move);
        bar.addEventListener('pointerup', end);
        bar.addEventListener('pointercancel', end);
      });
    },
  },
});
