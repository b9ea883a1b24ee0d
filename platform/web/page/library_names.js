// What screen readers read where the screen shows a sign or a colour: the
// speed buttons by what they do, and colours by name, in the page's
// language.
mergeInto(LibraryManager.library, {
  $WirecubeNames: {
    // Buttons whose caption is only a sign.
    signs: {'+': ['Faster', 'Быстрее'], '-': ['Slower', 'Медленнее']},
    nameSign: function(button) {
      var said = WirecubeNames.signs[button.textContent];
      if (said) {
        button.setAttribute('aria-label', Wirecube.say(said[0], said[1]));
      } else {
        button.removeAttribute('aria-label');
      }
    },

    // Hues from red round the wheel, each up to the angle given.
    hues: [
      [15, 'red', 'красный'], [45, 'orange', 'оранжевый'], [70, 'yellow', 'жёлтый'],
      [95, 'yellow-green', 'жёлто-зелёный'], [145, 'green', 'зелёный'], [170, 'blue-green', 'сине-зелёный'],
      [195, 'cyan', 'бирюзовый'], [225, 'sky blue', 'голубой'], [255, 'blue', 'синий'],
      [285, 'violet', 'фиолетовый'], [320, 'magenta', 'пурпурный'], [345, 'pink', 'розовый'],
      [360, 'red', 'красный'],
    ],
    greys: [[0.1, 'black', 'чёрный'], [0.35, 'dark grey', 'тёмно-серый'], [0.65, 'grey', 'серый'],
            [0.9, 'light grey', 'светло-серый'], [1, 'white', 'белый']],
    // A colour (0xRRGGBB) in words: its hue, how dark or light it is, and
    // whether it is greyish; "Very dark magenta", "Тёмно-синий".
    colour: function(rgb) {
      var r = (rgb >> 16 & 255) / 255, g = (rgb >> 8 & 255) / 255, b = (rgb & 255) / 255;
      var max = Math.max(r, g, b), min = Math.min(r, g, b), chroma = max - min, light = (max + min) / 2;
      var en, ru;
      if (chroma < 0.08) {
        var grey = WirecubeNames.greys.find(function(entry) { return light <= entry[0]; });
        en = grey[1];
        ru = grey[2];
      } else {
        var hue = max === r ? (g - b) / chroma : max === g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
        hue = (hue * 60 + 360) % 360;
        var entry = WirecubeNames.hues.find(function(e) { return hue < e[0]; });
        en = entry[1];
        ru = entry[2];
        if (en === 'orange' && light < 0.3) {
          en = 'brown';
          ru = 'коричневый';
        } else if (light < 0.15) {
          en = 'very dark ' + en;
          ru = 'очень тёмный ' + ru;
        } else if (light < 0.3) {
          en = 'dark ' + en;
          ru = 'тёмно-' + ru;
        } else if (light > 0.7) {
          en = 'light ' + en;
          ru = 'светло-' + ru;
        } else if (chroma / (1 - Math.abs(2 * light - 1)) < 0.4) {
          en = 'greyish ' + en;
          ru = 'серовато-' + ru;
        }
      }
      var words = Wirecube.say(en, ru);
      return words.charAt(0).toUpperCase() + words.substr(1);
    },
    // A basic colour's swatch: the colour and its place in the grid of
    // eight columns (the grid has one colour twice).
    basic: function(rgb, index) {
      return Wirecube.say('%c, row %r, column %k', '%c, ряд %r, столбец %k').replace('%c', WirecubeNames.colour(rgb))
        .replace('%r', Math.floor(index / 8) + 1).replace('%k', index % 8 + 1);
    },
    // A custom colour's box, numbered: they start all white.
    custom: function(rgb, index) {
      return Wirecube.say('%c, custom color %n', '%c, дополнительный цвет %n').replace('%c', WirecubeNames.colour(rgb))
        .replace('%n', index + 1);
    },
  },
});
