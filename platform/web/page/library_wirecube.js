// The page side of the web backend: the window and its controls as HTML
// elements, the queue of what the user, the timers and the page did, and the
// page's facts (fonts, colours). The C++ side (WebApp.cpp and its friends)
// calls the wirecube_* functions below; the page only ever queues events, and
// the C++ loops take them from the queue one at a time.
//
// Elements are known to C++ by number (Wirecube.nodes). An event names the
// C++ target it is for by the number that target registered with; a target
// that has gone is simply not found there.

var WirecubeLibrary = {
  $Wirecube__deps: ['$WirecubeStyle'],
  $Wirecube: {
    // What an event is; the numbers are those of TWebEventKind.
    Click: 1, Key: 2, Close: 3, Tick: 4, EndRequest: 5, Wake: 6,
    // Keys, as TNativeKey numbers them.
    keys: {Tab: 0, ArrowUp: 2, ArrowDown: 3, ArrowLeft: 4, ArrowRight: 5, ' ': 6, Enter: 7},
    ShiftTab: 1,

    nodes: [null],
    queue: [],
    waiter: null,

    add: function(element) {
      Wirecube.nodes.push(element);
      element._wcNode = Wirecube.nodes.length - 1;
      return element._wcNode;
    },
    node: function(id) { return Wirecube.nodes[id]; },

    // Input is what the user does to a window; while a modal dialog is open
    // it waits in the queue, and everything else is delivered.
    post: function(kind, target, arg) {
      var input = kind === Wirecube.Click || kind === Wirecube.Key || kind === Wirecube.Close;
      if (kind === Wirecube.Tick && Wirecube.queue.some(function(e) { return e.kind === kind && e.target === target; })) {
        return;  // one tick of a timer waits at most, as a system's queue keeps it
      }
      Wirecube.queue.push({kind: kind, target: target, arg: arg || 0, input: input});
      Wirecube.wake();
    },
    wake: function() {
      if (Wirecube.waiter) {
        var resolve = Wirecube.waiter;
        Wirecube.waiter = null;
        resolve();
      }
    },
    eligible: function(modal) {
      for (var i = 0; i < Wirecube.queue.length; ++i) {
        if (!modal || !Wirecube.queue[i].input) return i;
      }
      return -1;
    },
    // Resolves once an event the loop may take is queued, or after timeout
    // milliseconds (never, when negative).
    whenEvent: function(modal, timeout) {
      return new Promise(function(resolve) {
        var timer = null;
        var done = function() {
          if (timer !== null) clearTimeout(timer);
          Wirecube.waiter = null;
          resolve();
        };
        var check = function() {
          if (Wirecube.eligible(modal) >= 0) done();
          else Wirecube.waiter = check;
        };
        if (timeout >= 0) timer = setTimeout(done, timeout);
        check();
      });
    },
    drop: function(target) {
      Wirecube.queue = Wirecube.queue.filter(function(e) { return e.target !== target; });
    },

    colour: function(rgb) {
      var hex = ((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF)).toString(16);
      return '#' + '000000'.substr(hex.length) + hex;
    },
    // The font as CSS: the stored face where the browser has it, else a
    // sans-serif with Cyrillic. A negative height is the em (the character
    // height without leading), as the layout gives it.
    font: function(name, height) {
      var family = '"' + name.replace(/["\\]/g, '') + '", "DejaVu Sans", "Liberation Sans", Arial, sans-serif';
      var size = height < 0 ? -height : Wirecube.emForCell(family, height);
      return size + 'px ' + family;
    },
    metrics: function(css) {
      var context = (Wirecube.measure = Wirecube.measure || document.createElement('canvas').getContext('2d'));
      context.font = css;
      var m = context.measureText('Xgjy\u0416');
      return {ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent};
    },
    emForCell: function(family, cell) {
      var m = Wirecube.metrics('100px ' + family);
      return Math.max(1, Math.round(cell * 100 / (m.ascent + m.descent)));
    },

    // Marks the page's state for whoever watches it (tests, the run script).
    state: function(state) {
      document.documentElement.setAttribute('data-wirecube-state', state);
      if (state === 'running' && window.performance && performance.mark) {
        requestAnimationFrame(function() { performance.mark('wirecube-window-painted'); });
      }
    },
    lang: function() { return /^ru\b/i.test(navigator.language || '') ? 'ru' : 'en'; },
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

    say: function(en, ru) { return Wirecube.lang() === 'ru' ? ru : en; },

    // The window the keyboard talks to: the last one shown that is still
    // there, while no modal dialog is open.
    activeWindow: function() {
      if (document.querySelector('dialog.wc-modal[open]')) return null;
      var windows = document.querySelectorAll('.wc-window.wc-shown');
      return windows.length ? windows[windows.length - 1] : null;
    },
    onKey: function(event) {
      // A key a dialog has taken is not the window's, even once the program
      // (run again as the dialog answered) has closed that dialog.
      if (event.defaultPrevented || event.target.closest && event.target.closest('dialog')) return;
      var frame = Wirecube.activeWindow();
      if (!frame || event.altKey || event.ctrlKey || event.metaKey) return;
      var focus = document.activeElement;
      if (focus && focus !== document.body && !frame.contains(focus)) return;
      if (!Object.prototype.hasOwnProperty.call(Wirecube.keys, event.key)) return;
      var key = Wirecube.keys[event.key];
      if (key === Wirecube.keys.Tab && event.shiftKey) key = Wirecube.ShiftTab;
      var onRadio = focus && focus.type === 'radio';
      var arrow = key >= Wirecube.keys.ArrowUp && key <= Wirecube.keys.ArrowRight;
      // The browser's own handling would move the focus, press buttons or
      // check radio buttons by other rules: ours are the window's. Arrows
      // on anything but a radio button stay the browser's.
      if (!arrow || onRadio) event.preventDefault();
      Wirecube.post(Wirecube.Key, frame._wcTarget, key);
    },
    // Space presses a button on its release in browsers: that press is ours.
    onKeyUp: function(event) {
      if (event.key === ' ' && Wirecube.activeWindow()) event.preventDefault();
    },
    init: function() {
      if (Wirecube.ready) return;
      Wirecube.ready = true;
      WirecubeStyle.install();
      document.addEventListener('keydown', Wirecube.onKey);
      document.addEventListener('keyup', Wirecube.onKeyUp);
      window.addEventListener('resize', function() {
        document.querySelectorAll('.wc-window').forEach(Wirecube.place);
      });
    },
    // The frame at its position, kept within the page where it fits, with
    // its client area on whole device pixels, so that the drawing's pixels
    // meet the screen's wherever the ratio is a whole number.
    place: function(frame) {
      var ratio = window.devicePixelRatio || 1;
      var left = Math.max(0, Math.min(frame._wcLeft, window.innerWidth - frame.offsetWidth));
      var top = Math.max(0, Math.min(frame._wcTop, window.innerHeight - frame.offsetHeight));
      frame.style.left = left + 'px';
      frame.style.top = top + 'px';
      var client = frame._wcClient.getBoundingClientRect();
      frame.style.left = left + Math.round(client.left * ratio) / ratio - client.left + 'px';
      frame.style.top = top + Math.round(client.top * ratio) / ratio - client.top + 'px';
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
    var close = Wirecube.closeBox(function() { Wirecube.post(Wirecube.Close, target); });
    bar.append(icon, title, close);
    var client = document.createElement('div');
    client.className = 'wc-client';
    frame.append(bar, client);
    frame._wcClient = client;
    frame._wcIcon = icon;
    frame._wcTitle = title;
    document.body.append(frame);
    return Wirecube.add(frame);
  },

  wirecube_window_caption: function(id, text) { Wirecube.node(id)._wcTitle.textContent = UTF8ToString(text); },
  wirecube_window_size: function(id, width, height) {
    var client = Wirecube.node(id)._wcClient;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
  },
  wirecube_window_position: function(id, left, top) {
    var frame = Wirecube.node(id);
    frame._wcLeft = left;
    frame._wcTop = top;
    Wirecube.place(frame);
  },
  wirecube_window_color: function(id, rgb) { Wirecube.node(id).style.setProperty('--wc-face', Wirecube.colour(rgb)); },
  wirecube_window_font: function(id, name, height, rgb) {
    var frame = Wirecube.node(id);
    frame._wcClient.style.font = Wirecube.font(UTF8ToString(name), height);
    frame._wcClient.style.color = Wirecube.colour(rgb);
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
    Wirecube.place(frame);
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

  // Kinds as TNativeKind numbers them: 0 panel, 1 group box, 2 push button,
  // 3 radio button, 4 image.
  wirecube_control_new: function(kind, windowId, parentId, target) {
    var frame = Wirecube.node(windowId);
    var parent = parentId ? Wirecube.node(parentId) : frame._wcClient;
    var element, focus = null;
    if (kind === 0) {
      element = document.createElement('div');
      element.className = 'wc-panel';
    } else if (kind === 1) {
      element = document.createElement('fieldset');
      element.className = 'wc-group';
      var legend = document.createElement('legend');
      var line = document.createElement('div');
      line.className = 'wc-frame';
      line.setAttribute('aria-hidden', 'true');
      element.append(legend, line);
      element._wcText = legend;
    } else if (kind === 2) {
      element = focus = document.createElement('button');
      element.type = 'button';
      element.className = 'wc-button';
      element._wcText = element;
    } else if (kind === 3) {
      element = document.createElement('label');
      element.className = 'wc-radio';
      focus = document.createElement('input');
      focus.type = 'radio';
      focus.name = 'wc-group-' + (parentId || windowId);
      var text = document.createElement('span');
      element.append(focus, text);
      element._wcText = text;
      // The items of one parent are one group, which its caption names.
      if (parentId && parent.tagName === 'FIELDSET') parent.setAttribute('role', 'radiogroup');
    } else {
      element = document.createElement('div');
      element.className = 'wc-image';
      var canvas = document.createElement('canvas');
      canvas.width = canvas.height = 0;
      element.append(canvas);
      element._wcCanvas = canvas;
      // The drawing on the window itself is the program's picture; one in
      // the panel only decorates it.
      if (parentId) {
        element.setAttribute('aria-hidden', 'true');
      } else {
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', Wirecube.say('Wireframe cube', 'Каркасный куб'));
      }
    }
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
        Wirecube.post(Wirecube.Click, target);
      });
    }
    parent.append(element);
    return id;
  },

  wirecube_control_bounds: function(id, left, top, width, height) {
    var style = Wirecube.node(id).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },
  wirecube_control_text: function(id, text) {
    var element = Wirecube.node(id);
    if (element._wcText) element._wcText.textContent = UTF8ToString(text);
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
  // RGBA bytes, one to one on the control's top-left corner.
  wirecube_control_present: function(id, rgba, width, height) {
    var canvas = Wirecube.node(id)._wcCanvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
    }
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    // Counted for whoever watches the page (its tests, the run script).
    canvas.setAttribute('data-frames', (canvas._wcFrames = (canvas._wcFrames || 0) + 1));
  },

  wirecube_timer_new: function(target, interval) {
    return setInterval(function() { Wirecube.post(Wirecube.Tick, target); }, interval);
  },
  wirecube_timer_delete: function(handle) { clearInterval(handle); },
  wirecube_drop_events: function(target) { Wirecube.drop(target); },

  // Takes the first event the loop may deliver: 1 with its parts, or 0.
  wirecube_next_event: function(modal, kind, target, arg) {
    var at = Wirecube.eligible(modal);
    if (at < 0) return 0;
    var event = Wirecube.queue.splice(at, 1)[0];
    HEAP32[kind >> 2] = event.kind;
    HEAP32[target >> 2] = event.target;
    HEAP32[arg >> 2] = event.arg;
    return 1;
  },

  wirecube_system_color: function(index) {
    var probe = document.createElement('div');
    probe.style.color = index === 15 ? 'ButtonFace' : 'CanvasText';
    document.body.append(probe);
    var parts = getComputedStyle(probe).color.match(/\d+/g).map(Number);
    probe.remove();
    return parts[0] | parts[1] << 8 | parts[2] << 16;
  },
  // A line as the layout measures it: ascent plus descent, each rounded, as
  // the desktop toolkits give a font's height (13 for an 11-pixel sans
  // serif such as DejaVu Sans).
  wirecube_text_height: function(name, height) {
    var m = Wirecube.metrics(Wirecube.font(UTF8ToString(name), height));
    return Math.round(m.ascent) + Math.round(m.descent);
  },
  wirecube_program_name: function(buffer, size) {
    var file = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'wirecube';
    stringToUTF8(file.replace(/^.*\//, '').replace(/\.wasm$/, ''), buffer, size);
  },
  wirecube_program_ended: function(status) {
    Wirecube.init();
    var notice = document.createElement('div');
    notice.className = 'wc-ended';
    notice.setAttribute('role', 'status');
    var text = document.createElement('p');
    text.textContent = Wirecube.say('The program has ended.', 'Программа завершена.');
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = Wirecube.say('Start it again', 'Запустить снова');
    again.addEventListener('click', function() { location.reload(); });
    notice.append(text, again);
    document.body.append(notice);
    Wirecube.state(status === 0 ? 'ended' : 'failed');
  },
  wirecube_report_fatal: function(text) {
    var message = UTF8ToString(text);
    console.error(message);
    if (typeof document === 'undefined') return;
    Wirecube.init();
    var box = document.createElement('div');
    box.className = 'wc-fatal';
    box.setAttribute('role', 'alert');
    box.textContent = message;
    document.body.append(box);
  },
};

// Every function works on the one page object.
Object.keys(WirecubeLibrary).forEach(function(name) {
  if (name.indexOf('wirecube_') === 0 && name.indexOf('__') < 0) WirecubeLibrary[name + '__deps'] = ['$Wirecube'];
});
mergeInto(LibraryManager.library, WirecubeLibrary);
