// The page's field at the start of the first stage against the desktop game's, pixel for pixel
// wherever no text is drawn (the page's texts are the browser's, in its own face). The desktop's
// picture comes from the desktop build's field-at-start, taken as START's click leaves it.
//
//   node --test tests/web/          (the page and the desktop build first: scripts/web.sh build)
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, test } from 'node:test';
import { launchChromium, openPage, serve } from './site.mjs';

const desktop = process.env.ZB_DESKTOP_BUILD ??
  path.resolve(import.meta.dirname, '../../build/release');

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

// The desktop's field: its RGB pixels and the boxes of its texts.
async function desktopField() {
  const folder = await mkdtemp(path.join(tmpdir(), 'zb-field-'));
  try {
    const picture = path.join(folder, 'field.ppm');
    const texts = path.join(folder, 'texts.txt');
    await promisify(execFile)(path.join(desktop, 'bin/field-at-start'),
      [path.join(desktop, 'game'), picture, texts],
      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    const ppm = await readFile(picture);
    const header = ppm.subarray(0, 20).toString('latin1').match(/^P6\n(\d+) (\d+)\n255\n/);
    const boxes = (await readFile(texts, 'utf8')).trim().split('\n').filter(Boolean)
      .map((line) => {
        const [x, y, width, height] = line.split(' ').map(Number);
        return { x, y, width, height };
      });
    return { width: Number(header[1]), height: Number(header[2]),
      rgb: ppm.subarray(header[0].length), boxes };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

test("the field at a stage's start is the desktop's, wherever no text is drawn", async () => {
  const expected = await desktopField();
  const { page, errors } = await openPage(chromium.browser, server);
  // FIRST CORSE, START and the field as it leaves START's click, before the first tick (the
  // banner's band moves with every tick), all in one go of the page's script.
  const shown = await page.evaluate(() => {
    clickButton('c1_b');
    field.drawnTexts = [];
    clickButton('start');
    const canvas = document.getElementById('field');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data),
      boxes: field.drawnTexts };
  });
  assert.equal(shown.width, expected.width);
  assert.equal(shown.height, expected.height);

  // A text's box as each side measures it, and a few pixels round it where a slanted or
  // smoothed letter reaches out.
  const texts = [...expected.boxes, ...shown.boxes];
  const reach = 4;
  const inText = (x, y) => texts.some((b) => x >= b.x - reach && x < b.x + b.width + reach &&
    y >= b.y - reach && y < b.y + b.height + reach);
  const differ = [];
  let compared = 0;
  for (let y = 0; y < shown.height; y++) {
    for (let x = 0; x < shown.width; x++) {
      if (inText(x, y)) continue;
      compared++;
      const i = y * shown.width + x;
      const page = shown.rgba.slice(4 * i, 4 * i + 3);
      const want = Array.from(expected.rgb.subarray(3 * i, 3 * i + 3));
      if (page.some((v, k) => v !== want[k])) differ.push(`(${x},${y}) ${page} != ${want}`);
    }
  }
  assert.ok(compared > shown.width * shown.height / 2, 'most of the field is compared');
  assert.deepEqual(differ.slice(0, 20), [], `${differ.length} pixels differ`);
  assert.deepEqual(errors, []);
});
