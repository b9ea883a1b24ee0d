// How the window, its controls and the dialogs look in the page: a light
// desktop scheme in the window's own colour (--wc-face), controls placed at
// the laid-out pixels, and the drawing shown 1:1 without smoothing. Inside
// the client area the sizes grow with the layout: --wc-u is one of its
// pixels at 96 dots an inch, --wc-hair a line's width in whole device
// pixels, --wc-line the height of a line of its font (library_density.js
// sets them).
mergeInto(LibraryManager.library, {
  $WirecubeStyle: {
    sheet: [
      // The frame's line is a shadow, not a border: a border's width would
      // be rounded by the engine, and the client area moved off whole
      // device pixels with it.
      '.wc-window { position: absolute; --wc-face: ButtonFace; background: var(--wc-face); visibility: hidden;',
      '  box-shadow: 0 0 0 var(--wc-frame-line, 1px) #707070, 0 4px 16px rgba(0, 0, 0, 0.25); }',
      '.wc-window.wc-shown { visibility: visible; }',
      '.wc-titlebar, .wc-modal-title { display: flex; align-items: center; gap: 6px; height: 26px; padding: 0 0 0 6px;',
      '  background: #fff; color: #000; font: 12px "DejaVu Sans", Arial, sans-serif; user-select: none;',
      '  touch-action: none; }',
      '.wc-icon { width: 18px; height: 14px; image-rendering: pixelated; }',
      '.wc-title, .wc-modal-caption { flex: 1; white-space: nowrap; overflow: hidden; }',
      '.wc-close { width: 40px; height: 100%; border: 0; background: transparent; font: 13px sans-serif; }',
      '.wc-close:hover { background: #e81123; color: #fff; }',
      '.wc-client { position: relative; overflow: hidden; background: var(--wc-face); }',
      '.wc-client * { box-sizing: border-box; }',
      '.wc-panel, .wc-group, .wc-button, .wc-radio, .wc-image { position: absolute; margin: 0; z-index: 1; }',
      '.wc-image { z-index: 0; pointer-events: none; overflow: hidden; }',
      '.wc-image canvas { display: block; image-rendering: pixelated; }',
      // A bevel of fractional width may bleed a pixel out of its box in some
      // engines; the panel lies above the drawing, so nothing of it may.
      '.wc-panel { background: var(--wc-face); clip-path: inset(0);',
      '  box-shadow: inset var(--wc-hair) var(--wc-hair) #fff, inset calc(-1 * var(--wc-hair)) calc(-1 * var(--wc-hair)) #a0a0a0; }',
      '.wc-group { background: var(--wc-face); border: 0; padding: 0; min-inline-size: 0; }',
      '.wc-group legend { position: absolute; left: calc(8 * var(--wc-u)); top: 0; padding: 0 calc(2 * var(--wc-u));',
      '  line-height: var(--wc-line); background: var(--wc-face); z-index: 1; white-space: nowrap; }',
      '.wc-frame { position: absolute; left: 0; right: 0; top: var(--wc-half-line); bottom: 0;',
      '  border: var(--wc-hair) solid #a0a0a0; box-shadow: inset var(--wc-hair) var(--wc-hair) #fff, var(--wc-hair) var(--wc-hair) #fff; }',
      '.wc-button { font: inherit; color: inherit; padding: 0; border: var(--wc-hair) solid #adadad; background: #e1e1e1;',
      '  white-space: nowrap; overflow: hidden; }',
      '.wc-button:hover:enabled { background: #e5f1fb; border-color: #0078d7; }',
      '.wc-button:active:enabled { background: #cce4f7; }',
      '.wc-button:disabled, .wc-radio.wc-disabled { color: #a0a0a0; }',
      '.wc-button:focus-visible, .wc-radio input:focus-visible + span { outline: var(--wc-hair) dotted #000;',
      '  outline-offset: calc(-4 * var(--wc-u)); }',
      '.wc-radio input:focus-visible + span { outline-offset: 0; }',
      '.wc-button:focus { outline: none; } .wc-button:focus-visible { outline: var(--wc-hair) dotted #000; }',
      '.wc-radio { display: flex; align-items: center; gap: calc(4 * var(--wc-u)); white-space: nowrap; }',
      '.wc-radio input { margin: 0; width: calc(13 * var(--wc-u)); height: calc(13 * var(--wc-u)); flex: none; }',
      '.wc-radio input:focus { outline: none; }',
      // A dialog lies where library_placement.js puts it, not centred.
      'dialog.wc-modal { margin: 0; inset: auto; padding: 0; border: 1px solid #707070; background: #f0f0f0; color: #000;',
      '  font: 12px "DejaVu Sans", Arial, sans-serif; box-shadow: 0 6px 24px rgba(0, 0, 0, 0.35); }',
      'dialog.wc-modal::backdrop { background: transparent; }',
      '.wc-modal-body { padding: 10px 12px; display: flex; flex-direction: column; gap: 8px; }',
      '.wc-swatches { display: grid; grid-template-columns: repeat(8, 22px); gap: 4px; }',
      '.wc-swatch { width: 22px; height: 18px; padding: 0; border: 1px solid #808080; }',
      '.wc-swatch[aria-checked=true] { outline: 2px solid #000; outline-offset: 1px; }',
      '.wc-swatch:focus-visible { outline: 2px dotted #0078d7; outline-offset: 1px; }',
      '.wc-colour-row { display: flex; align-items: center; gap: 6px; }',
      '.wc-preview { flex: none; width: 40px; height: 22px; border: 1px solid #808080; }',
      '.wc-hex { width: 8ch; min-width: 0; font: inherit; }',
      '.wc-buttons { display: flex; justify-content: flex-end; gap: 6px; }',
      '.wc-buttons button, .wc-add { min-width: 75px; height: 23px; font: inherit; white-space: nowrap; }',
      '.wc-add { flex: none; }',
      '.wc-error-row { display: flex; align-items: flex-start; gap: 10px; max-width: 420px; }',
      '.wc-error-icon { flex: none; width: 32px; height: 32px; border-radius: 50%; background: #e81123; color: #fff;',
      '  font: bold 20px/32px sans-serif; text-align: center; }',
      '.wc-error-text { white-space: pre-wrap; overflow-wrap: anywhere; padding-top: 8px; }',
      '.wc-ended, .wc-fatal { margin: 40px auto; max-width: 420px; font: 14px "DejaVu Sans", Arial, sans-serif; }',
      '.wc-fatal { color: #a00; white-space: pre-wrap; }',
    ].join('\n'),
    install: function() {
      var style = document.createElement('style');
      style.textContent = WirecubeStyle.sheet;
      document.head.append(style);
    },
  },
});
