// The display's pixels and the page's. The program lays its window out in
// the display's own pixels, the device pixels, as on a desktop: the page
// reports 96 dots an inch times the device pixel ratio, so a zoom or a
// dense screen grows the layout as a large-font desktop does, as far as
// the visible viewport has room; each pixel of a frame is one device pixel
// at 1.25 or 1.5 as at 1, and a block of 2×2 at 2. Here those sizes become
// CSS pixels.
//
// The program lays the window out once, when it starts. When the ratio
// changes while it runs (a zoom, the window moved to another screen), the
// page keeps that layout in device pixels: the window keeps its size on
// the screen and every frame stays one to one, since a layout made for one
// density and stretched to another would be neither crisp nor whole. The
// next start lays it out for the new density.
mergeInto(LibraryManager.library, {
  $WirecubeDensity: {
    ratio: function() { return window.devicePixelRatio || 1; },
    // The ratio the program laid its window out at.
    laidOutAt: 1,
    // The size of one of the layout's pixels at 96 dots an inch (a radio
    // button's circle, a caption's margin), in CSS pixels now.
    unit: function() { return WirecubeDensity.laidOutAt / WirecubeDensity.ratio(); },
    // How wide a line is (a control's frame, a bevel), in whole device
    // pixels: a fraction of one would blur it into its neighbours.
    hair: function(ratio) { return Math.max(1, Math.round(ratio)); },
    // A size or position in CSS pixels. Engines lay out in fractions of a
    // device pixel and cut off what is left below one of them (a 64th in
    // Chromium and WebKit): a sum that ought to be 352 device pixels but
    // comes to 351.99999 in floating point would lose a whole 64th and
    // stretch the drawing. An eighth of that, added, keeps every edge whole.
    css: function(pixels) { return (pixels + 1 / 512) / WirecubeDensity.ratio() + 'px'; },

    // Below a ratio of 1 (a zoom out) the program lays out as at 1: a
    // layout smaller than designed would cut the drawing off.
    pixelsPerInch: function() {
      WirecubeDensity.laidOutAt = Math.max(1, WirecubeDensity.ratio());
      WirecubeDensity.follow();
      return Math.round(96 * WirecubeDensity.laidOutAt);
    },

    // A face's ascent and descent for an em of 1, measured at a size where
    // the engines' rounding of font metrics to whole pixels no longer
    // shows (at 11 pixels one engine rounds DejaVu Sans' ascent up, the
    // others to the nearest).
    metrics: {},
    perEm: function(family) {
      if (!WirecubeDensity.metrics[family]) {
        var context = document.createElement('canvas').getContext('2d');
        context.font = '1000px ' + family;
        var m = context.measureText('Xgjy\u0416');
        WirecubeDensity.metrics[family] = {ascent: m.fontBoundingBoxAscent / 1000, descent: m.fontBoundingBoxDescent / 1000};
      }
      return WirecubeDensity.metrics[family];
    },
    // The font as the page uses it: the stored face where the browser has
    // it, else a sans-serif with Cyrillic; its em and the height of its
    // line in display pixels, ascent and descent each rounded, as the
    // desktop toolkits give a font's height (13 for 11 pixels of DejaVu
    // Sans). A negative height is the em, a positive one the line.
    font: function(name, height) {
      var family = '"' + name.replace(/["\\]/g, '') + '", "DejaVu Sans", "Liberation Sans", Arial, sans-serif';
      var m = WirecubeDensity.perEm(family);
      var em = height < 0 ? -height : Math.max(1, Math.round(height / (m.ascent + m.descent)));
      return {family: family, em: em, line: Math.round(m.ascent * em) + Math.round(m.descent * em)};
    },

    // An element at its laid-out place, or a canvas at its pixels' size
    // times its magnification.
    place: function(element) {
      var css = WirecubeDensity.css;
      if (element.tagName === 'CANVAS') {
        var m = element._wcMagnification || 1;
        element.style.width = css(element.width * m);
        element.style.height = css(element.height * m);
      } else if (element._wcBox) {
        var box = element._wcBox;
        element.style.left = css(box[0]);
        element.style.top = css(box[1]);
        element.style.width = css(box[2]);
        element.style.height = css(box[3]);
      }
    },
    // The whole window at the ratio of the moment: its frame and title bar
    // in whole device pixels (so that the client area starts on one), its
    // client area, its font and the layout's pixel, every control, and its
    // place.
    titleBar: 26,
    lay: function(frame) {
      var client = frame._wcClient, css = WirecubeDensity.css, ratio = WirecubeDensity.ratio();
      frame.style.setProperty('--wc-frame-line', css(WirecubeDensity.hair(ratio)));
      frame.firstChild.style.height = css(Math.round(WirecubeDensity.titleBar * ratio));
      if (client._wcSize) {
        client.style.width = css(client._wcSize[0]);
        client.style.height = css(client._wcSize[1]);
      }
      if (frame._wcFont) {
        client.style.font = frame._wcFont.em / WirecubeDensity.ratio() + 'px ' + frame._wcFont.family;
        client.style.setProperty('--wc-line', css(frame._wcFont.line));
        client.style.setProperty('--wc-half-line', css(Math.floor(frame._wcFont.line / 2)));
      }
      client.style.setProperty('--wc-u', WirecubeDensity.unit() + 'px');
      client.style.setProperty('--wc-hair', css(WirecubeDensity.hair(WirecubeDensity.laidOutAt)));
      client.querySelectorAll('*').forEach(WirecubeDensity.place);
      client.querySelectorAll('fieldset').forEach(WirecubeWindow.fitCaption);
      WirecubePlacement.place(frame);
    },

    // Lays every window out again when the ratio changes, and watches for
    // the next change.
    watch: null,
    follow: function() {
      if (WirecubeDensity.watch) WirecubeDensity.watch.removeEventListener('change', WirecubeDensity.changed);
      WirecubeDensity.watch = matchMedia('(resolution: ' + WirecubeDensity.ratio() + 'dppx)');
      WirecubeDensity.watch.addEventListener('change', WirecubeDensity.changed);
    },
    changed: function() {
      document.querySelectorAll('.wc-window').forEach(WirecubeDensity.lay);
      WirecubeDensity.follow();
    },
  },

  wirecube_pixels_per_inch: function() { return WirecubeDensity.pixelsPerInch(); },
  wirecube_text_height: function(name, height) { return WirecubeDensity.font(UTF8ToString(name), height).line; },
});

['wirecube_pixels_per_inch', 'wirecube_text_height'].forEach(function(name) {
  LibraryManager.library[name + '__deps'] = ['$Wirecube'];
});
