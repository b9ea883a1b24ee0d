// The page side of the web backend: the queue of what the user, the timers
// and the page did, the keyboard, and the program's start and end in the
// page. The C++ side (WebApp.cpp and its friends) calls the wirecube_*
// functions of these libraries; the page only ever queues events, and the
// C++ loops take them from the queue one at a time.
//
// Elements are known to C++ by number (Wirecube.nodes). An event names the
// C++ target it is for by the number that target registered with; a target
// that has gone is simply not found there. The numbers of event kinds and
// keys are C++'s own: it tells them to the page by name as it starts
// (wirecube_event_kind, wirecube_key), so they are written in one place.

var WirecubeLibrary = {
  $Wirecube__deps: ['$WirecubeStyle', '$WirecubeDensity', '$WirecubePlacement', '$WirecubeWindow', '$WirecubeNames'],
  $Wirecube: {
    kinds: {},
    keys: {},

    nodes: [null],
    queue: [],
    waiter: null,

    add: function(element) {
      Wirecube.nodes.push(element);
      element._wcNode = Wirecube.nodes.length - 1;
      return element._wcNode;
    },
    node: function(id) { return Wirecube.nodes[id]; },

    // An event kind's number, by its name in C++.
    kind: function(name) {
      if (!Object.prototype.hasOwnProperty.call(Wirecube.kinds, name)) throw new Error('no event kind ' + name);
      return Wirecube.kinds[name];
    },
    // Input is what the user does to a window; while a modal dialog is open
    // it waits in the queue, and everything else is delivered.
    post: function(kindName, target, arg) {
      var kind = Wirecube.kind(kindName);
      var input = kindName === 'Click' || kindName === 'Key' || kindName === 'Close';
      if (kindName === 'Tick' && Wirecube.queue.some(function(e) { return e.kind === kind && e.target === target; })) {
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

    colour: function(rgb) { return '#' + (0x1000000 | rgb).toString(16).substr(1).toUpperCase(); },

    // Marks the page's state for whoever watches it (tests, the run script).
    state: function(state) {
      document.documentElement.setAttribute('data-wirecube-state', state);
      if (state === 'running' && window.performance && performance.mark) {
        requestAnimationFrame(function() { performance.mark('wirecube-window-painted'); });
      }
    },
    // The language of the page's own words: the user's, where it is Russian,
    // else English.
    lang: function() { return /^ru\b/i.test(navigator.language || '') ? 'ru' : 'en'; },
    say: function(en, ru) { return Wirecube.lang() === 'ru' ? ru : en; },

    // The window the keyboard talks to: the last one shown that is still
    // there, while no modal dialog is open.
    activeWindow: function() {
      if (document.querySelector('dialog.wc-modal[open]')) return null;
      var windows = document.querySelectorAll('.wc-window.wc-shown');
      return windows.length ? windows[windows.length - 1] : null;
    },
    // A key's name as the window's keys are named. WebKitGTK names Tab with
    // Shift held "Unidentified" (the system's key is another one then).
    keyName: function(event) {
      var tab = event.key === 'Tab' || event.key === 'Unidentified' && event.code === 'Tab';
      return tab ? (event.shiftKey ? 'Shift+Tab' : 'Tab') : event.key;
    },
    onKey: function(event) {
      // A key a dialog has taken is not the window's, even once the program
      // (run again as the dialog answered) has closed that dialog.
      if (event.defaultPrevented || event.target.closest && event.target.closest('dialog')) return;
      var frame = Wirecube.activeWindow();
      if (!frame || event.altKey || event.ctrlKey || event.metaKey) return;
      var focus = document.activeElement;
      if (focus && focus !== document.body && !frame.contains(focus)) return;
      var name = Wirecube.keyName(event);
      if (!Object.prototype.hasOwnProperty.call(Wirecube.keys, name)) return;
      var onRadio = focus && focus.type === 'radio';
      // The browser's own handling would move the focus, press buttons or
      // check radio buttons by other rules: ours are the window's. Arrows
      // on anything but a radio button stay the browser's.
      if (!/^Arrow/.test(name) || onRadio) event.preventDefault();
      Wirecube.post('Key', frame._wcTarget, Wirecube.keys[name]);
    },
    // Space presses a button on its release in browsers: that press is ours.
    onKeyUp: function(event) {
      if (event.key === ' ' && Wirecube.activeWindow()) event.preventDefault();
    },
    init: function() {
      if (Wirecube.ready) return;
      Wirecube.ready = true;
      document.documentElement.lang = Wirecube.lang();
      WirecubeStyle.install();
      document.addEventListener('keydown', Wirecube.onKey);
      document.addEventListener('keyup', Wirecube.onKeyUp);
      WirecubePlacement.follow();
    },
  },

  wirecube_event_kind: function(name, kind) { Wirecube.kinds[UTF8ToString(name)] = kind; },
  wirecube_key: function(name, key) { Wirecube.keys[UTF8ToString(name)] = key; },

  wirecube_timer_new: function(target, interval) {
    return setInterval(function() { Wirecube.post('Tick', target); }, interval);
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

  // A CSS colour as the page computes it, as 0xRRGGBB.
  wirecube_css_color: function(name) {
    var probe = document.createElement('div');
    probe.style.color = UTF8ToString(name);
    document.body.append(probe);
    var parts = getComputedStyle(probe).color.match(/\d+/g).map(Number);
    probe.remove();
    return parts[0] << 16 | parts[1] << 8 | parts[2];
  },
  wirecube_program_name: function(buffer, size) {
    var file = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'wirecube';
    stringToUTF8(file.replace(/^.*\//, '').replace(/\.wasm$/, ''), buffer, size);
  },
  // The window has gone: the page says so and offers a new start, with the
  // focus, so that Return or Space takes it.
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
    again.focus();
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
