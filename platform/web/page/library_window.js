// The window and its controls as HTML elements: a frame with a title bar
// and a close box, and in its client area a panel, a fieldset, a button, a
// labelled radio input or a canvas for each control. Their positions and
// sizes come in the display's pixels and are kept as such (_wcBox):
// WirecubeDensity turns them into CSS pixels, now and whenever the ratio
// between the two changes.
mergeInto(LibraryManager.library, {
  $WirecubeWindow: {
    // A title bar's close box: a button, reached by the mouse and named
    // for screen readers, that Tab passes over as on the desktop.
    closeBox: function(onClick) {
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'wc-close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', Wirecube.say('Close', 'Закрыть'));
      close.textContent = '\u2715';
      close.addEventListener('click', onClick);
      return close;
    },
    // A group box's caption starts eight pixels in, as on the desktop, but
    // leaves the frame's top-right corner to be seen: a caption too wide
    // for that (this browser's text may be wider than the layout's) starts
    // further left, two pixels in at least.
    fitCaption: function(group) {
      var legend = group._wcText;
      var unit = WirecubeDensity.unit();
      var room = group.getBoundingClientRect().width - legend.getBoundingClientRect().width - 4 * unit;
      legend.style.left = Math.max(2 * unit, Math.min(8 * unit, room)) + 'px';
    },
    make: {
      panel: function() {
        var element = document.createElement('div');
        element.className = 'wc-panel';
        return {element: element};
      },
      group: function() {
        var element = document.createElement('fieldset');
        element.className = 'wc-group';
        var legend = document.createElement('legend');
        var line = document.createElement('div');
        line.className = 'wc-frame';
        line.setAttribute('aria-hidden', 'true');
        element.append(legend, line);
        element._wcText = legend;
        return {element: element};
      },
      button: function() {
        var element = document.createElement('button');
        element.type = 'button';
        element.className = 'wc-button';
        element._wcText = element;
        return {element: element, focus: element};
      },
      radio: function(parent, groupName) {
        var element = document.createElement('label');
        element.className = 'wc-radio';
        var focus = document.createElement('input');
        focus.type = 'radio';
        focus.name = groupName;
        var text = document.createElement('span');
        element.append(focus, text);
        element._wcText = text;
        // The items of one parent are one group, which its caption names.
        if (parent.tagName === 'FIELDSET') parent.setAttribute('role', 'radiogroup');
        return {element: element, focus: focus};
      },
      image: function(parent, groupName, onWindow) {
        var element = document.createElement('div');
        element.className = 'wc-image';
        var canvas = document.createElement('canvas');
        canvas.width = canvas.height = 0;
        element.append(canvas);
        element._wcCanvas = canvas;
        // The drawing on the window itself is the program's picture; one in
        // the panel only decorates it.
        if (onWindow) {
          element.setAttribute('role', 'img');
          element.setAttribute('aria-label', Wirecube.say('Wireframe cube', 'Каркасный куб'));
        } else {
          element.setAttribute('aria-hidden', 'true');
        }
        return {element: element};
      },
    },
  },

  wirecube_window_new: function(target) {
    Wirecube.init();
    var frame = document.createElement('div');
    frame.className = 'wc-window';
    frame.setAttribute('role', 'dialog');
    frame._wcTarget = target;
    frame._wcLeft = 0;
    frame._wcTop = 0;
    var bar = document.createElement('div');
    bar.className = 'wc-titlebar';
    var icon = document.createElement('canvas');
    icon.className = 'wc-icon';
    icon.width = icon.height = 0;
    icon.setAttribute('aria-hidden', 'true');
    var title = document.createElement('span');
    title.className = 'wc-title';
    title.id = 'wc-title-' + Wirecube.nodes.length;
    frame.setAttribute('aria-labelledby', title.id);
    var close = WirecubeWindow.closeBox(function() { Wirecube.post('Close', target); });
    bar.append(icon, title, close);
    var client = document.createElement('div');
    client.className = 'wc-client';
    frame.append(bar, client);
    frame._wcClient = client;
    frame._wcIcon = icon;
    frame._wcTitle = title;
    WirecubePlacement.movable(frame, bar);
    document.body.append(frame);
    return Wirecube.add(frame);
  },

  wirecube_window_caption: function(id, text) { Wirecube.node(id)._wcTitle.textContent = UTF8ToString(text); },
  wirecube_window_size: function(id, width, height) {
    Wirecube.node(id)._wcClient._wcSize = [width, height];
    WirecubeDensity.lay(Wirecube.node(id));
  },
  wirecube_window_position: function(id, left, top) {
    var frame = Wirecube.node(id);
    frame._wcLeft = left / WirecubeDensity.ratio();
    frame._wcTop = top / WirecubeDensity.ratio();
    WirecubePlacement.place(frame);
  },
  wirecube_window_margins: function(id, margins) {
    var frame = Wirecube.node(id), outer = frame.getBoundingClientRect();
    var inner = frame._wcClient.getBoundingClientRect(), ratio = WirecubeDensity.ratio();
    HEAP32.set([inner.left - outer.left, inner.top - outer.top, outer.right - inner.right, outer.bottom - inner.bottom]
      .map(function(side) { return Math.round(side * ratio); }), margins >> 2);
  },
  wirecube_work_area__deps: ['$Wirecube'],
  wirecube_work_area: function(area) {
    var view = document.documentElement, ratio = WirecubeDensity.ratio();
    HEAP32.set([0, 0, Math.floor(view.clientWidth * ratio), Math.floor(view.clientHeight * ratio)], area >> 2);
  },
  wirecube_window_color: function(id, rgb) { Wirecube.node(id).style.setProperty('--wc-face', Wirecube.colour(rgb)); },
  wirecube_window_font: function(id, name, height, rgb) {
    var frame = Wirecube.node(id);
    frame._wcFont = WirecubeDensity.font(UTF8ToString(name), height);
    frame._wcClient.style.color = Wirecube.colour(rgb);
    WirecubeDensity.lay(frame);
  },
  // The icon in the title bar, and as the page's own.
  wirecube_window_icon: function(id, pixels, width, height) {
    var icon = Wirecube.node(id)._wcIcon;
    icon.width = width;
    icon.height = height;
    icon.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height), 0, 0);
    var link = document.querySelector('link[rel=icon]') || document.head.appendChild(document.createElement('link'));
    link.rel = 'icon';
    link.href = icon.toDataURL('image/png');
  },
  wirecube_window_show: function(id) {
    var frame = Wirecube.node(id);
    frame.classList.add('wc-shown');
    WirecubeDensity.lay(frame);
    Wirecube.state('running');
  },
  wirecube_focus: function(id) {
    var element = Wirecube.node(id)._wcFocus;
    element.focus({preventScroll: true, focusVisible: true});
  },
  // The control of the window that has the focus, or 0.
  wirecube_focused: function(windowId) {
    var focus = document.activeElement;
    var frame = Wirecube.node(windowId);
    if (!focus || !frame.contains(focus) || !focus._wcControl) return 0;
    return focus._wcControl;
  },
  wirecube_node_remove: function(id) {
    var element = Wirecube.node(id);
    Wirecube.nodes[id] = null;
    if (element) element.remove();
  },

  // kind: panel, group, button, radio or image.
  wirecube_control_new: function(kind, windowId, parentId, target) {
    var frame = Wirecube.node(windowId);
    var parent = parentId ? Wirecube.node(parentId) : frame._wcClient;
    var made = WirecubeWindow.make[UTF8ToString(kind)](parent, 'wc-group-' + (parentId || windowId), !parentId);
    var element = made.element, focus = made.focus;
    var id = Wirecube.add(element);
    if (focus) {
      focus._wcControl = id;
      focus.tabIndex = -1;
      element._wcFocus = focus;
      // A click takes the focus, as on the desktops users know, whatever
      // this browser does with the mouse.
      focus.addEventListener('click', function() {
        if (focus.disabled) return;
        focus.focus({preventScroll: true});
        Wirecube.post('Click', target);
      });
    }
    parent.append(element);
    return id;
  },

  wirecube_control_bounds: function(id, left, top, width, height) {
    var element = Wirecube.node(id);
    element._wcBox = [left, top, width, height];
    WirecubeDensity.place(element);
    if (element._wcText && element.tagName === 'FIELDSET') WirecubeWindow.fitCaption(element);
  },
  wirecube_control_text: function(id, text) {
    var element = Wirecube.node(id);
    if (!element._wcText) return;
    element._wcText.textContent = UTF8ToString(text);
    if (element.tagName === 'BUTTON') WirecubeNames.nameSign(element);
    if (element.tagName === 'FIELDSET') WirecubeWindow.fitCaption(element);
  },
  wirecube_control_enabled: function(id, enabled) {
    var element = Wirecube.node(id);
    if (element._wcFocus) element._wcFocus.disabled = !enabled;
    element.classList.toggle('wc-disabled', !enabled);
  },
  wirecube_control_checked: function(id, checked) { Wirecube.node(id)._wcFocus.checked = !!checked; },
  // Only the tab stops are in the page's own tab order, for whoever reads
  // it; Tab itself is the window's.
  wirecube_control_tab_stop: function(id, stop) { Wirecube.node(id)._wcFocus.tabIndex = stop ? 0 : -1; },
  // Each of the canvas's pixels a block of m×m device pixels, never
  // smoothed: the canvas's CSS size is its own times m.
  wirecube_control_magnification: function(id, magnification) {
    var canvas = Wirecube.node(id)._wcCanvas;
    canvas._wcMagnification = magnification;
    canvas.style.imageRendering = magnification > 1 ? 'pixelated' : '';
    WirecubeDensity.place(canvas);
  },
  // RGBA bytes on the control's top-left corner, each a block of m×m device
  // pixels; only the rectangle that changed is drawn, unless the canvas is
  // new or of another size, which leaves it blank.
  wirecube_control_present: function(id, rgba, width, height, left, top, columns, rows) {
    var canvas = Wirecube.node(id)._wcCanvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      WirecubeDensity.place(canvas);
      left = 0;
      top = 0;
      columns = width;
      rows = height;
    }
    // The picture is a view of the program's memory, kept from frame to
    // frame; it is made again when the picture moves or the memory grows
    // (which leaves the old view empty).
    var picture = canvas._wcPicture;
    if (!picture || picture.data.buffer !== HEAPU8.buffer || picture.data.byteOffset !== rgba ||
        picture.width !== width || picture.height !== height) {
      picture = canvas._wcPicture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    }
    // Opaque, as every pixel is: the compositor then leaves out what lies
    // under the canvas, which it would otherwise draw again at every frame.
    // The first call creates the context, in the same task as the whole
    // picture is drawn, so no black canvas is ever seen.
    var context = canvas._wcContext || (canvas._wcContext = canvas.getContext('2d', {alpha: false}));
    context.putImageData(picture, 0, 0, left, top, columns, rows);
    // Counted for whoever watches the page (its tests, the run script).
    canvas.setAttribute('data-frames', (canvas._wcFrames = (canvas._wcFrames || 0) + 1));
  },
});

Object.keys(LibraryManager.library).forEach(function(name) {
  if (/^wirecube_(window|control|focus|node)/.test(name) && name.indexOf('__') < 0) {
    LibraryManager.library[name + '__deps'] = ['$Wirecube', '$WirecubeWindow'];
  }
});
