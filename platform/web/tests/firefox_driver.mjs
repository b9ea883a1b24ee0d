// Firefox for the page's tests, driven over WebDriver BiDi by puppeteer-core
// (Debian's firefox-esr has no geckodriver). engines.py starts this and
// sends it one command a line as JSON; each answer is one line of JSON,
// {"value": ...} or {"error": "..."}. Coordinates are CSS pixels of the
// viewport; screenshots are PNG of the viewport in device pixels.
//
//   node firefox_driver.mjs WIDTH HEIGHT RATIO [touch]
//
// With touch, clicks and drags are a finger's on a touch screen.
import readline from 'node:readline';

import puppeteer from 'puppeteer-core';

let [width, height, ratio] = process.argv.slice(2, 5).map(Number);
const touch = process.argv[5] === 'touch';

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: process.env.WIRECUBE_FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  extraPrefsFirefox: {
    // Nothing of the browser's own reaches the network or asks anything.
    'intl.accept_languages': 'en-US',
    'intl.locale.requested': 'en-US',
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'browser.safebrowsing.update.enabled': false,
  },
});
let page = (await browser.pages())[0] || (await browser.newPage());
await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch});
let other = null;

// Named keys as puppeteer names them; anything else is typed as text.
const keyNames = {
  Tab: 'Tab', Enter: 'Enter', Escape: 'Escape', Space: ' ', Backspace: 'Backspace',
  ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown', ArrowLeft: 'ArrowLeft', ArrowRight: 'ArrowRight',
  Shift: 'Shift', Control: 'Control', Alt: 'Alt',
};

async function pressKey(key) {
  // "Shift+Tab", "Control+a": the modifiers held over the last key.
  const parts = key.length > 1 ? key.split('+') : [key];
  const last = parts.pop();
  for (const modifier of parts) await page.keyboard.down(keyNames[modifier]);
  if (keyNames[last]) {
    await page.keyboard.press(keyNames[last]);
  } else {
    await page.keyboard.type(last);
  }
  for (const modifier of parts.reverse()) await page.keyboard.up(keyNames[modifier]);
}

const commands = {
  async open({url}) { await page.goto(url); },
  // A function body with its arguments in `arguments`, as WebDriver's
  // execute script takes it; only plain values come back.
  async run({script, args}) {
    return page.evaluate((body, list) => new Function(body).apply(window, list), script, args);
  },
  async click({x, y}) { await (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)); },
  async drag({from, to}) {
    if (touch) {
      await page.touchscreen.touchStart(from[0], from[1]);
      for (let step = 1; step <= 5; ++step) {
        await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * step / 5, from[1] + (to[1] - from[1]) * step / 5);
      }
      await page.touchscreen.touchEnd();
      return;
    }
    await page.mouse.move(from[0], from[1]);
    await page.mouse.down();
    await page.mouse.move(to[0], to[1], {steps: 5});
    await page.mouse.up();
  },
  async keys({keys}) {
    for (const key of keys) await pressKey(key);
  },
  async screenshot() { return page.screenshot({encoding: 'base64', type: 'png'}); },
  async ratio({value}) {
    ratio = value;
    await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch});
  },
  async viewport(size) {
    ({width, height} = size);
    await page.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch});
  },
  // Another tab in front, and the page's own again.
  async hide() {
    other = await browser.newPage();
    await other.bringToFront();
  },
  async show() {
    await page.bringToFront();
    await other.close();
    other = null;
  },
  // The elements the browser's accessibility tree holds with this role and
  // name, as a screen reader finds them.
  async accessible({role, name}) {
    const found = await page.$$(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role)}])`);
    const count = found.length;
    await Promise.all(found.map((handle) => handle.dispose()));
    return count;
  },
};

const lines = readline.createInterface({input: process.stdin});
for await (const line of lines) {
  const command = JSON.parse(line);
  if (command.op === 'quit') break;
  let answer;
  try {
    answer = {value: (await commands[command.op](command)) ?? null};
  } catch (error) {
    answer = {error: String(error && error.message || error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
