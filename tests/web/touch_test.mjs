// The page on a phone held sideways, in headless Chromium with a touch screen: the window scaled
// down to whole screen pixels beside EXPLODE and MIRROR, the bar under the finger, a tap that
// launches and a drag that does not.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { addressOf, launchChromium, serve } from './site.mjs';

let server;
let chromium;

before(async () => {
  server = await serve();
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  server?.close();
});

const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  isLandscape: true };

const textOf = (page, name) => page.$eval(`[data-name="${name}"]`, (e) => e.textContent);
const changes = (page, name, before) => page.waitForFunction(
  (n, b) => document.querySelector(`[data-name="${n}"]`).textContent !== b,
  { timeout: 20000 }, name, before);

test('a phone held sideways plays with the finger', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => ['error', 'warning'].includes(m.type()) && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport(phone);
  await page.goto(addressOf(server), { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });

  // The whole window and the buttons beside it on the screen, each window pixel a whole number
  // of the screen's pixels.
  const fit = await page.evaluate(() => {
    const frame = document.getElementById('window-frame').getBoundingClientRect();
    const buttons = document.getElementById('touch-buttons').getBoundingClientRect();
    const field = document.getElementById('field').getBoundingClientRect();
    return { frame: frame.toJSON(), buttons: buttons.toJSON(), scale: field.width / 400 };
  });
  assert.ok(fit.buttons.width > 0, 'EXPLODE and MIRROR are shown');
  assert.ok(fit.frame.right <= fit.buttons.left + 0.5, 'the buttons lie beside the window');
  assert.ok(fit.buttons.right <= phone.width && fit.frame.bottom <= phone.height,
    JSON.stringify(fit));
  assert.ok(fit.scale < 1);
  const screenPixels = fit.scale * phone.deviceScaleFactor;
  assert.ok(Math.abs(screenPixels - Math.round(screenPixels)) < 1e-4,
    `${screenPixels} screen pixels a pixel`);

  await page.tap('[data-name="c1_b"]');
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  await page.tap('[data-name="start"]');

  // A drag steers the bar and launches nothing; a tap launches. Esc tells which: only a ball in
  // play waits under the veil.
  const field = await (await page.$('#field')).boundingBox();
  const at = (x, y) => [field.x + x * fit.scale, field.y + y * fit.scale];
  const launched = async () => {
    await page.keyboard.press('Escape');
    const waiting = await page.$eval('#veil', (e) => !e.hidden);
    if (waiting) await page.keyboard.press('KeyP');
    return waiting;
  };
  await page.touchscreen.touchStart(...at(100, 380));
  await page.touchscreen.touchMove(...at(200, 380));
  await page.touchscreen.touchMove(...at(300, 380));
  await page.touchscreen.touchEnd();
  assert.equal(await launched(), false, 'a drag launches nothing');
  await page.touchscreen.tap(...at(300, 380));
  assert.equal(await launched(), true, 'a tap launches');

  // In play, EXPLODE explodes the ball: it costs one.
  const balls = await textOf(page, 'my_l');
  await page.tap('#touch-explode');
  await changes(page, 'my_l', balls);

  assert.deepEqual(errors, []);
  await context.close();
});
