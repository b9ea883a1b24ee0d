// Where a window lies in the page. It goes where the program put it, kept
// within the page's visible area where it fits (never under a scroll bar),
// else at the area's top left, by the core's own rule (PlaceAlong, asked
// in whole device pixels); its title bar moves it, as on a desktop,
// which is the way to bring the rest of a window larger than a small
// screen into view. It lies on whole device pixels, as do its frame and
// title bar (library_density.js), so that the drawing's pixels meet the
// screen's.
mergeInto(LibraryManager.library, {
  $WirecubePlacement__deps: ['wirecube_place_along'],
  $WirecubePlacement: {
    // How much of a moved window's title bar stays in the page, in CSS pixels.
    grip: 48,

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
      var view = document.documentElement, ratio = WirecubeDensity.ratio();
      // A scroll bar that comes or goes as the window moves changes the
      // visible area: a second look places it in the area that stays.
      for (var look = 0; look < 2; ++look) {
        var box = frame.getBoundingClientRect();
        var left, top;
        if (frame._wcMoved) {
          var grip = WirecubePlacement.grip, bar = frame.firstChild.getBoundingClientRect().height;
          left = WirecubePlacement.clamp(frame._wcLeft, grip - box.width, view.clientWidth - grip);
          top = WirecubePlacement.clamp(frame._wcTop, 0, Math.max(0, view.clientHeight - bar));
        } else {
          left = WirecubePlacement.along(frame._wcLeft, box.width, 0, view.clientWidth, ratio) / ratio;
          top = WirecubePlacement.along(frame._wcTop, box.height, 0, view.clientHeight, ratio) / ratio;
        }
        frame.style.left = WirecubeDensity.css(Math.round(left * ratio));
        frame.style.top = WirecubeDensity.css(Math.round(top * ratio));
      }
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
