// The web page played end to end in headless Chromium (Debian's), driven through its DevTools
// protocol: the page loads with no error in its console, and a course, START, the mouse and a
// launch play a stage whose TIME runs.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, serve, webDir } from './site.mjs';

let server;
let chromium;
let browser;

before(async () => {
  server = await serve();
  chromium = await launchChromium();
  browser = chromium.browser;
});

after(async () => {
  await chromium?.close();
  server?.close();
});

const control = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (e) => ({ text: e.textContent, disabled: !!e.disabled }));

test('the page loads with no error and a course plays a stage with the mouse', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport({ width: 800, height: 600 });
  const address = `http://127.0.0.1:${server.address().port}/`;
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });

  assert.equal((await control(page, 'start')).disabled, true, 'START waits for a course');
  await page.click('[data-name="c1_b"]');
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  await page.click('[data-name="start"]');

  // The ball rests on the bar until the left button launches it; TIME counts the seconds.
  const field = await page.$('#field');
  const box = await field.boundingBox();
  await page.mouse.move(box.x + 150, box.y + 380);
  await page.mouse.move(box.x + 200, box.y + 380, { steps: 5 });
  const timeBefore = (await control(page, 'time_l')).text;
  await page.mouse.down({ button: 'left' });
  await page.mouse.up({ button: 'left' });
  await page.waitForFunction(
    (before) => document.querySelector('[data-name="time_l"]').textContent !== before,
    { timeout: 10000 }, timeBefore);
  await page.screenshot({ path: path.join(webDir, '..', 'web-stage.png') });

  assert.deepEqual(errors, []);
});

test("a new player's records stay in the browser's storage across a reload", async () => {
  const page = await browser.newPage();
  const address = `http://127.0.0.1:${server.address().port}/`;
  const recordsNow = () => page.evaluate(() => ({
    files: [...records.filesNow().keys()],
    progress: Array.from(Module.FS.readFile('/records/dat/my.dat')),
  }));
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  const first = await recordsNow();
  assert.ok(first.files.includes('/records/dat/my.dat'));
  // The storage is written behind the game's back: give it a moment before leaving.
  await page.waitForFunction(() => new Promise((resolve) => Module.FS.syncfs(false, () => resolve(true))));

  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  // Read back: the same files with the same bytes (the reload closed the game, which saved them
  // as it found them).
  assert.deepEqual(await recordsNow(), first);
});
