// The page's modal dialogs: the colour dialog in its short form (the basic
// colours, the sixteen custom colours, the colour as hex, OK and Cancel)
// and the error box. Each is a modal <dialog>, so the rest of the page takes
// no input meanwhile, and Tab goes round its own controls only; closing one
// only records its answer and wakes the C++ loop that waits for it, which
// then closes it. Colours are 0xRRGGBB.
mergeInto(LibraryManager.library, {
  $WirecubeDialogs__deps: ['$Wirecube', '$WirecubePlacement'],
  $WirecubeDialogs: {
    open: [null],
    // The basic colours, red first, in rows of eight.
    basic: [
      0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
      0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
      0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
      0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
      0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
      0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
    ],
    // What Tab stops at in a dialog, in order: what takes the focus and is
    // neither disabled nor hidden.
    stops: function(dialog) {
      return Array.prototype.filter.call(dialog.querySelectorAll('button, input'), function(element) {
        return element.tabIndex >= 0 && !element.disabled && element.getClientRects().length > 0;
      });
    },
    // Tab and Shift+Tab go round the dialog's stops, wrapping at the ends,
    // as in a desktop's modal dialog: the focus never leaves it.
    cycleFocus: function(dialog, event) {
      var stops = WirecubeDialogs.stops(dialog);
      if (!stops.length) return;
      event.preventDefault();
      var at = stops.indexOf(document.activeElement);
      var next = at < 0 ? 0 : (at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length;
      stops[next].focus();
    },

    // A modal dialog with a title bar (caption, close box) and a body.
    make: function(caption, role, onCancel) {
      var dialog = document.createElement('dialog');
      dialog.className = 'wc-modal';
      if (role) dialog.setAttribute('role', role);
      var id = 'wc-dialog-' + WirecubeDialogs.open.length;
      var bar = document.createElement('div');
      bar.className = 'wc-modal-title';
      var title = document.createElement('span');
      title.className = 'wc-modal-caption';
      title.id = id + '-caption';
      title.textContent = caption;
      bar.append(title, WirecubeWindow.closeBox(onCancel));
      var body = document.createElement('div');
      body.className = 'wc-modal-body';
      dialog.append(bar, body);
      dialog.setAttribute('aria-labelledby', title.id);
      // Escape, and the browser's own ways to cancel, cancel.
      dialog.addEventListener('cancel', function(event) { event.preventDefault(); onCancel(); });
      dialog.addEventListener('keydown', function(event) {
        if (event.key === 'Escape') {
          event.preventDefault();
          onCancel();
        } else if (/Tab$/.test(Wirecube.keyName(event)) && !event.altKey && !event.ctrlKey && !event.metaKey) {
          WirecubeDialogs.cycleFocus(dialog, event);
        }
      });
      WirecubePlacement.movable(dialog, bar);
      document.body.append(dialog);
      return {dialog: dialog, body: body, id: id};
    },
    // A dialog opens centred over the window that opened it (the last one
    // shown), or over the visible area, and is placed as a window is.
    show: function(state) {
      var windows = document.querySelectorAll('.wc-window.wc-shown');
      WirecubeDialogs.open.push(state);
      state.dialog.showModal();
      var dialog = state.dialog, box = dialog.getBoundingClientRect();
      var over = windows.length ? windows[windows.length - 1].getBoundingClientRect() : WirecubePlacement.area(dialog);
      dialog._wcLeft = over.left + (over.width - box.width) / 2;
      dialog._wcTop = over.top + (over.height - box.height) / 2;
      WirecubePlacement.place(dialog);
      return WirecubeDialogs.open.length - 1;
    },
    answer: function(state, result) {
      if (state.result !== -1) return;
      state.result = result;
      Wirecube.post('Wake', 0);
    },
    button: function(text, onClick) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.addEventListener('click', onClick);
      return button;
    },

    // A grid of colour swatches that is one radio group: one Tab stop, the
    // arrows move in it (eight to a row), Space or a click chooses; each
    // is named by name(colour, index).
    swatches: function(label, colours, name, choose) {
      var grid = document.createElement('div');
      grid.className = 'wc-swatches';
      grid.setAttribute('role', 'radiogroup');
      grid.setAttribute('aria-label', label);
      grid._wcItems = colours.map(function(rgb, index) {
        var swatch = document.createElement('button');
        swatch.type = 'button';
        swatch.className = 'wc-swatch';
        swatch.setAttribute('role', 'radio');
        swatch.setAttribute('aria-setsize', colours.length);
        swatch.setAttribute('aria-posinset', index + 1);
        swatch.tabIndex = index === 0 ? 0 : -1;
        swatch.addEventListener('click', function() { choose(index); });
        swatch.addEventListener('keydown', function(event) {
          var step = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -8, ArrowDown: 8}[event.key];
          if (!step) return;
          event.preventDefault();
          var next = (index + step + colours.length) % colours.length;
          grid._wcItems[next].focus();
          choose(next);
        });
        grid.append(swatch);
        return swatch;
      });
      grid._wcPaint = function(list) {
        list.forEach(function(rgb, i) {
          grid._wcItems[i].style.background = Wirecube.colour(rgb);
          grid._wcItems[i].value = Wirecube.colour(rgb);
          grid._wcItems[i].setAttribute('aria-label', name(rgb, i));
        });
      };
      grid._wcMark = function(chosen) {
        grid._wcItems.forEach(function(item, i) {
          item.setAttribute('aria-checked', i === chosen ? 'true' : 'false');
          if (chosen >= 0) item.tabIndex = i === chosen ? 0 : -1;
        });
      };
      grid._wcPaint(colours);
      return grid;
    },
    labelled: function(text, element) {
      var label = document.createElement('div');
      label.textContent = text;
      var box = document.createElement('div');
      box.append(label, element);
      return box;
    },
  },

  wirecube_colour_dialog_open: function(rgb, customPointer) {
    var D = WirecubeDialogs;
    var custom = Array.from(HEAPU32.subarray(customPointer >> 2, (customPointer >> 2) + 16));
    var state = {result: -1, colour: rgb, custom: custom, slot: 0};
    var cancel = function() { D.answer(state, 0); };
    var parts = D.make(Wirecube.say('Color', 'Цвет'), null, cancel);
    state.dialog = parts.dialog;
    state.dialog.classList.add('wc-colour-dialog');

    var preview = document.createElement('div');
    preview.className = 'wc-preview';
    preview.setAttribute('aria-hidden', 'true');
    var field = document.createElement('input');
    field.type = 'text';
    field.className = 'wc-hex';
    field.maxLength = 7;
    field.spellcheck = false;
    field.setAttribute('aria-label', Wirecube.say('Color (hex, red first)', 'Цвет (шестнадцатеричный, красный первым)'));
    var basic, customGrid;
    var show = function(fromField) {
      preview.style.background = Wirecube.colour(state.colour);
      if (!fromField) field.value = Wirecube.colour(state.colour);
      basic._wcMark(D.basic.indexOf(state.colour));
      customGrid._wcMark(state.customChosen ? state.slot : -1);
    };
    basic = D.swatches(Wirecube.say('Basic colors', 'Основные цвета'), D.basic, WirecubeNames.basic, function(index) {
      state.colour = D.basic[index];
      state.customChosen = false;
      show(false);
    });
    customGrid = D.swatches(Wirecube.say('Custom colors', 'Дополнительные цвета'), custom, WirecubeNames.custom, function(index) {
      state.colour = state.custom[index];
      state.slot = index;
      state.customChosen = true;
      show(false);
    });
    field.addEventListener('input', function() {
      var match = /^#?([0-9a-f]{6})$/i.exec(field.value.trim());
      if (!match) return;
      state.colour = parseInt(match[1], 16);
      state.customChosen = false;
      show(true);
    });
    // The colour goes into the chosen custom box, and the next box is
    // chosen for the next one, as the desktop dialog does.
    var add = D.button(Wirecube.say('Add to Custom Colors', 'Добавить в набор'), function() {
      state.custom[state.slot] = state.colour;
      customGrid._wcPaint(state.custom);
      state.slot = (state.slot + 1) % 16;
      state.customChosen = false;
      show(false);
    });
    add.className = 'wc-add';
    var row = document.createElement('div');
    row.className = 'wc-colour-row';
    row.append(preview, field, add);
    var ok = D.button(Wirecube.say('OK', 'ОК'), function() { D.answer(state, 1); });
    ok.className = 'wc-ok';
    var cancelButton = D.button(Wirecube.say('Cancel', 'Отмена'), cancel);
    cancelButton.className = 'wc-cancel';
    var buttons = document.createElement('div');
    buttons.className = 'wc-buttons';
    buttons.append(ok, cancelButton);
    parts.body.append(D.labelled(Wirecube.say('Basic colors:', 'Основные цвета:'), basic),
                      D.labelled(Wirecube.say('Custom colors:', 'Дополнительные цвета:'), customGrid), row, buttons);
    // Return anywhere but on a push button of its own (a swatch is a radio
    // item) is OK, the default button.
    state.dialog.addEventListener('keydown', function(event) {
      if (event.key === 'Enter' && (event.target.tagName !== 'BUTTON' || event.target.getAttribute('role') === 'radio')) {
        event.preventDefault();
        D.answer(state, 1);
      }
    });
    show(false);
    var handle = D.show(state);
    var chosen = D.basic.indexOf(state.colour);
    (chosen >= 0 ? basic._wcItems[chosen] : field).focus();
    return handle;
  },

  wirecube_error_box_open: function(caption, text) {
    var D = WirecubeDialogs;
    var state = {result: -1};
    var ok = function() { D.answer(state, 1); };
    var parts = D.make(UTF8ToString(caption), 'alertdialog', ok);
    state.dialog = parts.dialog;
    state.dialog.classList.add('wc-error-box');
    var row = document.createElement('div');
    row.className = 'wc-error-row';
    var icon = document.createElement('div');
    icon.className = 'wc-error-icon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = '\u2715';
    var message = document.createElement('div');
    message.className = 'wc-error-text';
    message.id = parts.id + '-text';
    message.textContent = UTF8ToString(text);
    state.dialog.setAttribute('aria-describedby', message.id);
    row.append(icon, message);
    var button = D.button(Wirecube.say('OK', 'ОК'), ok);
    button.className = 'wc-ok';
    var buttons = document.createElement('div');
    buttons.className = 'wc-buttons';
    buttons.append(button);
    parts.body.append(row, buttons);
    var handle = D.show(state);
    button.focus();
    return handle;
  },

  // -1 while the dialog is open; 0 when cancelled; 1 on OK, with the colour
  // and the custom colours of a colour dialog written back.
  wirecube_dialog_result: function(handle, rgb, customPointer) {
    var state = WirecubeDialogs.open[handle];
    if (state.result === 1 && rgb) {
      HEAPU32[rgb >> 2] = state.colour;
      HEAPU32.set(state.custom, customPointer >> 2);
    }
    return state.result;
  },
  wirecube_dialog_close: function(handle) {
    var state = WirecubeDialogs.open[handle];
    WirecubeDialogs.open[handle] = null;
    state.dialog.close();
    state.dialog.remove();
  },
});

['wirecube_colour_dialog_open', 'wirecube_error_box_open', 'wirecube_dialog_result', 'wirecube_dialog_close'].forEach(function(name) {
  LibraryManager.library[name + '__deps'] = ['$WirecubeDialogs', '$Wirecube'];
});
